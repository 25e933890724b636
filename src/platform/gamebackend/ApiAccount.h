#pragma once
// The records the game backend returns.
#include <string>
#include <vector>

namespace Platform::GameBackend {

struct ApiUser {
    std::string Id;
    std::string Username;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string LangTag;
    std::string Location;
    std::string Timezone;
    /// JSON text.
    std::string Metadata;
    /// The linked game-service (Android) player id; empty: none.
    std::string GoogleId;
    /// The linked game-center player id; empty: none.
    std::string GamecenterId;
    /// ISO 8601 UTC texts, as the server writes them.
    std::string CreateTime;
    std::string UpdateTime;
};

struct ApiAccountDevice {
    std::string Id;
};

/// The signed-in user's account: the user, the custom id and the linked devices.
struct ApiAccount {
    ApiUser User;
    /// Empty: none.
    std::string CustomId;
    std::vector<ApiAccountDevice> Devices;
};

/// Users found by id or user name, each once.
struct ApiUsers {
    std::vector<ApiUser> Users;
};

/// The answer of a remote call: its id and the payload the server's function wrote (empty: none).
struct ApiRpc {
    std::string Id;
    std::string Payload;
};

}  // namespace Platform::GameBackend
