#pragma once
// The city map's hub screen: a screen of the framework, loaded with the city map's world scene
// for each visit (the hub's canvas is a root of that scene), over the map's objects.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "map/scene/RenovationMap.h"
#include "map/ui/MapButtons.h"
#include "map/ui/MapPins.h"
#include "map/ui/ReconstructionPopup.h"
#include "platform/data/OrderedMap.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/runtime/Task.h"
#include "platform/tween/Sequence.h"
#include "platform/scene/ObjectRef.h"
#include "ui/screens/UIScreen.h"

namespace Game {

/// On the root "Hub" of the map's world scene, with the hub's canvas from its document: the play
/// button, the button panels and the pin containers over the map's objects, whose taps it routes.
/// The screen framework loads it with its world scene; it is a screen of the layout (the hub's
/// canvas takes its order and plane distance) and of the back button, where it holds the press
/// as a screen without a back action does, so nothing below the map sees it. Main thread.
class RenovationMapScreen final : public Wendax::UIScreen<RenovationMapScreen, RenovationMapInput, std::any>,
                                  public IMapPinHandlers,
                                  public IVotePopupHost {
public:
    using Input = RenovationMapInput;
    /// The source the play entry starts levels with.
    static constexpr const char* PlaySource = "play_button";

    RenovationMapScreen();
    ~RenovationMapScreen() override;

    /// Fetches the world scene (by its key) unless it is on the device; a failure is its error.
    using WorldDownload = std::function<Platform::Task<void>(const std::string& key)>;

    /// The hub's document, a path under the content folder.
    static constexpr const char* LayoutDocument = "map/RenovationMapScreen.json";
    /// Seconds after opening and after each reward before the map's progress syncs.
    static constexpr float SyncDelay = 0.5f;

    using NoticeOpener = std::function<void(std::function<void()> closed)>;
    /// How the no-internet notice is opened (the notice popup by default; tests give their own).
    static void SetNoInternetNoticeOpener(NoticeOpener opener);

    /// The shown map screen, or null (also while its world scene is still loading, and once it
    /// is closing).
    static RenovationMapScreen* Current();
    /// Fetches the world scene the map model names and shows the screen in it through the screen
    /// framework (reusing the one shown), focused on the house when asked; `shown` once it is
    /// shown, `closed` once it has closed itself and its scene is gone. A failed download hides
    /// the loading splash and opens the no-internet notice, after which the same visit tries
    /// again. Without a running map model there is no world scene: logged, and `shown`.
    static void ShowCurrentMap(std::optional<MapFocus> focus, std::function<void()> closed, std::function<void()> shown);
    /// How the world scene is fetched (the asset service's background download by default; tests
    /// give their own).
    static void SetWorldDownload(WorldDownload download);
    /// Registers the builder of the world scene `sceneName`: the map's layout document, then the
    /// hub. A layout that does not fit is logged naming it and the hub still opens, without it.
    static void RegisterWorldScene(const std::string& sceneName, std::string layoutDocument);
    /// Puts the hub (its document's canvas with this screen on its root) into the scene. A
    /// document that does not fit is logged naming the element, and the hub goes on with a bare
    /// canvas.
    static RenovationMapScreen& AddHub(Platform::Scene& scene);
    /// What the features above the map add to each world scene after its layout, before the hub
    /// (the recycling vehicles). Its error is logged and the hub still opens.
    using WorldExtension = std::function<void(Platform::Scene& world)>;
    static void SetWorldExtension(WorldExtension extension);
    static bool HasWorldExtension();
    /// What the features above the map add to each hub once it is wired (the contests' strip).
    using HubExtension = std::function<void(RenovationMapScreen& hub)>;
    static void SetHubExtension(HubExtension extension);
    static bool HasHubExtension();
    /// The hub's inbox, opened (true) or closed by the map's inbox button; a hub extension sets it.
    using InboxPopupSwitch = std::function<void(bool active)>;
    void SetInboxPopupSwitch(InboxPopupSwitch popupSwitch) { _inboxPopupSwitch = std::move(popupSwitch); }
    /// False when the hub has no inbox.
    bool SetInboxPopupActive(bool active);
    /// The opened world scene's root, or null.
    RenovationMap* World() const { return _world.Get(); }

    const std::optional<MapFocus>& Focus() const { return _focus; }
    /// Whether there is a mission to play.
    bool CanPlay() const;
    /// Starts the mission's level (which spends its energy); false when there is no mission.
    bool Play();
    /// Closes the screen, once: the hints go, the transit shadow covers the screen, then the
    /// closing callback (ForceClose's) runs and the framework unloads the scene and hands the
    /// result to the opener.
    void Close(const std::any& result) override;
    void Close() { Close(std::any{}); }
    /// Close with `callback` run under the shadow before the screen goes.
    void ForceClose(std::function<void()> callback);
    bool IsClosing() const { return _isClosing; }

    // The hub.

    /// Bottom and right panels: after the first completed mission; the left one after two.
    static bool IsButtonsVisible();
    static bool IsLeftPanelVisible();
    /// The pin containers by object id.
    const Platform::OrderedMap<std::string, Platform::ObjectRef<MapPinContainer>>& PinContainers() const { return _mapPinContainers; }
    /// Hides every container at once.
    void HideAllHouseUIViews();
    /// The queued map changes, unless a story step runs (it shows its own).
    void SyncProgress();
    /// Opens the vote popup; false while voting cannot be reached.
    bool SetVotePopupActive(bool active) override;

    void OnRuinedObjectSelected(const std::string& objectId) override;
    void OnUnlockedObjectSelected(const std::string& objectId) override;
    void OnUnlockedHouseSelected(const std::string& objectId) override;
    void OnHouseSelected(const std::string& houseSceneId) override;
    void OnMissionSelected(const Mission& mission) override;
    /// A mission pin's tap: the mission's level, only while a tutorial waits for that pin.
    void OnMissionPinSelected(const std::string& objectId) override;
    void ShowSimplePlayButtonTutorial(float delay) override;

    // Tutorial operations of the story's steps. Each shows its hints and stores what the awaited
    // tap runs (once, before the tap's own work); an object id names a registered container.
    using TutorialAction = std::function<void()>;
    void ShowMapObjectPinClickTutorial(const std::string& objectId, TutorialAction callback);
    void PrepareRightPanelForTutorial();
    void PrepareButtonsPanelForTutorial();
    void ShowButtonsPanel(TutorialAction callback);
    void ShowPlayButtonTutorial(TutorialAction callback);
    void ShowRenovateMapObjectTutorial(const std::string& objectId, TutorialAction callback);
    void ShowRenovatePopupTutorial(TutorialAction callback);
    void ShowExpansionPopupTutorial(TutorialAction callback);
    void ShowUnlockHouseTutorial(const std::string& objectId, TutorialAction callback);
    void FocusOn(const std::string& objectId, TutorialAction callback);
    void PreviewUnlockedHouse(const std::string& objectId, TutorialAction callback);
    void ShowRenovationHouseTutorial(const std::string& objectId, TutorialAction callback);
    void ShowUnlockMapPartTutorial(const std::string& objectId, TutorialAction callback);
    void ShowMapVoteButtonClickTutorial(TutorialAction callback);
    /// The short play-button pointer on the shown map after `delay`; nothing without one.
    static void TryShowSimplePlayButtonTutorial(float delay);
    /// The hand on the play button, no shade; a press hides the hints and runs `callback`.
    void ShowSimplePlayButtonTutorial(TutorialAction callback);
    void StopSimplePlayButtonTutorial(bool interrupted);
    /// What a waiting tutorial highlights for the player's tap (the play button or the active
    /// pin's button of the container), or null.
    Platform::RectTransform* TutorialTapTarget() const;

    // The hub's parts, from its document.
    Platform::ObjectRef<Wendax::UI::WenButton> _playButton;
    Platform::ObjectRef<Platform::RectTransform> _bottomPanel;
    Platform::ObjectRef<Platform::RectTransform> _rightPanel;
    Platform::ObjectRef<Platform::RectTransform> _leftPanel;
    Platform::ObjectRef<Platform::RectTransform> _mapObjectsCanvas;
    std::vector<Platform::ObjectRef<MapPinContainer>> _pinContainerTemplates;
    /// The reconstruction panels: simple houses' ruins and map cells.
    Platform::ObjectRef<ReconstructionPopup> _reconstructionPopup;
    Platform::ObjectRef<ReconstructionPopup> _expansionPopup;

protected:
    /// The opening: the world's own opening, then the hub's containers, subscriptions, panels
    /// and sync, then the framework's step.
    void OnLoaded(const RenovationMapInput& parameters) override;
    void OnDestroy() override;

private:
    InboxPopupSwitch _inboxPopupSwitch;
    /// Takes the parts the hub's document gave: templates by type, the play button's wiring,
    /// the panels' visibility.
    void WireHub();
    void ApplyPanelsVisibility();
    void CreatePinContainers();
    MapPinContainer* CreateContainer(MapPinContainerType type, Platform::Component& object);
    void CreateObjectPinContainer(MapObject& object);
    void CreateSimpleHousePinContainer(MapSimpleHouse& house);
    void CreateHousePinContainer(MapHouse& house);
    void DestroyContainer(const std::string& id);
    void OnObjectStateChanged(const std::string& objectId);
    void OnBuildingStateChanged(const std::string& buildingId);
    void ScheduleSync();
    void SubscribeRewardsGiven();
    /// Shade and hand on the target after `delay` (the shade's hole lets its touch through).
    void ShadeAndHandOn(Platform::Transform* target, float delay);
    Platform::Transform* ContainerRoot(const std::string& objectId) const;
    /// The purchase popup; `closed` when it closes.
    void OpenPurchaseHousePopup(const std::string& houseId, bool isTutorialPurchase, std::function<void()> closed);
    struct ShowRequest;
    /// The visit whose world scene is being fetched: a second show joins it.
    static std::shared_ptr<ShowRequest>& Pending();
    /// The visit whose scene the framework is loading: the screen takes its arguments.
    static std::shared_ptr<ShowRequest>& Loading();
    /// Fetches the world scene, then shows the screen in it.
    static Platform::Task<void> ShowAsync(std::shared_ptr<ShowRequest> request);
    /// The world could not be fetched: the no-internet notice, then the same visit again.
    static void ReportLoadFailure(std::shared_ptr<ShowRequest> request);

    std::optional<MapFocus> _focus;
    Platform::ObjectRef<RenovationMap> _world;
    /// The latest opener's close callback.
    std::function<void()> _closed;
    std::function<void()> _closingCallback;
    /// The missions unlocked meanwhile show whenever the queue's active action changes.
    Platform::Subscription _actionChanged;
    bool _isClosing = false;
    Platform::OrderedMap<std::string, Platform::ObjectRef<MapPinContainer>> _mapPinContainers;
    std::map<MapPinContainerType, Platform::ObjectRef<MapPinContainer>> _pinContainerTemplatesByType;
    std::vector<Platform::Subscription> _modelSubscriptions;
    Platform::Subscription _playClick;
    Platform::Subscription _rewardsGiven;

    // The waiting tutorials' actions, run and cleared by the taps they wait for.
    TutorialAction _playButtonTutorialCallback;
    TutorialAction _houseTutorialCallback;
    TutorialAction _renovateMapObjectTutorialCallback;
    TutorialAction _houseUnlockTutorialCallback;
    TutorialAction _houseRenovationTutorialCallback;
    TutorialAction _mapExpansionTutorialCallback;
    TutorialAction _mapVoteButtonCallback;
    TutorialAction _mapVoteCloseCallback;
    /// The object whose pin tap `_houseTutorialCallback` waits for.
    std::string _pinClickTutorialObjectId;
    /// What the waiting tutorial highlights.
    Platform::ObjectRef<Platform::GameObject> _tutorialTarget;
    Platform::Tweening::Sequence _playTutorial;
};

/// The game controller's view of the map screen.
class RenovationMapScreenFlow final : public IMapScreenFlow {
public:
    void ShowCurrentMap(std::optional<MapFocus> focus, std::function<void()> closed, std::function<void()> shown) override {
        RenovationMapScreen::ShowCurrentMap(std::move(focus), std::move(closed), std::move(shown));
    }
    void ForceClose() override {
        if (auto* screen = RenovationMapScreen::Current()) screen->ForceClose({});
    }
    bool IsOpen() const override { return RenovationMapScreen::Current() != nullptr; }
};

}  // namespace Game
