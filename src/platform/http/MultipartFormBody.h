#pragma once
// A "multipart/form-data" body built by hand and streamed from its parts: text parts as they
// are, stream parts read in chunks of FileChunkBytes at each send, so a file is never held whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpBody.h"
#include "platform/storage/Stream.h"

namespace Platform::Http {

class MultipartFormBody final : public IHttpBodySource {
public:
    /// The most bytes read from a stream part at once.
    static constexpr std::size_t FileChunkBytes = 10'000;
    /// Opens a stream part again at its first byte, for a second send of the body.
    using Reopen = std::function<std::shared_ptr<Stream>()>;

    /// ArgumentException for a boundary that is empty, longer than 70 characters or holds
    /// anything but letters, digits and "'()+_,-./:=?".
    explicit MultipartFormBody(std::string boundary);

    /// "multipart/form-data; boundary=<boundary>"
    std::string ContentType() const;
    const std::string& Boundary() const { return _boundary; }

    /// A "text/plain; charset=utf-8" part. ArgumentException for a name with a quote, CR, LF or
    /// NUL, and for a value holding the boundary's delimiter line (it would end the part early).
    void AddText(const std::string& name, std::string value);
    /// An "application/octet-stream" part with a file name, read from `stream` at the first send
    /// and from what `reopen` gives at each later one (without it, a second send fails). With a
    /// `length`, the body has a Content-Length; without, it goes in chunks.
    void AddStream(const std::string& name, const std::string& fileName, std::shared_ptr<Stream> stream,
                   Reopen reopen = {}, std::optional<std::int64_t> length = std::nullopt);
    /// A stream part read from the file at `path`, opened at each send; its length is the file's then.
    void AddFile(const std::string& name, const std::string& fileName, std::string path);

    /// The parts' names in order.
    std::vector<std::string> PartNames() const;

    void Rewind() override;
    std::int64_t Size() const override;
    std::size_t Read(std::span<char> buffer) override;

private:
    struct Part {
        std::string head;  // delimiter line and part headers, up to the blank line
        std::string text;  // a text part's value
        bool isStream = false;
        std::shared_ptr<Stream> stream;
        Reopen reopen;
        std::optional<std::int64_t> length;
        std::string path;  // a file part
        std::string name;
    };
    /// The part's bytes in order: head, content, CRLF; after the last part, the closing line.
    enum class Piece { Head, Content, End };

    static void CheckName(const std::string& what, const std::string& name);
    std::size_t CopyText(const std::string& text, std::span<char> buffer);
    std::size_t ReadStream(Part& part, std::span<char> buffer);

    std::string _boundary;
    std::vector<Part> _parts;
    std::string _closing;
    // The read position.
    std::size_t _part = 0;
    Piece _piece = Piece::Head;
    std::size_t _offset = 0;
    bool _started = false;
    std::vector<char> _chunk;
    std::size_t _chunkUsed = 0;
    std::size_t _chunkFill = 0;
    bool _streamEnded = false;
    std::int64_t _size = -1;
};

}  // namespace Platform::Http
