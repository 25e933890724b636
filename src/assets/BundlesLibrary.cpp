/*
 * Reads the registry of content bundles and answers which bundle holds a scene and whether a
 * bundle is on the device. Instance() loads the registry on first need; ReadAsset fills the
 * entries and then derives the built-in scene list from them. A downloaded check goes through the
 * bundle's entry, which asks the asset service and keeps the answer in its flags until a download
 * attempt clears them. The test for an early download combines the save's progress with an events
 * provider kept in process-wide state, and looks both up each time.
 */
#include "assets/BundlesLibrary.h"

#include <algorithm>

#include "assets/AddressableService.h"
#include "framework/records/ContentAssets.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "state/GameSaveData.h"

namespace Game {
namespace {

// The first call creates the empty provider and registers its reset with the Assets layer, so a
// callback is not carried over a reset of the process state.
std::function<const IGameEventsContent*()>& EventsProvider() {
    static std::function<const IGameEventsContent*()> provider;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Assets, [] { provider = nullptr; });
    return provider;
}

}  // namespace

void DownloadCondition::Describe(Platform::Members<DownloadCondition>& m) {
    m.Field("_downloadJustInCase", &DownloadCondition::_downloadJustInCase)
        .Field("_levelCompleted", &DownloadCondition::_levelCompleted)
        .Field("_houseCompleted", &DownloadCondition::_houseCompleted)
        .Field("_events", &DownloadCondition::_events);
}

void DownloadCondition::SetGameEventsContent(std::function<const IGameEventsContent*()> provider) {
    EventsProvider() = std::move(provider);
}

// One satisfied condition is enough. With _levelCompleted at 20, a save with 20 completed levels
// passes, while one with 19 goes on to the house test. The > 0 guards matter because a new save's
// count of 0 would already reach the default threshold of -1.
bool DownloadCondition::IsMeetConditions() const {
    const auto* save = GameSaveData::Instance();
    if (_levelCompleted > 0 && save && save->CompletedLevelsCount >= _levelCompleted) return true;
    if (_houseCompleted > 0 && save && save->GetCompletedHousesCount() >= _houseCompleted) return true;
    // Both the provider and its answer may be absent; calling an empty std::function would throw,
    // so it is tested first.
    const auto* events = EventsProvider() ? EventsProvider()() : nullptr;
    if (!events) return false;
    return std::any_of(_events.begin(), _events.end(),
                       [events](const std::string& id) { return events->IsEventContentShouldBeDownloaded(id); });
}

void AssetBundle::Describe(Platform::Members<AssetBundle>& m) {
    m.Field("BundleID", &AssetBundle::BundleID)
        .Field("AddressableGroup", &AssetBundle::AddressableGroup)
        .Field("AddressableTag", &AssetBundle::AddressableTag)
        .Field("_downloadCondition", &AssetBundle::_downloadCondition)
        .Field("Scenes", &AssetBundle::Scenes)
        .Field("Statistics", &AssetBundle::Statistics);
}

AssetBundle::AssetBundle(Game::BundleID id)
    : BundleID(id),
      AddressableGroup(id == Game::BundleID::Local ? BundlesLibrary::LocalAssetGroupName
                                                   : BundlesLibrary::RemoteAssetGroupName),
      AddressableTag(ToString(id)) {}

bool AssetBundle::IsDownloaded() {
    // A cached false counts too: after a miss the service is not asked again until
    // DownloadIfNeededAsync clears _isCheckDownloaded.
    if (_isCheckDownloaded) return _isDownloaded;
    auto* service = Wendax::Assets::AddressableService::Instance();
    // Returns before the flag is set, so a missing service is not remembered as a miss. Local gets
    // past a null service because the || below stops before using it.
    if (BundleID != Game::BundleID::Local && !service) return false;
    _isCheckDownloaded = true;
    Platform::Console::Log(AddressableTag + " check is downloaded");
    _isDownloaded = BundleID == Game::BundleID::Local || service->IsDownloaded(AddressableTag);
    Platform::Console::Log(AddressableTag + " is downloaded " + (_isDownloaded ? "True" : "False"));
    return _isDownloaded;
}

BundlesLibrary* BundlesLibrary::Instance() {
    if (auto* library = ScriptableSingleton::Instance()) return library;
    auto loaded = Wendax::ContentAssets::LoadAsset<BundlesLibrary>(
        ResourceName, [] { return CreateInstance<BundlesLibrary>(); },
        [](BundlesLibrary& asset, const Platform::JsonValue& document) { asset.ReadAsset(document); });
    // The load result serves only as a success test; the pointer comes from the singleton, the
    // same source the first line of the method uses.
    return loaded ? ScriptableSingleton::Instance() : nullptr;
}

void BundlesLibrary::Describe(Platform::Members<BundlesLibrary>& m) { m.Field("_bundles", &BundlesLibrary::_bundles); }

void BundlesLibrary::ReadAsset(const Platform::JsonValue& document) {
    Platform::ReadContext ctx(Platform::DataFormat::Text);
    Platform::RecordDescriptor<BundlesLibrary>::Get().Read(document, *this, ctx);
    // Emptied first so that a second read does not list scenes twice. The list is a copy: later
    // changes made through Bundles() do not reach it.
    _builtInScenes.clear();
    for (const auto& bundle : _bundles)
        if (bundle.BundleID == Game::BundleID::Local) _builtInScenes.insert(_builtInScenes.end(), bundle.Scenes.begin(), bundle.Scenes.end());
}

void BundlesLibrary::RaiseOnNewBundleDownloaded(Game::BundleID id) const {
    if (_onNewBundleDownloaded.ListenerCount() > 0) _onNewBundleDownloaded.Raise(id);
}

bool BundlesLibrary::IsBundleDownloaded(Game::BundleID id) {
    if (id == Game::BundleID::Local) return true;
    auto found = std::find_if(_bundles.begin(), _bundles.end(), [id](const AssetBundle& b) { return b.BundleID == id; });
    return found != _bundles.end() && found->IsDownloaded();
}

bool BundlesLibrary::IsEventDataDownloaded(const std::string& sceneName) {
    // Unknown has to be tested here, since IsBundleDownloaded gives false for an id without an
    // entry and a scene outside the bundles would then seem to be missing.
    const auto id = GetSceneBundleID(sceneName);
    return id == Game::BundleID::Unknown || IsBundleDownloaded(id);
}

Game::BundleID BundlesLibrary::GetSceneBundleID(const std::string& sceneName) const {
    for (const auto& bundle : _bundles)
        if (std::find(bundle.Scenes.begin(), bundle.Scenes.end(), sceneName) != bundle.Scenes.end()) return bundle.BundleID;
    return Game::BundleID::Unknown;
}

bool BundlesLibrary::IsBuiltInScene(const std::string& sceneName) const {
    return std::find(_builtInScenes.begin(), _builtInScenes.end(), sceneName) != _builtInScenes.end();
}

}  // namespace Game
