#pragma once
// A stream over one file of the device.
#include <string>

#include "platform/storage/FilePermissions.h"
#include "platform/storage/Stream.h"

namespace Platform {

/// Reads an existing file, or writes a new one (created or truncated). With `durable`, Close
/// returns only once the written bytes are on the storage device, so a crash right after cannot
/// leave the file short. A file created OwnerOnly gets mode 0600 from its open call, and an
/// existing one is tightened to 0600 before a byte is written.
class FileStream final : public Stream {
public:
    enum class Mode { Open, Create };

    /// Open: FileNotFoundException when the file is missing; IOException naming the path for
    /// any other failure, and for something other than a file under the name (a folder).
    FileStream(std::string path, Mode mode, bool durable = false,
               FilePermissions permissions = FilePermissions::Default);
    ~FileStream() override;

    bool CanRead() const override { return _mode == Mode::Open; }
    bool CanWrite() const override { return _mode == Mode::Create; }
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> bytes) override;
    using Stream::Write;
    /// IOException when the file cannot be flushed or closed.
    void Close() override;
    const std::string& Path() const { return _path; }

private:
    void RefuseAllButFiles();

    std::string _path;
    Mode _mode;
    bool _durable;
    int _fd = -1;
};

}  // namespace Platform
