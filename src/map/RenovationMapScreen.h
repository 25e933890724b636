#pragma once
// The city map screen in its least form: a scene of its own that loads the city map's world
// scene for each visit and offers the "play" entry, which starts the level of the default map
// object's mission.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "map/scene/RenovationMap.h"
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
#include "framework/IBackButtonHandler.h"
#include "platform/ui/Canvas.h"
#include "ui/screens/IUIScreen.h"

namespace Game {

class ISceneHandle;

/// Lives in the scene "RenovationMapScreen" while the map is shown, with the hub's canvas from
/// its document: the play button, the button panels and the pin containers over the map's
/// objects, whose taps it routes. While shown it is a screen of the layout (the hub's canvas
/// takes its order and plane distance) and answers the back button, holding the press as a
/// screen without a back action does. Main thread.
class RenovationMapScreen final : public Platform::Component,
                                  public IMapPinHandlers,
                                  public Wendax::IUIScreen,
                                  public Wendax::IBackButtonHandler {
public:
    static constexpr const char* SceneName = "RenovationMapScreen";
    /// The source the play entry starts levels with.
    static constexpr const char* PlaySource = "play_button";

    RenovationMapScreen();
    ~RenovationMapScreen() override;

    using SceneHandleFactory = std::function<std::unique_ptr<ISceneHandle>(const std::string& key)>;

    /// The hub's document, a path under the content folder.
    static constexpr const char* LayoutDocument = "map/RenovationMapScreen.json";
    /// Seconds after opening and after each reward before the map's progress syncs.
    static constexpr float SyncDelay = 0.5f;

    using NoticeOpener = std::function<void(std::function<void()> closed)>;
    /// How the no-internet notice is opened (the notice popup by default; tests give their own).
    static void SetNoInternetNoticeOpener(NoticeOpener opener);

    /// The shown map screen, or null (also while its world scene is still loading).
    static RenovationMapScreen* Current();
    /// Opens the map screen (reusing the one shown) with the focus; `shown` once it is shown
    /// with its world scene opened (or failed to open, which is logged), `closed` when it closes
    /// itself through Close. Without a running map model there is no world scene to load.
    static void ShowCurrentMap(std::optional<MapFocus> focus, std::function<void()> closed, std::function<void()> shown);
    /// How the world scene's handle is made (the asset service's by default; tests give their own).
    static void SetSceneHandleFactory(SceneHandleFactory factory);
    /// The opened world scene's root, or null.
    RenovationMap* World() const { return _world.Get(); }

    const std::optional<MapFocus>& Focus() const { return _focus; }
    /// Whether there is a mission to play.
    bool CanPlay() const;
    /// Starts the mission's level (which spends its energy); false when there is no mission.
    bool Play();
    /// Closes the screen itself: the close callback, then the scene goes; once.
    void Close();

    // Its place in the screen layout: the hub canvas's order and plane distance.
    int Order() const override;
    void SetOrder(int order) override;
    float PlaneDistance() const override;
    void SetPlaneDistance(float distance) override;
    /// Nothing: the press stays with the map, so no handler below it sees it.
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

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
    bool SetVotePopupActive(bool active);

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
    /// The hub's own canvas, which the layout orders.
    Platform::ObjectRef<Platform::Canvas> _hubCanvas;
    std::vector<Platform::ObjectRef<MapPinContainer>> _pinContainerTemplates;
    /// The reconstruction panels: simple houses' ruins and map cells.
    Platform::ObjectRef<ReconstructionPopup> _reconstructionPopup;
    Platform::ObjectRef<ReconstructionPopup> _expansionPopup;

protected:
    void OnDestroy() override;

private:
    /// The hub's canvas from its document; an element that does not fit is logged naming it
    /// and the hub goes on without its canvas.
    void BuildHub();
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
    /// The world could not be fetched or opened: the no-internet notice, then the same visit again.
    void ReportLoadFailure(std::function<void()> shown);

    /// Loads the world scene the map model names and opens it; `shown` in every case.
    Platform::Task<void> LoadWorldAsync(std::function<void()> shown);
    void UnloadWorld();
    /// Enters the screen layout once, when shown; leaves it (and the back-button controller) once.
    void EnterLayout();
    void LeaveLayout();

    std::optional<MapFocus> _focus;
    bool _ready = false;
    std::shared_ptr<ISceneHandle> _worldHandle;
    Platform::ObjectRef<RenovationMap> _world;
    std::function<void()> _closed;
    /// The missions unlocked meanwhile show whenever the queue's active action changes.
    Platform::Subscription _actionChanged;
    bool _isClosing = false;
    bool _inLayout = false;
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
        if (auto* screen = RenovationMapScreen::Current()) screen->Close();
    }
    bool IsOpen() const override { return RenovationMapScreen::Current() != nullptr; }
};

}  // namespace Game
