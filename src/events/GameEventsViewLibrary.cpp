/*
 * Turns a library document into view settings found by event id, and loads the view content each
 * entry points to. A lookup builds the id index on first use and returns a settings entry; that
 * entry then loads its JSON content and the prefabs the content names. The prefabs are stored in
 * the content's templates, so creating a view later needs no waiting for them. Loaded content is
 * kept on its settings entry, while the index lasts until the library is read again.
 */
#include "events/GameEventsViewLibrary.h"

#include <algorithm>

#include "app/ServiceSingleton.h"
#include "assets/IAddressableService.h"
#include "economy/ContentAssetReading.h"
#include "economy/LibraryDocuments.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/scene/GameObject.h"

namespace Game {

// The key is moved into the base first, so the messages below take it from Key(); the parameter
// must not be read in the body.
GameEventViewContent::GameEventViewContent(std::string key, const std::vector<std::uint8_t>& bytes)
    : Asset(std::move(key), AssetTypeName) {
    Platform::JsonValue document;
    try {
        document = Platform::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& error) {
        throw Platform::Assets::AssetFormatException("The event view content '" + Key() + "' is not valid JSON: " + error.what());
    }
    // Builds the exception without throwing it, so each check keeps its own visible throw.
    auto invalid = [this](const std::string& member, const char* expected) {
        return Platform::Assets::AssetFormatException("The event view content '" + Key() + "' is not valid at '" + member +
                                                      "': expected " + expected + ".");
    };
    if (!document.is_object()) throw invalid("", "an object");
    // A missing member gives an empty text, but one of another type throws. `member` is what is
    // looked up; `path` only names the place in the message.
    auto text = [&](const Platform::JsonValue& from, const std::string& member, const std::string& path) -> std::string {
        if (!from.contains(member)) return {};
        const auto& value = from[member];
        if (!value.is_string()) throw invalid(path, "a text");
        return value.get<std::string>();
    };
    hudEventLevelControl = text(document, "hudEventLevelControl", "hudEventLevelControl");
    hudEventButtonView = text(document, "hudEventButtonView", "hudEventButtonView");
    hudEventStoreButtonView = text(document, "hudEventStoreButtonView", "hudEventStoreButtonView");
    inboxMessageView = text(document, "inboxMessageView", "inboxMessageView");
    resourceView = text(document, "resourceView", "resourceView");
    resourceView3D = text(document, "resourceView3D", "resourceView3D");
    // The list may be left out, which leaves no offers; when present it must be an array.
    if (!document.contains("offerDescriptors")) return;
    const auto& offers = document["offerDescriptors"];
    if (!offers.is_array()) throw invalid("offerDescriptors", "a list");
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // For the third entry the path is "offerDescriptors[2]", so a bad view is reported at
        // "offerDescriptors[2].View".
        const auto path = "offerDescriptors[" + std::to_string(i) + "]";
        if (!offers[i].is_object()) throw invalid(path, "an object");
        offerDescriptors.push_back({text(offers[i], "OfferId", path + ".OfferId"), text(offers[i], "View", path + ".View")});
    }
}

// The keys to load ahead, in member order, without empty or repeated ones: if the button and the
// store button name the same prefab, it is listed once. resourceView and the offers' views are not
// among them.
std::vector<std::string> GameEventViewContent::TemplateKeys() const {
    std::vector<std::string> keys;
    for (const auto* key : {&hudEventLevelControl, &hudEventButtonView, &hudEventStoreButtonView, &inboxMessageView, &resourceView3D})
        if (!key->empty() && std::find(keys.begin(), keys.end(), *key) == keys.end()) keys.push_back(*key);
    return keys;
}

// Prefers the prefab loaded with the content. A name without one, such as an offer's view that no
// listed key shares, goes to the scene object resources instead.
Platform::GameObject& GameEventViewContent::Instantiate(const std::string& name, Platform::Transform& parent) const {
    if (const auto found = templates.find(name); found != templates.end() && found->second)
        return found->second->Create(nullptr, &parent.GetGameObject());
    return Platform::Assets::SceneObjectResources::Instantiate(name, &parent);
}

void GameEventViewContent::RegisterAssetType() { LibraryDocuments::RegisterAssetType<GameEventViewContent>(AssetTypeName); }

// Gives null, not an error, when the entry names no content, so callers must check the result.
Platform::Task<std::shared_ptr<GameEventViewContent>> GameEventViewSettings::GetViewContentAsync(
    Platform::CancellationToken cancellation) const {
    if (_loaded || _uiContent.empty()) co_return _loaded;
    GameEventViewContent::RegisterAssetType();
    auto& service = Vornis::ServiceSingleton<Wendax::Assets::IAddressableService>::Instance();
    auto loading = service.LoadAssetAsync<GameEventViewContent>(_uiContent, "ev_ui_" + _id, true, nullptr, nullptr, cancellation);
    const auto handle = co_await std::move(loading);
    // The service's own error goes on to the caller unchanged; a null result without an error is
    // reported separately below.
    if (auto error = handle.OperationException()) std::rethrow_exception(error);
    auto content = handle.Result();
    if (!content) throw Platform::Assets::AssetFormatException("The event view content '" + _uiContent + "' is not an event view content.");
    // Its prefabs come from the same bundle, which is on the device once the content is.
    for (const auto& key : content->TemplateKeys()) {
        if (content->templates.contains(key)) continue;
        auto prefabLoading = service.LoadAssetAsync<Platform::Assets::PrefabAsset>(key, "ev_ui_" + _id, true, nullptr, nullptr, cancellation);
        const auto prefab = co_await std::move(prefabLoading);
        if (auto error = prefab.OperationException()) std::rethrow_exception(error);
        if (!prefab.Result()) throw Platform::Assets::AssetFormatException("The event view '" + key + "' of '" + _id + "' is not a prefab.");
        content->templates[key] = prefab.Result();
    }
    // Set only after the last prefab has loaded: a failure before this leaves the entry unloaded,
    // and the next call tries again.
    _loaded = std::move(content);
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

// The index holds pointers into the old entries, so it is dropped with them. Pointers obtained
// from Find before a new reading must not be used after it.
void GameEventsViewLibrary::ReadAsset(const Platform::JsonValue& document) {
    _viewSettings = ContentAssetReading::ReadEntries<GameEventViewSettings>(document, "_viewSettings", ResourceName);
    _byEventId.reset();
}

// Built on the first call, then reused. For entries with ids a, b, a, the index maps a to the
// first entry and b to the second, and logs one error for the third.
const Platform::OrderedMap<std::string, const GameEventViewSettings*>& GameEventsViewLibrary::ViewSettingsByEventId() const {
    if (_byEventId) return *_byEventId;
    Platform::OrderedMap<std::string, const GameEventViewSettings*> map;
    for (const auto& entry : _viewSettings)
        if (!map.try_emplace(entry._id, &entry).second)
            Platform::Console::LogError(std::string(ResourceName) + ": the event '" + entry._id +
                                        "' has view settings twice; the first entry is kept.");
    return _byEventId.emplace(std::move(map));
}

// Null for an event without view settings. The library keeps ownership of the entry returned.
const GameEventViewSettings* GameEventsViewLibrary::Find(const std::string& eventId) const {
    const auto& map = ViewSettingsByEventId();
    const auto found = map.find(eventId);
    return found == map.end() ? nullptr : found->second;
}

void GameEventsViewLibrary::Describe(Platform::Members<GameEventsViewLibrary>& m) {
    m.Field("_viewSettings", &GameEventsViewLibrary::_viewSettings);
}

}  // namespace Game
