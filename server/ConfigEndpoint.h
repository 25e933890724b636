#pragma once
// GET "/config/{appKey}": the SDK's remote configuration document for one game. Query parameters
// (version, SDK version, cache breaker) are accepted and ignored. The answer is, in this order,
// the document a test set for that key, or the file "<dataDir>/config/<appKey>.json"; 404 when
// neither exists, 400 for a key that is not a plain name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/AppKeyDocuments.h"

namespace httplib {
class Server;
}

namespace Server {

class ConfigEndpoint {
public:
    /// An empty `dataDir` serves only documents set through SetDocument.
    explicit ConfigEndpoint(std::filesystem::path dataDir);

    void Register(httplib::Server& http);

    /// Serves `json` for `appKey` until removed. Throws ArgumentException for an invalid key.
    void SetDocument(const std::string& appKey, std::string json) { _documents.Set(appKey, std::move(json)); }
    void RemoveDocument(const std::string& appKey) { _documents.Remove(appKey); }
    /// The document for `appKey` as it would be served.
    std::optional<std::string> Find(const std::string& appKey) const { return _documents.Find(appKey); }

    /// Letters, digits, '_', '-' and '.', not starting with '.', at most 128 characters: a key can
    /// never name a file outside the configuration folder.
    static bool IsValidAppKey(std::string_view appKey);

private:
    AppKeyDocuments _documents;
};

}  // namespace Server
