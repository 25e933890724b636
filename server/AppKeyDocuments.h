#pragma once
// JSON texts by app key, set by tests and tools and read by the endpoints' handler threads.
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Server {

class AppKeyDocuments {
public:
    /// Keeps `json` for `appKey` until removed. Throws ArgumentException for a key that
    /// ConfigEndpoint::IsValidAppKey refuses.
    void Set(const std::string& appKey, std::string json);
    void Remove(const std::string& appKey);
    std::optional<std::string> Find(const std::string& appKey) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _documents;
};

}  // namespace Server
