#pragma once
// One file of the application's persistent data folder, read and written whole under a lock.
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "platform/data/RecordSerializer.h"

namespace ZentrikSdk {

/// Failures are written to the SDK log and reported as "zt_engine_exception", never thrown.
/// Writes are done by the save worker (a failure is reported on the main thread, in the frame
/// after); reads wait for the writes of the file asked so far, whichever instance asked them.
class FileSystemService {
public:
    /// `fileName` is a plain name chosen by our code, relative to the persistent data folder.
    explicit FileSystemService(const std::string& fileName);

    void SaveFile(const std::string& text);
    void SaveFile(std::span<const std::uint8_t> bytes);
    /// The record as JSON; an empty text is not written.
    template <class T>
    void SaveData(const T& record) {
        std::string json;
        try {
            json = Platform::RecordSerializer::ToJson(record);
        } catch (const std::exception& e) {
            return SaveDataFailed(e.what());
        }
        SaveJson(json);
    }
    /// The whole file, or none when it cannot be read.
    std::optional<std::string> ReadFile();
    bool IsFileExist() const;
    const std::string& FilePath() const { return _filePath; }

private:
    void SaveJson(const std::string& json);
    void SaveDataFailed(const std::string& message);

    std::mutex _lockObject;
    std::string _filePath;
};

}  // namespace ZentrikSdk
