#pragma once
// The backend session record in its JSON file, and the record of the publisher services client.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/storage/IDataProvider.h"
#include "backend/connection/IConnectionData.h"
#include "platform/data/RecordCodec.h"

namespace Platform {
template <class T>
class Members;
}

namespace Galvora {

/// Stored as {"AuthToken","RefreshToken","CustomData"} (strings or null; CustomData an object of
/// strings); nothing else of the record is written. A setter that changes nothing leaves the
/// record clean. Its file holds tokens: the client keeps it in an owner-only provider.
/// Main thread.
class BackendClientData : public IConnectionData {
public:
    using Provider = Vornis::Storage::IDataProvider<BackendClientData>;

    /// Keys of the sign-in methods' values.
    static constexpr const char* CustomIdKey = "customId";
    static constexpr const char* DeviceIdKey = "deviceId";

    const std::optional<std::string>& AuthToken() const override { return _authToken; }
    void SetAuthToken(std::optional<std::string> value) override;
    const std::optional<std::string>& RefreshToken() const override { return _refreshToken; }
    void SetRefreshToken(std::optional<std::string> value) override;
    std::optional<std::string> GetString(const std::string& key,
                                         const std::optional<std::string>& defaultValue = std::nullopt) const override;
    void SetString(const std::string& key, const std::string& value) override;
    /// With a provider and a change (or `force`): the provider writes the file and the record
    /// is clean. A failed write is logged by its reason (never a value of the record) and
    /// leaves the record changed (a failure of the file work, reported in a later frame, too).
    /// Without a provider nothing happens.
    void Save(bool force) override;

    bool IsDirty() const;
    /// The provider that loaded the record and writes it; not owned (it owns the record).
    Provider* DataProvider() const { return _dataProvider; }
    void SetDataProvider(Provider* provider) { _dataProvider = provider; }

    static void Describe(Platform::Members<BackendClientData>& m);

private:
    std::optional<std::string> _authToken;
    std::optional<std::string> _refreshToken;
    std::optional<std::map<std::string, std::string>> _customData;
    bool _isDirty = false;
    // Set when the file work of the last save failed (main thread).
    std::shared_ptr<bool> _lastSaveFailed;
    Provider* _dataProvider = nullptr;
};

/// The record of the publisher services client's file; its providers also serve as providers of
/// the base record.
class GalvoraServicesClientData : public BackendClientData {
public:
    using DataRecordBase = BackendClientData;
    static void Describe(Platform::Members<GalvoraServicesClientData>& m);
};

/// Tokens and values for the run only, for a connection given no stored record.
class ConnectionDataStub : public IConnectionData {
public:
    const std::optional<std::string>& AuthToken() const override { return _authToken; }
    void SetAuthToken(std::optional<std::string> value) override { _authToken = std::move(value); }
    const std::optional<std::string>& RefreshToken() const override { return _refreshToken; }
    void SetRefreshToken(std::optional<std::string> value) override { _refreshToken = std::move(value); }
    std::optional<std::string> GetString(const std::string& key,
                                         const std::optional<std::string>& defaultValue = std::nullopt) const override;
    void SetString(const std::string& key, const std::string& value) override { Values[key] = value; }
    /// Nothing is written anywhere.
    void Save(bool) override {}

    std::map<std::string, std::string> Values;

private:
    std::optional<std::string> _authToken;
    std::optional<std::string> _refreshToken;
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::BackendClientData);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::GalvoraServicesClientData);
