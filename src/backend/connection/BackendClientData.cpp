#include "backend/connection/BackendClientData.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"

namespace Galvora {

void BackendClientData::SetAuthToken(std::optional<std::string> value) {
    if (value == _authToken) return;
    _authToken = std::move(value);
    _isDirty = true;
}

void BackendClientData::SetRefreshToken(std::optional<std::string> value) {
    if (value == _refreshToken) return;
    _refreshToken = std::move(value);
    _isDirty = true;
}

std::optional<std::string> BackendClientData::GetString(const std::string& key,
                                                        const std::optional<std::string>& defaultValue) const {
    if (!_customData) return defaultValue;
    auto it = _customData->find(key);
    return it == _customData->end() ? defaultValue : std::optional<std::string>(it->second);
}

void BackendClientData::SetString(const std::string& key, const std::string& value) {
    if (!_customData) _customData.emplace();
    auto it = _customData->find(key);
    if (it != _customData->end() && it->second == value) return;
    (*_customData)[key] = value;
    _isDirty = true;
}

namespace {

void LogSaveFailure(std::exception_ptr error) {
    Platform::Console::LogError("Failed to save the backend session record.\n" + Platform::FullText(error));
}

}  // namespace

bool BackendClientData::IsDirty() const { return _isDirty || (_lastSaveFailed && *_lastSaveFailed); }

// The dirty mark goes only once the file is written: after a failure the next save, forced or
// not, writes the tokens again instead of leaving an older session on the device. The file work
// may end in a later frame; its failure then marks the save it belongs to, never the record itself,
// which may be gone by then.
void BackendClientData::Save(bool force) {
    if (!_dataProvider || !(force || IsDirty())) return;
    auto failed = std::make_shared<bool>(false);
    try {
        _dataProvider->Save([failed](std::exception_ptr error) {
            *failed = true;
            LogSaveFailure(error);
        });
        _isDirty = false;
        _lastSaveFailed = std::move(failed);
    } catch (...) {
        LogSaveFailure(std::current_exception());
    }
}

void BackendClientData::Describe(Platform::Members<BackendClientData>& m) {
    m.Field("AuthToken", &BackendClientData::_authToken)
        .Field("RefreshToken", &BackendClientData::_refreshToken)
        .Field("CustomData", &BackendClientData::_customData);
}

void GalvoraServicesClientData::Describe(Platform::Members<GalvoraServicesClientData>& m) {
    m.Base<BackendClientData>();
}

std::optional<std::string> ConnectionDataStub::GetString(const std::string& key,
                                                         const std::optional<std::string>& defaultValue) const {
    auto it = Values.find(key);
    return it == Values.end() ? defaultValue : std::optional<std::string>(it->second);
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::BackendClientData);
PLATFORM_RECORD_CODEC(Galvora::GalvoraServicesClientData);
