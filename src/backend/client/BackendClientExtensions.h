#pragma once
// Typed storage reads and writes over the backend client, and one-user forms of its group
// operations.
#include <concepts>
#include <memory>
#include <string>

#include "backend/client/IBackendClient.h"
#include "backend/connection/StorageObjectNotFoundException.h"
#include "platform/data/RecordSerializer.h"

namespace Galvora {

/// Values are JSON text written and read with the record codec's default settings (enumerations
/// as numbers); a value that does not decode fails with the codec's error. The client must
/// outlive the calls.
class BackendClientExtensions {
public:
    /// The own object decoded; StorageObjectNotFoundException ("There is no object with key 'k'
    /// in collection 'c'.") when there is none or its value is empty.
    template <class T>
    static Platform::Task<T> ReadStorageObjectAsync(IBackendClient& client, std::string collection, std::string key,
                                                    Platform::CancellationToken ct = {});
    /// The same with `defaultValue` for a missing object or an empty value.
    template <class T>
    static Platform::Task<T> ReadStorageObjectAsync(IBackendClient& client, std::string collection, std::string key,
                                                    T defaultValue, Platform::CancellationToken ct = {});
    /// The text with permissions Owner and Owner.
    static Platform::Task<void> WriteStorageObjectAsync(IBackendClient& client, std::string collection, std::string key,
                                                        std::string value, Platform::CancellationToken ct = {});
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    static Platform::Task<void> WriteStorageObjectAsync(IBackendClient& client, std::string collection, std::string key,
                                                        const T& value, ReadPermissions readPermissions,
                                                        WritePermissions writePermissions,
                                                        Platform::CancellationToken ct = {}) {
        return client.WriteStorageObjectAsync(std::move(collection), std::move(key),
                                              Platform::RecordSerializer::ToJson(value), readPermissions,
                                              writePermissions, ct);
    }
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    static Platform::Task<void> WriteStorageObjectAsync(IBackendClient& client, std::string collection, std::string key,
                                                        const T& value, Platform::CancellationToken ct = {}) {
        return WriteStorageObjectAsync(client, std::move(collection), std::move(key), value, ReadPermissions::Owner,
                                       WritePermissions::Owner, ct);
    }

    static Platform::Task<void> AddGroupUserAsync(IBackendClient& client, std::string groupId, std::string userId,
                                                  Platform::CancellationToken ct = {});
    static Platform::Task<void> BanGroupUserAsync(IBackendClient& client, std::string groupId, std::string userId,
                                                  Platform::CancellationToken ct = {});
    static Platform::Task<void> KickGroupUserAsync(IBackendClient& client, std::string groupId, std::string userId,
                                                   Platform::CancellationToken ct = {});
    static Platform::Task<void> PromoteGroupUserAsync(IBackendClient& client, std::string groupId, std::string userId,
                                                      Platform::CancellationToken ct = {});
    static Platform::Task<void> DemoteGroupUserAsync(IBackendClient& client, std::string groupId, std::string userId,
                                                     Platform::CancellationToken ct = {});

private:
    /// The decoded value; none for a missing object or an empty (or null) value.
    template <class T>
    static Platform::Task<std::optional<T>> TryReadAsync(Platform::Task<StorageObjectPtr> read);
};

template <class T>
Platform::Task<std::optional<T>> BackendClientExtensions::TryReadAsync(Platform::Task<StorageObjectPtr> read) {
    auto object = co_await std::move(read);
    if (!object || object->Value.empty()) co_return std::nullopt;
    co_return Platform::RecordSerializer::FromJson<T>(object->Value);
}

template <class T>
Platform::Task<T> BackendClientExtensions::ReadStorageObjectAsync(IBackendClient& client, std::string collection,
                                                                  std::string key, Platform::CancellationToken ct) {
    auto value = co_await TryReadAsync<T>(client.ReadStorageObjectAsync(collection, key, ct));
    if (!value) throw StorageObjectNotFoundException(collection, key);
    co_return std::move(*value);
}

template <class T>
Platform::Task<T> BackendClientExtensions::ReadStorageObjectAsync(IBackendClient& client, std::string collection,
                                                                  std::string key, T defaultValue,
                                                                  Platform::CancellationToken ct) {
    auto value = co_await TryReadAsync<T>(client.ReadStorageObjectAsync(std::move(collection), std::move(key), ct));
    co_return value ? std::move(*value) : std::move(defaultValue);
}

}  // namespace Galvora
