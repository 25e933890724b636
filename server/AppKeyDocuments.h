#pragma once
// JSON texts by app key: those set by tests and tools, then the files of the server's data folder.
// Set and Find may be called from any thread (the endpoints' handler threads read).
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Server {

class AppKeyDocuments {
public:
    /// The file of one key's document below the data folder, e.g. "config/<appKey>.json".
    using FileName = std::function<std::filesystem::path(const std::string& appKey)>;

    /// Without a data folder (empty) only documents that were set are found.
    AppKeyDocuments(std::filesystem::path dataDir = {}, FileName fileName = {});

    /// Keeps `json` for `appKey` until removed; it shadows the key's file. Throws
    /// ArgumentException for a key that ConfigEndpoint::IsValidAppKey refuses.
    void Set(const std::string& appKey, std::string json);
    void Remove(const std::string& appKey);
    /// The document set for the key, else its file's text; nothing for an invalid key, or when the
    /// file is not a regular file inside its folder of the data folder (a folder, a link out of
    /// it, a pipe).
    std::optional<std::string> Find(const std::string& appKey) const;

private:
    std::optional<std::string> ReadFile(const std::filesystem::path& name) const;

    std::filesystem::path _dataDir;
    FileName _fileName;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _documents;
};

}  // namespace Server
