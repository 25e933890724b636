#pragma once
// The game events' views: resource "GameEventsViewLibrary" names each event's screens and its view
// content, the asset that holds the event's HUD templates, offer views and point resource.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/BundleOfferViewDescriptor.h"
#include "framework/ScriptableSingleton.h"
#include "platform/assets/Asset.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/data/OrderedMap.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Game {

enum class GameEventButtonLabelType : std::int32_t { None = 0, Level = 1, Timer = 2 };

/// An event's view content: scene-object templates of its HUD controls and inbox message, its
/// offers' views and its point resource, by name.
class GameEventViewContent : public Platform::Assets::Asset {
public:
    static constexpr const char* AssetTypeName = "GameEventViewContent";
    explicit GameEventViewContent(std::string key = {}) : Asset(std::move(key), AssetTypeName) {}
    /// From its JSON document: the template names as texts, "offerDescriptors" as a list of
    /// {"OfferId", "View"}; members it does not know are ignored. AssetFormatException naming the
    /// asset and the member for a document of another shape.
    GameEventViewContent(std::string key, const std::vector<std::uint8_t>& bytes);
    /// Makes the asset store read the kind (once per process state).
    static void RegisterAssetType();

    std::string hudEventLevelControl, hudEventButtonView, hudEventStoreButtonView, inboxMessageView;
    /// One per offer id.
    std::vector<BundleOfferViewDescriptor> offerDescriptors;
    /// The sprite of the event's point resource, and the template flown to the HUD.
    std::string resourceView, resourceView3D;

    /// The prefab keys it names: the HUD views, the inbox message and the 3D token, each once.
    std::vector<std::string> TemplateKeys() const;
    /// The named prefabs, loaded from the event's bundle together with the content, by key.
    std::map<std::string, std::shared_ptr<const Platform::Assets::PrefabAsset>> templates;
    /// A copy of a named template under `parent`: the loaded prefab, else the built-in scene
    /// object resource of that path (FileNotFoundException or AssetFormatException as it raises).
    Platform::GameObject& Instantiate(const std::string& name, Platform::Transform& parent) const;
};

/// What the controller keeps of one event's view content: the content once loaded, and whether a
/// load was begun.
template <class T>
struct GameEventDownloadableContent {
    std::shared_ptr<T> downloadedContent;
    bool downloading = false;
};
using GameEventDownloadableViewContent = GameEventDownloadableContent<GameEventViewContent>;

/// One event's views. Main thread.
class GameEventViewSettings {
public:
    const std::string& Id() const { return _id; }
    bool NeedBundleOfferButtonTimer() const { return _needBundleOfferButtonTimer; }
    GameEventButtonLabelType EventButtonLabelType() const { return _eventButtonLabelType; }
    const std::string& StartEventScreenName() const { return _startEventScreenName; }
    const std::string& EventScreenName() const { return _eventScreenName; }
    const std::string& CompleteEventScreenScreen() const { return _completeEventScreenScreen; }
    const std::string& EventStoreScreen() const { return _eventStoreScreen; }

    /// The view content: the one already loaded, else a load through the asset service tagged
    /// "ev_ui_" + id, downloading allowed, with the prefabs it names. Null for an event that names
    /// no content. A failed or cancelled load, of the content or of one of its prefabs, fails the
    /// task.
    Platform::Task<std::shared_ptr<GameEventViewContent>> GetViewContentAsync(Platform::CancellationToken cancellation) const;

    static void Describe(Platform::Members<GameEventViewSettings>& m);

    std::string _id;
    bool _needBundleOfferButtonTimer = false;
    GameEventButtonLabelType _eventButtonLabelType = GameEventButtonLabelType::Timer;
    /// The addressable key of the view content; empty: none.
    std::string _uiContent;
    std::string _startEventScreenName, _eventScreenName, _completeEventScreenScreen, _eventStoreScreen;

private:
    mutable std::shared_ptr<GameEventViewContent> _loaded;
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class GameEventsViewLibrary : public Wendax::ScriptableSingleton<GameEventsViewLibrary> {
public:
    static constexpr const char* ResourceName = "GameEventsViewLibrary";

    static GameEventsViewLibrary* Instance();
    /// Entry by entry: one that does not fit is logged with its path and left out.
    void ReadAsset(const Platform::JsonValue& document);

    /// Built on first use; a repeated id is logged and its first entry kept.
    const Platform::OrderedMap<std::string, const GameEventViewSettings*>& ViewSettingsByEventId() const;
    /// The event's view settings, or null.
    const GameEventViewSettings* Find(const std::string& eventId) const;

    static void Describe(Platform::Members<GameEventsViewLibrary>& m);

    std::vector<GameEventViewSettings> _viewSettings;

private:
    mutable std::optional<Platform::OrderedMap<std::string, const GameEventViewSettings*>> _byEventId;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::GameEventsViewLibrary, "Game.GameEventsViewLibrary")
