#pragma once
// The registry of content bundles: the key that fetches each, the scenes it holds and when the
// game fetches it ahead of need; and whether a bundle is on the device.
//
// Sections: DownloadCondition, AssetBundle, BundlesLibrary (lookups, background downloads, the
// bundles of content already seen); RemoteBundleMarker (authoring data).
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/BundleID.h"
#include "framework/ScriptableSingleton.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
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

    /// Fetches the bundle unless it is in flight or downloaded, then checks again and raises the
    /// registry's OnNewBundleDownloaded once it is here. A failed or cancelled download is logged
    /// (" is NOT downloaded."); the service's refusal (not ready, not enabled) passes out. Either
    /// way the attempt ends with the bundle neither downloading nor checked.
    Platform::Task<void> DownloadIfNeededAsync(Platform::CancellationToken token);
    /// False without internet (logged "no internet connection", the service not asked) or for a
    /// failed download; the service's default repeat policy applies.
    Platform::Task<bool> DownloadAssetAsync(Platform::CancellationToken token);

    bool _isDownloaded = false;
    bool _isCheckDownloaded = false;
    bool _isDownloading = false;
};

/// What the collection of seen bundles asks of the decoration model: the furniture and item
/// libraries' lookups by guid hash (downloaded or not, a miss not logged), the item library's
/// decoration slots and the inventory's lists. Main thread.
class ISeenContentLibraries {
public:
    virtual ~ISeenContentLibraries() = default;
    /// The bundle of the furniture object with that guid hash; false when the library has none.
    virtual bool TryGetFurnitureBundle(std::int32_t guidHash, Game::BundleID& bundle) const = 0;
    virtual bool TryGetItemBundle(std::int32_t guidHash, Game::BundleID& bundle) const = 0;
    /// Calls `visit` with the guid text of each item the decoration slot holds; false when the item
    /// library knows no such slot.
    virtual bool VisitDecorationSlotItems(std::int32_t slotId, const std::function<void(const std::string&)>& visit) const = 0;
    /// The owned furniture guid hashes and decoration slot ids (empty without an inventory).
    virtual const std::vector<std::int32_t>& InventoryFurniture() const = 0;
    virtual const std::vector<std::int32_t>& InventoryDecorSlots() const = 0;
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
    /// The scene is built into the application: listed by a registry entry of the Local bundle.
    bool IsBuiltInScene(const std::string& sceneName) const;

    // Background downloads: one bundle at a time, on the main thread. Runs are not serialised
    // against each other; a bundle in flight is skipped by the others.

    /// Starts the background run without awaiting it; its failure goes to the engine log.
    void StartDownloadingBundlesIfNeeded(Platform::CancellationToken token);
    /// The due bundles and the seen ones not on the device, lowest id first; when there are none,
    /// the just-in-case bundle. An error (the service's refusal) ends the run.
    Platform::Task<void> StartDownloadingBundlesIfNeededAsync(Platform::CancellationToken token);
    /// At most once per application run: the first entry not downloaded whose condition allows
    /// the just-in-case download. Without such an entry a later run tries again.
    Platform::Task<void> DownloadJustInCaseBundleIfNeededAsync(Platform::CancellationToken token);
    /// Every entry with that id, in registry order; nothing for an id without one.
    Platform::Task<void> DownloadPackIfNeededAsync(Game::BundleID id, Platform::CancellationToken token);
    /// Strictly one after the other, in list order, through the registry's one instance (none:
    /// nothing happens).
    static Platform::Task<void> DownloadPacksAsync(std::vector<Game::BundleID> ids, Platform::CancellationToken token);
    /// Every entry in registry order, whatever its condition.
    Platform::Task<void> DownloadAllPacksAsync(Platform::CancellationToken token);

    /// The bundles of the furniture and items the player owns or used (inventory, the current
    /// level, every house) and of every house's scene; hashes no library knows are skipped.
    std::set<Game::BundleID> CollectBundlesWeAlreadySawInGame() const;
    /// The decoration model's answers to CollectBundlesWeAlreadySawInGame (none: no content).
    static void SetSeenContentLibraries(std::shared_ptr<const ISeenContentLibraries> libraries);

private:
    std::vector<AssetBundle> _bundles;
    std::vector<std::string> _builtInScenes;
    Platform::RecordEvent<Game::BundleID> _onNewBundleDownloaded;
    bool _downloadedJustInCaseBundle = false;
};

/// Marks which bundle a scene object belongs to; read by the content tooling only.
class RemoteBundleMarker : public Platform::Component {
public:
    Game::BundleID BundleID = Game::BundleID::Unknown;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::BundlesLibrary, "Game.BundlesLibrary")
