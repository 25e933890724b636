#pragma once
// Keeps one JSON storage object of the signed-in user up to date from a data factory, skipping
// writes whose content did not change.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "framework/EnumUtils.h"
#include "platform/data/EnumNames.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

/// What the offer and mail providers call to store their user's data; the sender id names the
/// calling provider.
class IUserDataProvider {
public:
    virtual ~IUserDataProvider() = default;
    virtual Platform::Task<void> WriteAsync(std::string senderId, Platform::CancellationToken cancellationToken = {}) = 0;
    virtual Platform::Task<void> DeleteAsync(std::string senderId, Platform::CancellationToken cancellationToken = {}) = 0;
};

/// One record a data factory made, written when the provider asks.
class IUserData {
public:
    virtual ~IUserData() = default;
    /// JSON text of the record, the enumeration members `enumNames` names written by name.
    virtual std::string ToJson(const Platform::EnumNames& enumNames) const = 0;
};

template <class T>
class UserData final : public IUserData {
public:
    explicit UserData(T value) : _value(std::move(value)) {}
    std::string ToJson(const Platform::EnumNames& enumNames) const override {
        return enumNames.ToJson(_value);
    }

private:
    T _value;
};

template <class T>
std::shared_ptr<const IUserData> MakeUserData(T value) {
    return std::make_shared<UserData<T>>(std::move(value));
}

/// The names of the enumeration's values as it declares them (EnumItems), for the record
/// members called `members`.
template <class E>
Platform::EnumNames& AddEnumNames(Platform::EnumNames& names, std::initializer_list<const char*> members) {
    for (const char* member : members)
        for (const auto& item : Wendax::EnumItems<E>::Items) names.Add(member, item.Value, std::string(item.Name));
    return names;
}
template <class E>
Platform::EnumNames EnumNamesOf(std::initializer_list<const char*> members) {
    Platform::EnumNames names;
    AddEnumNames<E>(names, members);
    return names;
}

/// Writes and deletes through BackendClient::Instance(), resolved at each call: without a
/// registered client both fail with InvalidOperationException "Service not ready." and send
/// nothing. At most one write runs at a time; a call while it runs gets that write. Main thread.
class StorageUserDataProvider final : public IUserDataProvider {
public:
    static constexpr const char* DefaultCollection = "Offers";
    static constexpr const char* DefaultObjectKey = "userdata";
    /// The data for the sender id; null: none to upload.
    using DataFactory = std::function<std::shared_ptr<const IUserData>(const std::string& senderId)>;

    /// ArgumentNullException "dataFactory" without one. `enumNames`: the enumeration members
    /// of the data, written by these names (see EnumNamesOf).
    StorageUserDataProvider(std::string collection, std::string objectKey, DataFactory dataFactory,
                            Platform::EnumNames enumNames = {});
    explicit StorageUserDataProvider(DataFactory dataFactory, Platform::EnumNames enumNames = {});

    const std::string& Collection() const { return _state->collection; }
    const std::string& ObjectKey() const { return _state->objectKey; }

    /// Makes the data, and writes it unless its MD5 equals that of the data last written (or
    /// last found unchanged). Null data: InvalidOperationException "No data to upload." marked
    /// Warning, nothing sent. A failure keeps the last hash.
    Platform::Task<void> WriteAsync(std::string senderId, Platform::CancellationToken cancellationToken = {}) override;
    /// Forgets the last hash and deletes the object.
    Platform::Task<void> DeleteAsync(std::string senderId, Platform::CancellationToken cancellationToken = {}) override;

private:
    struct State {
        std::string collection;
        std::string objectKey;
        DataFactory dataFactory;
        Platform::EnumNames enumNames;
        std::optional<std::string> lastHash;
    };
    static Platform::Task<void> WriteDataAsync(std::shared_ptr<State> state, std::string senderId,
                                               Platform::CancellationToken cancellationToken);

    std::shared_ptr<State> _state;
    std::optional<Platform::Task<void>> _writeTask;
};

}  // namespace Galvora
