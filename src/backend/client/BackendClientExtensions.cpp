/*
 * Forwards simplified calls to the backend client: a text write with owner-only permissions, and
 * group operations on a single user. Each function returns the client's own task without awaiting
 * it, so results, failures and cancellation reach the caller through that task. Nothing is checked
 * or kept here.
 */
#include "backend/client/BackendClientExtensions.h"

namespace Galvora {

Platform::Task<void> BackendClientExtensions::WriteStorageObjectAsync(IBackendClient& client, std::string collection,
                                                                      std::string key, std::string value,
                                                                      Platform::CancellationToken ct) {
    // Text passes through unchanged, with no JSON encoding: the templated overloads exclude types
    // convertible to std::string, so a string that already holds JSON is not quoted a second time.
    return client.WriteStorageObjectAsync(std::move(collection), std::move(key), std::move(value), ReadPermissions::Owner,
                                          WritePermissions::Owner, ct);
}

Platform::Task<void> BackendClientExtensions::AddGroupUserAsync(IBackendClient& client, std::string groupId,
                                                                std::string userId, Platform::CancellationToken ct) {
    // The single id becomes a one-element list: "u1" is sent as {"u1"}. An empty id still makes a
    // list of one, not an empty list.
    return client.AddGroupUsersAsync(std::move(groupId), {std::move(userId)}, ct);
}

Platform::Task<void> BackendClientExtensions::BanGroupUserAsync(IBackendClient& client, std::string groupId,
                                                                std::string userId, Platform::CancellationToken ct) {
    return client.BanGroupUsersAsync(std::move(groupId), {std::move(userId)}, ct);
}

Platform::Task<void> BackendClientExtensions::KickGroupUserAsync(IBackendClient& client, std::string groupId,
                                                                 std::string userId, Platform::CancellationToken ct) {
    return client.KickGroupUsersAsync(std::move(groupId), {std::move(userId)}, ct);
}

Platform::Task<void> BackendClientExtensions::PromoteGroupUserAsync(IBackendClient& client, std::string groupId,
                                                                    std::string userId, Platform::CancellationToken ct) {
    return client.PromoteGroupUsersAsync(std::move(groupId), {std::move(userId)}, ct);
}

Platform::Task<void> BackendClientExtensions::DemoteGroupUserAsync(IBackendClient& client, std::string groupId,
                                                                   std::string userId, Platform::CancellationToken ct) {
    // Both strings are moved from, which is fine because the parameters are this function's own
    // copies.
    return client.DemoteGroupUsersAsync(std::move(groupId), {std::move(userId)}, ct);
}

}  // namespace Galvora
