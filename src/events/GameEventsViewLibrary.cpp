#include "events/GameEventsViewLibrary.h"

#include "app/ServiceSingleton.h"
#include "assets/IAddressableService.h"
#include "economy/ContentAssetReading.h"
#include "platform/core/Console.h"

namespace Game {

Platform::Task<std::shared_ptr<GameEventViewContent>> GameEventViewSettings::GetViewContentAsync(
    Platform::CancellationToken cancellation) const {
    if (_loaded || _uiContent.empty()) co_return _loaded;
    auto& service = Vornis::ServiceSingleton<Wendax::Assets::IAddressableService>::Instance();
    auto loading = service.LoadAssetAsync<GameEventViewContent>(_uiContent, "ev_ui_" + _id, true, nullptr, nullptr, cancellation);
    const auto handle = co_await std::move(loading);
    if (auto error = handle.OperationException()) std::rethrow_exception(error);
    _loaded = handle.Result();
    co_return _loaded;
}

void GameEventViewSettings::Describe(Platform::Members<GameEventViewSettings>& m) {
    using S = GameEventViewSettings;
    m.Field("_id", &S::_id)
        .Field("_needBundleOfferButtonTimer", &S::_needBundleOfferButtonTimer)
        .Field("_eventButtonLabelType", &S::_eventButtonLabelType)
        .Field("_uiContent", &S::_uiContent)
        .Field("_startEventScreenName", &S::_startEventScreenName)
        .Field("_eventScreenName", &S::_eventScreenName)
        .Field("_completeEventScreenScreen", &S::_completeEventScreenScreen)
        .Field("_eventStoreScreen", &S::_eventStoreScreen);
}

GameEventsViewLibrary* GameEventsViewLibrary::Instance() {
    return ContentAssetReading::LoadLibrary<GameEventsViewLibrary>(ResourceName);
}

void GameEventsViewLibrary::ReadAsset(const Platform::JsonValue& document) {
    _viewSettings = ContentAssetReading::ReadEntries<GameEventViewSettings>(document, "_viewSettings", ResourceName);
    _byEventId.reset();
}

const Platform::OrderedMap<std::string, const GameEventViewSettings*>& GameEventsViewLibrary::ViewSettingsByEventId() const {
    if (_byEventId) return *_byEventId;
    Platform::OrderedMap<std::string, const GameEventViewSettings*> map;
    for (const auto& entry : _viewSettings)
        if (!map.try_emplace(entry._id, &entry).second)
            Platform::Console::LogError(std::string(ResourceName) + ": the event '" + entry._id +
                                        "' has view settings twice; the first entry is kept.");
    return _byEventId.emplace(std::move(map));
}

const GameEventViewSettings* GameEventsViewLibrary::Find(const std::string& eventId) const {
    const auto& map = ViewSettingsByEventId();
    const auto found = map.find(eventId);
    return found == map.end() ? nullptr : found->second;
}

void GameEventsViewLibrary::Describe(Platform::Members<GameEventsViewLibrary>& m) {
    m.Field("_viewSettings", &GameEventsViewLibrary::_viewSettings);
}

}  // namespace Game
