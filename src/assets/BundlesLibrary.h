#pragma once
// The registry of content bundles: the key that fetches each, the scenes it holds and when the
// game fetches it ahead of need; and whether a bundle is on the device.
//
// Sections: DownloadCondition, AssetBundle, BundlesLibrary; RemoteBundleMarker (authoring data).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/BundleID.h"
#include "framework/ScriptableSingleton.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/scene/Component.h"

namespace Game {

/// Whether a game event's content should be on the device now; the game events controller
/// answers (none until the game has one).
class IGameEventsContent {
public:
    virtual ~IGameEventsContent() = default;
    virtual bool IsEventContentShouldBeDownloaded(const std::string& eventId) const = 0;
};

/// When a bundle is fetched ahead of need. With the defaults it never is by condition.
class DownloadCondition {
public:
    static void Describe(Platform::Members<DownloadCondition>& m);

    /// Completed levels, then completed houses (each when its threshold is above 0), then any of
    /// the events whose content should be on the device; false without an events controller.
    bool IsMeetConditions() const;
    bool DownloadJustInCase() const { return _downloadJustInCase; }

    /// The game controller's events controller, asked at each test (null: none yet).
    static void SetGameEventsContent(std::function<const IGameEventsContent*()> provider);

    bool _downloadJustInCase = false;
    std::int32_t _levelCompleted = -1;
    std::int32_t _houseCompleted = -1;
    std::vector<std::string> _events;
};

/// One bundle of the registry. The flags are in memory only and start false at every start.
class AssetBundle {
public:
    static void Describe(Platform::Members<AssetBundle>& m);

    AssetBundle() = default;
    /// A default condition, no scenes, the group "Local_Content" for Local (else
    /// "Remote_Content") and the id's member name as tag.
    explicit AssetBundle(Game::BundleID id);

    Game::BundleID BundleID = Game::BundleID::Unknown;
    std::string AddressableGroup;
    /// The key that tests and fetches the bundle's content, and the tag of that download.
    std::string AddressableTag;
    DownloadCondition _downloadCondition;
    std::vector<std::string> Scenes;
    /// An authoring note; nothing reads it at run time.
    std::string Statistics;

    /// Cached until the next download attempt of the bundle: true for Local, else the asset
    /// service's synchronous answer for the tag (logged).
    bool IsDownloaded();
    void SetIsDownloaded(bool downloaded) { _isDownloaded = downloaded; }
    bool DownloadConditionsMeet() const { return _downloadCondition.IsMeetConditions(); }
    bool DownloadJustInCase() const { return _downloadCondition.DownloadJustInCase(); }

    bool _isDownloaded = false;
    bool _isCheckDownloaded = false;
    bool _isDownloading = false;
};

/// Loaded once from the resources (or the content document) under "BundlesLibrary". Main thread.
class BundlesLibrary : public Wendax::ScriptableSingleton<BundlesLibrary> {
public:
    static constexpr const char* ResourceName = "BundlesLibrary";
    static constexpr const char* LocalAssetGroupName = "Local_Content";
    static constexpr const char* RemoteAssetGroupName = "Remote_Content";

    /// The registered asset, else the content's; null when neither exists or the content does
    /// not fit (logged).
    static BundlesLibrary* Instance();
    static void Describe(Platform::Members<BundlesLibrary>& m);
    void ReadAsset(const Platform::JsonValue& document);

    std::vector<AssetBundle>& Bundles() { return _bundles; }
    /// Raised when a bundle finishes downloading and the service then reports it downloaded.
    Platform::RecordEvent<Game::BundleID>& OnNewBundleDownloaded() { return _onNewBundleDownloaded; }
    void RaiseOnNewBundleDownloaded(Game::BundleID id) const;
    /// Nothing to prepare; the game controller calls it before the first background run.
    void Initialize() {}

    /// True for Local; else the first entry's downloaded check; false without an entry.
    bool IsBundleDownloaded(Game::BundleID id);
    /// True for a scene in no bundle; else whether its bundle is downloaded.
    bool IsEventDataDownloaded(const std::string& sceneName);
    /// The first entry listing the scene (exact name); Unknown when none does.
    Game::BundleID GetSceneBundleID(const std::string& sceneName) const;
    /// The list starts empty and nothing adds to it.
    bool IsBuiltInScene(const std::string& sceneName) const;

private:
    std::vector<AssetBundle> _bundles;
    std::vector<std::string> _builtInScenes;
    Platform::RecordEvent<Game::BundleID> _onNewBundleDownloaded;
};

/// Marks which bundle a scene object belongs to; read by the content tooling only.
class RemoteBundleMarker : public Platform::Component {
public:
    Game::BundleID BundleID = Game::BundleID::Unknown;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::BundlesLibrary, "Game.BundlesLibrary")
