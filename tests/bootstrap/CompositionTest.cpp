// The whole start-up composition on the virtual clock, against the local server and the native
// SDK stand-in: the order in which the host runs every step, the remote settings reaching the
// hub before the services that read them, the hand-over to the game controller with its launch
// lines, every link and handler the game declares installed, and the first missions' levels as
// the composition runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "app/storage/DeviceFault.h"
#include "app/storage/SaveWorker.h"
#include "app/storage/StorageService.h"
#include "backend/CloudSaveService.h"
#include "backend/client/BackendBaseClient.h"
#include "bootstrap/Bootstrap.h"
#include "bootstrap/BootstrapScene.h"
#include "bootstrap/LocalGameServerSupport.h"
#include "contests/LanguageSelectionController.h"
#include "contests/LocalizationServiceHandler.h"
#include "contests/liveops/LiveOpsLevelTimer.h"
#include "contests/profile/ProfileHandler.h"
#include "contests/profile/ProfileScreen.h"
#include "devconsole/host/EngineLogConsolePage.h"
#include "devconsole/host/FpsMeterOverlay.h"
#include "devconsole/host/HotKeyTrigger.h"
#include "devconsole/host/OverlayButtonTrigger.h"
#include "devconsole/host/SystemInfoWindow.h"
#include "devconsole/pages/AddressableConsoleWindow.h"
#include "devconsole/pages/AppDevConsole.h"
#include "devconsole/pages/BackendClientConsoleWindow.h"
#include "devconsole/pages/CloudSavesConsoleWindow.h"
#include "devconsole/pages/CompleteStageTrigger.h"
#include "devconsole/pages/DateTimeConsoleWindow.h"
#include "devconsole/pages/DebugControls.h"
#include "devconsole/pages/GameEventConsoleWindow.h"
#include "devconsole/pages/GameplayConsoleWindow.h"
#include "devconsole/pages/GraphicsConsoleWindow.h"
#include "devconsole/pages/SavesConsoleWindow.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "framework/BootstrapLogger.h"
#include "framework/records/WenGameSaveData.h"
#include "framework/records/WenGameSettings.h"
#include "backend/CloudSaveGameLinks.h"
#include "decor/DecorLinks.h"
#include "economy/EconomyLinks.h"
#include "framework/IBootstrapLoggerExtension.h"
#include "game/AppSplash.h"
#include "game/DecorGameLayer.h"
#include "economy/CounterButton.h"
#include "economy/StoreProductsContainerBase.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "economy/Utils.h"
#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingResourcePopups.h"
#include "recycling/RecyclingScreen.h"
#include "recycling/RecyclingMapObjects.h"
#include "recycling/UIRecyclingController.h"
#include "recycling/UIRecyclingNotificationBadge.h"
#include "recycling/OfficeNotificationBadge.h"
#include "catalogue/CatalogNotificationBadge.h"
#include "contests/profile/ProfileNotificationBadges.h"
#include "contests/vote/VoteNotificationBadge.h"
#include "map/office/OfficeCharacter.h"
#include "map/ui/HouseOffersNotificationBadge.h"
#include "map/ui/MapCellNotificationBadge.h"
#include "store/StoreNotificationBadge.h"
#include "store/inbox/InboxNotificationBadge.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "gameplay/renovation/hud/RoomStarsProgress.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "catalogue/RedecorObjectContent.h"
#include "catalogue/CatalogItemPopups.h"
#include "catalogue/CatalogueLinks.h"
#include "catalogue/ItemsCatalogScreen.h"
#include "platform/data/RecordSerializer.h"
#include "gameplay/renovation/hud/RoomEditControls.h"
#include "map/HouseRoomDecoration.h"
#include "catalogue/DecorationCatalogScreen.h"
#include "catalogue/DecorationBoxPopup.h"
#include "catalogue/DecorationSlotIcon.h"
#include "map/ui/MapButtons.h"
#include "gameplay/customisation/RedecorModel.h"
#include "decor/OpenInventoryPackPopup.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "assets/BundlesLibrary.h"
#include "game/LevelSettings.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "decor/RedecorSelector.h"
#include "decor/RedecorUtils.h"
#include "decor/RedecorVariant.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "game/GameManager.h"
#include "game/ILevelScene.h"
#include "game/input/InputLinks.h"
#include "economy/CurrencyAutoCounter.h"
#include "economy/UIEnergyViews.h"
#include "game/level/EmojiManager.h"
#include "game/level/HandForCreatives.h"
#include "platform/render/Renderer.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "economy/RewardsHelper.h"
#include "game/ControllerFeature.h"
#include "economy/Entities.h"
#include "events/GameEventRewardTrack.h"
#include "events/GameEventScreens.h"
#include "events/GameEventsController.h"
#include "events/GameEventsLinks.h"
#include "map/HomeRoom.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/HouseOffersController.h"
#include "map/HouseSalePopups.h"
#include "map/MapObjectsController.h"
#include "map/UIHouseOffersController.h"
#include "map/office/OfficeLinks.h"
#include "map/houses/HouseEventLinks.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/story/NarrativeDialogsScreen.h"
#include "narrative/TutorialController.h"
#include "narrative/tutorials/TutorialHints.h"
#include "narrative/ShadedHint.h"
#include "services/localization/LocalizationService.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/time/DateTimeService.h"
#include "map/ProductsUnlockHandler.h"
#include "map/NotEnoughToolsPopup.h"
#include "map/InputsHelper.h"
#include "map/RenovationMapScreen.h"
#include "map/ui/MapButtons.h"
#include "map/scene/MapCameraController.h"
#include "map/scene/RenovationMap.h"
#include "map/scene/RenovationMapInputController.h"
#include "narrative/story/MapScreenTutorials.h"
#include "economy/EntitiesHelper.h"
#include "economy/PrefabTemplates.h"
#include "economy/RewardViews.h"
#include "screens/ResultScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/ResultScreenLinks.h"
#include "ui/kit/WenButton.h"
#include "store/EnergyStoreScreen.h"
#include "game/PacksStoreOpener.h"
#include "store/BundleOfferContentScreen.h"
#include "store/BundleOfferScreen.h"
#include "store/PacksStoreScreen.h"
#include "store/StoreScreen.h"
#include "store/UIStoreBundleOffersController.h"
#include "store/inbox/InboxPopup.h"
#include "app/ServiceSingleton.h"
#include "ui/screens/Alert.h"
#include "framework/UserInputService.h"
#include "ui/screens/BackButtonController.h"
#include "ui/screens/UIScreenLayout.h"
#include "ui/screens/CommonAlertsService.h"
#include "ui/kit/ChoosePanel.h"
#include "ui/kit/GoodJobHandler.h"
#include "ui/kit/StarsProgress.h"
#include "platform/assets/CatalogBuilder.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/storage/FileSystem.h"
#include "platform/device/QuitRequest.h"
#include "platform/device/Screen.h"
#include "platform/frame/ScreenFrame.h"
#include "platform/http/HttpClient.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSorting.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/input/InputScript.h"
#include "platform/nativesdk/NativeSdk.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/storage/Resources.h"
#include "sdk/QorPromo.h"
#include "sdk/ZTManager.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ui/UIManager.h"
#include "sdk/ui/ZentrikUI.h"
#include "sdk/ui/UIZentrikDebugMenu.h"
#include "sdk/Zentrik.h"
#include "platform/ui/Button.h"
#include "sdk/DebugService.h"
#include "sdk/RemoteConfigManager.h"
#include "platform/input/Gyroscope.h"
#include "sdk/ZentrikAppSettings.h"
#include "server/LocalServer.h"
#include "server/ServerKeySetting.h"
#include "services/time/GalvoraDateTimeProvider.h"
#include "services/time/NtpDateTimeProvider.h"
#include "narrative/actions/IngameActions.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Platform::NativeSdk::NativeSdk;

/// "Layer/Queue/Service" of each step the host executed, from its start-up log; unnamed steps
/// show their function's name instead.
std::vector<std::string> ExecutedSteps(const std::vector<std::string>& messages) {
    // Group 1 is the function's name, 2 the layer, 3 the queue and 4 the service, whose part of
    // the line is optional. A step logged with layer Core, queue Main and service Dev Console
    // gives Core/Main/Dev Console; without a service the last part is group 1.
    static const std::regex step(R"(== Execute action (\S+) \[Layer: (\w+), Queue: (\w+)(?:, Service = ([^\]]+))?\])");
    std::vector<std::string> steps;
    for (const auto& message : messages) {
        // One logged message may hold several steps, so the search runs through the whole text and
        // keeps the order in which they stand there.
        for (std::sregex_iterator it(message.begin(), message.end(), step), end; it != end; ++it) {
            const auto& m = *it;
            steps.push_back(m[2].str() + "/" + m[3].str() + "/" + (m[4].matched ? m[4].str() : m[1].str()));
        }
    }
    return steps;
}

/// What the start-up logger was given, in order.
class RecordingExtension final : public Wendax::Loggers::IBootstrapLoggerExtension {
public:
    void LoggerStarted() override {}
    void LoggerStopped() override {}
    // Only received messages are kept. The start-up test cuts the launch's lines out of this list,
    // between the begin line and the completed line.
    void MessageReceived(int, Platform::TimeSpan, const std::string& message) override { Messages.push_back(message); }
    void MessageLogged(const std::string&) override {}
    std::vector<std::string> Messages;
};

// Lets an expected order be written as plain service names: the prefix Core/Main/ and the name Dev
// Console give Core/Main/Dev Console, the form that ExecutedSteps produces.
std::vector<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> steps;
    for (const auto& name : names) steps.push_back(prefix + name);
    return steps;
}

// Fixture for the whole start: a local server, a temporary folder for the player's files and a
// remote settings document are ready before a test calls Launch or StartAndRun. The clock is
// virtual, so waiting means running frames; the helpers below do this with a bound on the frames
// and report by their result whether the awaited state came.
class CompositionTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        _server.Start();
        // WriteRemoteDocument reads _debugDevice here, so a derived fixture has to set the flag in
        // its constructor. A change made in the body of a test comes too late for the document.
        TestSupport::PointTheGameAt(_server, _folder, WriteRemoteDocument());
    }

    void TearDown() override {
        // The frame loop goes first and the server last, so the game's side is taken down while
        // there is still a server to answer it.
        FrameLoopTest::TearDown();
        _server.Stop();
    }

    /// The content's SDK document with the game block's settings changed, so the test can see
    /// them reach the hub.
    std::string WriteRemoteDocument() {
        // The call to value throws when the content has no such document, so a missing file stops
        // the test here and does not show up later as settings with odd values.
        auto document = Platform::JsonText::Parse(Platform::Resources::LoadText("sdk/remote-config.json").value());
        auto& game = document["game_settings"];
        // This setting is itself JSON text inside the JSON document, hence the raw string. The
        // start-up test reads 9, 4 and the deferred interstitials back from the hub, so these
        // values and its expectations have to change together.
        game["RemoteConfigJson"] = R"({"_showRateAppAfterLevel":9})";
        game["ShowInterstitialsAfterLevel"] = 4;
        game["UseDeferredInterstitials"] = 1;
        game["ShowInterstitialsAfterLevel2"] = 7;
        if (_debugDevice) document["runtime"]["debug"] = 1;
        auto path = (_folder / "remote-config.json").string();
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(path) << Platform::JsonText::Write(document);
        return path;
    }

    /// The executable's start: the hub as the game's type, the start-up logger, the SDK, the
    /// first scene. Then frames until the host's run is over (bounded), a tenth of a second each.
    void StartAndRun() {
        // The settings type comes before everything else, and the logger's settings provider
        // before the engine stages, because the logger that those stages bring up is configured
        // through it.
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSettings<>::InstallBootstrapLoggerSettingsProvider();
        using Wendax::Loggers::EngineStartupStage;
        for (auto stage : {EngineStartupStage::SubsystemRegistration, EngineStartupStage::AfterCodeModulesLoaded,
                           EngineStartupStage::BeforeSplashScreen, EngineStartupStage::BeforeSceneLoad})
            Wendax::Loggers::BootstrapLogger::OnEngineStartupStage(stage);
        // The recording extension joins after the engine stages and before the SDK starts, early
        // enough to hear the launch's lines. When no logger is current the step is passed over and
        // _startupLog stays empty.
        if (auto logger = Wendax::Loggers::BootstrapLogger::Current()) logger->AddExtension(_startupLog);
        Game::BootstrapScene::StartSdk();
        Game::BootstrapScene::Load();
        for (int frame = 0; frame < 600 && !Done(); ++frame) {
            ASSERT_TRUE(NativeSdk::Instance().WaitIdle());
            Advance(100);
        }
        // Asked again after the loop, because a run that ends in the last frame leaves the loop by
        // its count and still has to pass.
        ASSERT_TRUE(Done()) << "the host's run did not end";
    }

    /// StartAndRun; the game controller of a run that succeeded, else null (the failure reported).
    Game::GameManager* Launch() {
        StartAndRun();
        // An ASSERT inside StartAndRun returns from that method only, so its failure has to be
        // asked for here. Without this line the code below would go on with a run that may be null
        // or unfinished.
        if (HasFatalFailure()) return nullptr;
        const auto* run = Game::Bootstrap::HostRun();
        EXPECT_TRUE(run->IsCompletedSuccessfully()) << Platform::FullText(run->Exception());
        auto* manager = Game::GameManager::Instance();
        // Three things have to hold: the run succeeded, a controller exists, and it has finished
        // its initialisation. Callers only need to compare the result with null; a null can also
        // come from a run that succeeded without an initialised controller.
        return run->IsCompletedSuccessfully() && manager && manager->IsInited() ? manager : nullptr;
    }

    // A run that failed is completed too, so this says only that the host has stopped working; its
    // success is a separate question. With no run yet the answer is false.
    static bool Done() {
        const auto* run = Game::Bootstrap::HostRun();
        return run && run->IsCompleted();
    }

    // Stands before _folder, which takes its path, and before _server, whose options take the
    // folder. Members are built in the order of their declaration and destroyed in the opposite
    // one, so the folder outlives the server.
    TestSupport::TempDataFolder _data;
    std::filesystem::path _folder{_data.Path()};
    /// The SDK's document marks the device as a publisher's debug device.
    bool _debugDevice = false;
    /// Frames of a tenth of a second until `done` (bounded); whether it held.
    /// Frames until the cloud save's first sync with the signed-in account has ended, its
    /// requests answered between them; false when it has not within the hang guard.
    bool WaitForTheFirstSync(const Game::GameSaveData& save) {
        // The HTTP client is drained before each frame, so an answer that has come in is handled
        // by the frame after it. The flag belongs to the save record and is cleared by the game,
        // not by this helper.
        for (int frame = 0; frame < 600 && save.IsCloudSaveFirstSyncRequired; ++frame) {
            Platform::Http::HttpClient::WaitIdle();
            Advance(100);
        }
        // Reads the flag once more, so a sync that ends in the six hundredth frame still counts as
        // ended.
        return !save.IsCloudSaveFirstSyncRequired;
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) return true;
            if (!NativeSdk::Instance().WaitIdle()) return false;
            Advance(100);
        }
        return done();
    }

    /// Until the map is back: each stage of the result screen is left by touches on its buttons
    /// (a gift to open takes its open button first), through the input and the event system. The
    /// stages touched, in order.
    std::vector<Game::ResultScreenStageType> LeaveTheResultScreenByTouches() {
        std::vector<Game::ResultScreenStageType> touched;
        // The stage and the button handled last. The same button is not tapped twice in a row, and
        // a stage that shows an open button first and its exit button afterwards is listed only
        // once.
        Platform::ObjectRef<Game::ResultScreenStageBase> last;
        Platform::ObjectRef<Wendax::UI::WenButton> lastButton;
        Platform::InputScript touches;
        // The whole walk happens inside this condition: a frame either waits or starts one tap,
        // and the condition turns true only when the map is back.
        const bool back = RunUntil([&] {
            auto* manager = Game::GameManager::Instance();
            // With no result screen up the way back may still be under way. The map has to exist,
            // no level may run and no transition may be busy, or the next step of a test would
            // start too early.
            if (!Game::ResultScreen::Current())
                return Game::RenovationMapScreen::Current() && manager && !manager->IsLevelRunning() && !manager->IsLevelTransitionBusy();
            auto* stage = Game::ResultScreen::Current()->ActiveStage();
            // Waits out the tap being played, a stage not there yet and a stage still moving; a
            // touch aimed at a moving button could miss it.
            if (!touches.Finished() || !stage || Platform::Tweening::Tweens::IsTweening(stage)) return false;
            auto* button = stage->GetGameObject().GetComponentInChildren<Wendax::UI::WenButton>();
            // A disabled button is left for a later frame. The comparison with the last button
            // matters because that button may still be shown and enabled for some frames after its
            // tap.
            if (!button || !button->IsInteractable() || button == lastButton.Get()) return false;
            const auto at = Platform::RectTransformUtility::PixelCenter(*button->GetComponent<Platform::RectTransform>());
            if (!at) return false;
            if (stage != last.Get()) touched.push_back(stage->StageType());
            last = stage;
            lastButton = button;
            // One tap is three steps of the script: finger down, finger up and then no touch at
            // all, so that the next tap begins without a finger left on the screen.
            touches.Touch({{0, *at, Platform::TouchPhase::Began}}).Next().Touch({{0, *at, Platform::TouchPhase::Ended}}).Next().Touch({});
            touches.Play();
            return false;
        });
        // Reported by an expectation and not an assertion, since this method returns a value. The
        // stages seen so far are still returned and help to see where the walk stopped.
        EXPECT_TRUE(back) << "the map did not come back";
        return touched;
    }

    /// Taps the opening dialog through, line by line, at its skip button; the speakers in turn
    /// and the taps, once the dialog has closed (empty when it did not).
    std::pair<std::vector<std::string>, int> TapThroughTheOpeningDialog() {
        std::vector<std::string> speakers;
        Platform::InputScript touches;
        int taps = 0;
        const bool done = RunUntil([&] {
            auto* dialogs = Game::NarrativeDialogsScreen::Current();
            // The dialog may open some frames after the call. Before the first tap its absence
            // means waiting, after it the absence means done, so a dialog that does not open at
            // all ends at the frame bound with zero taps.
            if (!dialogs) return taps > 0;
            if (auto* speaker = dialogs->ActiveCharacter()) {
                const auto name = speaker->GetGameObject().Name();
                // A name is added only when the speaker changes: lines by A, A and B give the two
                // entries A and B.
                if (speakers.empty() || speakers.back() != name) speakers.push_back(name);
            }
            // Taps are held back until the dialog takes input and allows its skip, since a tap
            // made earlier would be counted although the line had not moved on.
            if (!touches.Finished() || !dialogs->Interactable() || !dialogs->IsSkipAvailable()) return false;
            const auto at = Platform::RectTransformUtility::PixelCenter(*dialogs->_fullScreenSkipButton->GetComponent<Platform::RectTransform>());
            if (!at) return false;
            // Counted when the tap is queued, not when it has been played. The check for a
            // finished script above keeps a second one from being queued meanwhile.
            ++taps;
            touches.Touch({{0, *at, Platform::TouchPhase::Began}}).Next().Touch({{0, *at, Platform::TouchPhase::Ended}}).Next().Touch({});
            touches.Play();
            return false;
        });
        // The empty pair holds zero taps, which is why callers can check the whole walk by asking
        // for a count above zero.
        if (!done) return {};
        return {speakers, taps};
    }

    /// The middle of the part of the rectangle inside the screen, in display pixels as the graphic
    /// raycaster maps touches; none outside a canvas or the screen.
    static std::optional<Platform::Vector2> VisibleCenter(const Platform::RectTransform& rect) {
        // The pixel centre comes first, as all the limits below are measured from it. Inactive
        // parents are searched for the canvas too, and without a canvas there is no scale to work
        // with.
        const auto center = Platform::RectTransformUtility::PixelCenter(rect);
        auto* canvas = rect.GetComponentInParent<Platform::Canvas>(true);
        if (!center || !canvas) return std::nullopt;
        // The rectangle is measured in the root canvas's units; the canvas scale turns its size
        // into pixels, and the factor 0.5 leaves half of it, the distance from the centre to an
        // edge.
        const auto half = rect.RectInRoot().Size() * (canvas->RootCanvas().ScaleFactor() * 0.5f);
        // Cuts the rectangle to the screen. With a centre at 1000, a half width of 200 and a
        // screen 1080 wide, left is 800, right is 1080 and the touch lands at 940.
        const float left = std::max(center->x - half.x, 0.0f), right = std::min(center->x + half.x, float(Platform::Screen::Width()));
        const float bottom = std::max(center->y - half.y, 0.0f), top = std::min(center->y + half.y, float(Platform::Screen::Height()));
        // An empty cut means the rectangle lies wholly outside the screen, so there is no point a
        // finger could reach.
        if (left >= right || bottom >= top) return std::nullopt;
        return Platform::Vector2{(left + right) * 0.5f, (bottom + top) * 0.5f};
    }

    /// A touch at the middle of the button's part on the screen, through the input and the event
    /// system, and the frames until it has been played; false when no part of it is on the screen.
    bool TouchButton(const Platform::Component& button) {
        const auto* rect = button.GetComponent<Platform::RectTransform>();
        // Aims at the visible part and not at the rectangle's own middle, so a button that is half
        // scrolled out can still be touched.
        const auto at = rect ? VisibleCenter(*rect) : std::nullopt;
        if (!at) return false;
        Platform::InputScript touches;
        touches.Touch({{0, *at, Platform::TouchPhase::Began}}).Next().Touch({{0, *at, Platform::TouchPhase::Ended}}).Next().Touch({});
        touches.Play();
        // True tells that the touch was played to its end, not that the button did anything.
        // Callers have to check the effect themselves.
        return RunUntil([&] { return touches.Finished(); });
    }

    /// A new player's first level: the opening dialog tapped through, the level started by the
    /// map's play button and completed on demand (it is not the subject), the result screen left by
    /// touches and ev_a's start screen, which the first mission brings, set aside.
    void PlayTheFirstLevelFromTheMap(Game::GameManager& manager) {
        // An ASSERT in this helper returns from the helper only. Callers wrap it in
        // ASSERT_NO_FATAL_FAILURE or ask HasFatalFailure afterwards, or they would go on without a
        // map.
        ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
        // The console line tells that the story has moved on from the dialog to the play button,
        // which the next touch is aimed at.
        ASSERT_TRUE(RunUntil([&] { return _console.Count("PlayButtonTutorial shown") > 0; }));
        ASSERT_TRUE(TouchButton(*Game::RenovationMapScreen::Current()->_playButton));
        ASSERT_TRUE(RunUntil([&] { return manager.IsLevelRunning() && Game::ILevelScene::Current(); }));
        // Asks the running level to complete itself; false means that it would not, and the steps
        // below need a result screen to leave.
        ASSERT_TRUE(Game::ILevelScene::Current()->TryCompleteOnDemand());
        LeaveTheResultScreenByTouches();
        SetTheEventStartScreenAside();
    }

    /// ev_a's start screen, which the first mission brings on the map, set aside by the back key:
    /// the event waits and its house does not open.
    void SetTheEventStartScreenAside() {
        // Open means found, taking input and no longer moving, so that the back press below meets
        // a settled screen.
        const auto open = [] {
            auto* start = Wendax::UIScreenLayout::FindScreen<Game::GameEventStartScreen>();
            return start && start->Interactable() && !Platform::Tweening::Tweens::IsTweening(start);
        };
        ASSERT_TRUE(RunUntil(open)) << "the event's start screen";
        auto* input = Wendax::UserInputService::Instance();
        // Both the service and its controller may be missing, and the interface has to be cast to
        // the class that can pass on a key press. Each failure ends in the same null, which stops
        // the helper.
        auto* back = input ? dynamic_cast<Wendax::BackButtonController*>(input->BackButtonController()) : nullptr;
        ASSERT_NE(back, nullptr);
        // Goes straight to the controller, without a key event in the input system. The wait that
        // follows ends when the layout no longer finds the screen.
        back->PropagateBackButtonPressed();
        ASSERT_TRUE(RunUntil([] { return !Wendax::UIScreenLayout::FindScreen<Game::GameEventStartScreen>(); }));
    }

    /// The shown pin containers of the map that do not stand where the map's camera sees their
    /// object: "id at (x, y), its object at (x, y)" each, in screen pixels.
    static std::vector<std::string> PinsAwayFromTheirObjects(Game::RenovationMapScreen& screen) {
        auto* world = screen.World();
        auto* controller = world ? world->GetMapCameraController() : nullptr;
        auto* camera = controller ? controller->RealCamera() : nullptr;
        // A missing world or controller leads here as well. The single entry makes a comparison
        // with an empty list fail, so a map without a camera cannot pass as one whose pins all
        // stand right.
        if (!camera) return {"no map camera"};
        auto point = [](float x, float y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
        std::vector<std::string> away;
        for (const auto& [id, entry] : screen.PinContainers()) {
            auto* container = entry.Get();
            // Hidden containers are passed over, as only what the player sees has to be in place.
            if (!container || !container->GetGameObject().ActiveInHierarchy()) continue;
            auto* bind = container->_bindTo.Get();
            auto* target = bind ? bind->BindTo() : nullptr;
            // Where the shown pin is drawn and touched.
            auto* pin = container->FindPin(container->ActivePin());
            auto* content = pin ? pin->_content.Get() : nullptr;
            // Measures the active pin's content when there is one and falls back to the
            // container's own rectangle otherwise.
            const auto at = Platform::RectTransformUtility::PixelCenter(content ? *content : *container->GetComponent<Platform::RectTransform>());
            // There is no pair of positions to compare in this case, so it gets an entry of its
            // own and the loop goes on with the next container.
            if (!target || !at) {
                away.push_back(id + " bound to nothing or off the canvas");
                continue;
            }
            // The camera turns the object's position plus the binding's offset into screen pixels,
            // the space the pin's centre is in. A difference of 1 pixel each way passes, 1.5 is
            // reported.
            const auto seen = camera->WorldToScreenPoint(target->GetTransform().Position() + bind->Offset());
            if (std::fabs(seen.x - at->x) > 1.0f || std::fabs(seen.y - at->y) > 1.0f)
                away.push_back(id + " at " + point(at->x, at->y) + ", its object at " + point(seen.x, seen.y));
        }
        return away;
    }

    Server::LocalServer _server{TestSupport::GameContentServerOptions(_folder)};
    // Made together with the fixture, so the lines of the whole start are in it. Tests count
    // messages here to learn what the game did when no object shows it.
    Platform::ConsoleCapture _console;
    std::shared_ptr<RecordingExtension> _startupLog = std::make_shared<RecordingExtension>();
};

TEST_F(CompositionTest, StartsEveryServiceInOrderThenHandsOverToTheGame) {
    // Uses StartAndRun and not Launch, because the test looks at the host's run itself and at the
    // order of its steps as well as at the controller.
    StartAndRun();
    const auto* run = Game::Bootstrap::HostRun();
    ASSERT_TRUE(run->IsCompletedSuccessfully()) << Platform::FullText(run->Exception());

    // Configure steps of every layer, highest first, then the run steps: the SDK layer's two
    // modules each configure, then each run.
    std::vector<std::string> expected = {"Core/Main/Dev Console", "Environment/Main/Storage Service",
                                         "CommonServiceModules/Main/Zentrik", "CommonServiceModules/Main/WenVibrations",
                                         "CommonServiceModules/Main/Zentrik", "CommonServiceModules/Main/WenVibrations"};
    // Appends behind what is already in the list, so the calls below have to stand in the order in
    // which the host executes the steps.
    auto add = [&](const std::string& prefix, const std::vector<std::string>& names) {
        auto steps = Prefixed(prefix, names);
        expected.insert(expected.end(), steps.begin(), steps.end());
    };
    // The common layer's configure pass, its Main queue before its Backward queue. The run pass
    // further down has the same shape, so a service with both kinds of step, DateTimeService for
    // one, stands in the list twice.
    add("CommonServices/Main/", {"Wendax", "RemoteConfig", "DateTimeService", "LocalizationService", "AdsService",
                                 "AppReviewService", "AddressableService", "GameSocialService", "GalvoraServicesClient",
                                 "GameVersionService", "Dev Console"});
    add("CommonServices/Backward/", {"AppReviewService", "LocalizationService", "HapticService", "AdsService",
                                     "AudioService", "AlertsService", "UserInputService"});
    // The two passes need not name the same services: CloudSaveService stands only in the run
    // pass, AudioService and AlertsService only in the configure pass.
    add("CommonServices/Main/", {"Wendax", "AppSplash.ShowSupportButton", "TargetFrameRate", "DateTimeService",
                                 "LocalizationService", "LocalNotificationsService", "AdsService", "AppReviewService",
                                 "AddressableService", "GameSocialService", "GalvoraServicesClient", "CloudSaveService",
                                 "GameVersionService", "Dev Console", "Bootstrap.OnAppInitializeAsync"});
    add("CommonServices/Backward/", {"AppReviewService", "LocalizationService", "HapticService", "UserInputService", "Wendax"});
    // Compares the whole lists. A step that is added, dropped or moved fails here and has to be
    // entered above at its place.
    EXPECT_EQ(ExecutedSteps(_console.Messages()), expected);

    // The hand-over ran inside the host's run, and the splash went only after it.
    auto* manager = Game::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsLaunched());
    EXPECT_NE(manager->GetLocalizationServiceHandler(), nullptr);
    EXPECT_TRUE(Game::AppSplash::IsSupportButtonRequested());
    // The messages are joined into one text so that their order can be read from offsets: the
    // smaller offset is the earlier line.
    std::string log;
    for (const auto& message : _console.Messages()) log += message + "\n";
    const auto begin = log.find("GameManager Begin Init."), completed = log.find("GameManager Init Completed.");
    const auto backward = log.find("== Execute action Wendax.WendaxModule.PostRun"), hide = log.find("== Hide splash");
    ASSERT_NE(completed, std::string::npos);
    // A missing begin line fails here too, because find then gives npos, the largest value, which
    // is not less than the other offset.
    EXPECT_LT(begin, completed);
    {
        // The launch's lines reach the start-up logger between the two lines, in the launch's order.
        const auto& logged = _startupLog->Messages;
        // The two marks bound the part of the log to compare: first + 1 leaves the begin line out,
        // and last, as the end of a range, leaves the completed line out.
        const auto first = std::find(logged.begin(), logged.end(), "GameManager Begin Init.");
        const auto last = std::find(logged.begin(), logged.end(), "GameManager Init Completed.");
        ASSERT_NE(first, logged.end());
        ASSERT_NE(last, logged.end());
        // Needed before the range is built: with the marks in the wrong order, first + 1 to last
        // would not be a valid range.
        ASSERT_LT(first, last);
        // The list is exact, so a launch step that writes a line of its own has to be added here
        // at the place where it runs.
        EXPECT_EQ(std::vector<std::string>(first + 1, last), (std::vector<std::string>{
                             " - App launch pre-actions", " - Init TimeManager", " - Game init pre-actions",
                             " - Setup game save", " - Create HUD", " - Init ConditionsHelper", " - Init RedecorLibrary",
                             " - Init RecycleLibrary", " - Init StuffLibrary", " - Init RenovationUISettings",
                             " - Init RedecorFeedbacks", " - Init GlobalMissionsHandler", " - Init ProgressController",
                             " - Init GameEventsController", " - Init RecyclingController", " - Init EnergyController",
                             " - Init MapObjectsController", " - Init StoreOffersHandler", " - Init HouseOffersController",
                             " - Init NarrativeController", " - Init ProductsUnlockHandler", " - Init BundlesLibrary",
                             " - Init RedecorController", " - Register handlers", " - Init inventory",
                             " - Init LiveOpsManager", " > Load game scene", " < Load game scene",
                             " - Invoke DeferredBehaviour events.", " - App launch post-actions"}));
        EXPECT_NE(manager->HudManager(), nullptr) << "the HUD is made from the scene's template";
    }
    // The controller is finished before the run pass's last Backward step. If that line were
    // missing, its offset would be npos and this comparison would pass, but the one with the
    // splash below would fail.
    EXPECT_LT(completed, backward);
    // Checked on its own because npos is larger than any offset and would count as later in the
    // comparison that follows.
    ASSERT_NE(hide, std::string::npos);
    EXPECT_LT(backward, hide);
    EXPECT_NE(log.find("= AppHost Running Complete"), std::string::npos);
    // The splash fades out on its own once hidden.
    Advance(1000);
    EXPECT_EQ(Platform::SceneManager::FindFirstObjectByType<Game::AppSplash>(), nullptr) << "the splash is still up";

    // The SDK's game block reached the hub, and the player's record is on disk.
    auto* settings = Game::GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // These are the values that WriteRemoteDocument put into the game block, 9 from the nested
    // JSON text and 4 beside it, so both ways into the hub are covered.
    EXPECT_EQ(settings->ShowRateAppAfterLevel(), 9);
    EXPECT_EQ(settings->ShowInterstitialsAfterLevel(), 4);
    EXPECT_TRUE(settings->UseDeferredInterstitials());
    // Saves are written by a worker. Waiting for it makes the check for the file depend on the
    // write and not on timing.
    Vornis::Storage::SaveWorker::Instance().WaitForAll();
    EXPECT_TRUE(std::filesystem::exists(_folder / "gamesave.json"));
    ASSERT_NE(Game::GameSaveData::Instance(), nullptr);
    EXPECT_GT(Game::GameSaveData::Instance()->GetGems(), 0);
    EXPECT_FALSE(NativeSdk::Instance().Calls("trackApplicationLoaded").empty());

}

}  // namespace

namespace {

TEST_F(CompositionTest, TheShippedTemplatesLetARewardCellShowEachResourcesPicture) {
    ASSERT_NE(Launch(), nullptr);
    auto* templates = Game::PrefabTemplates::Instance();
    ASSERT_NE(templates, nullptr) << "the game layer loads the shipped templates";
    ASSERT_NE(templates->FindTemplate("StuffHint"), nullptr);
    EXPECT_FALSE(templates->FindTemplate("StuffHint")->ActiveSelf()) << "templates stay hidden";
    const struct {
        Game::EntityType type;
        const char* id;
        std::int32_t amount;
        // Null where the sprite's name is not fixed by the test; such a case only has to show some
        // sprite.
        const char* picture;
    } cases[] = {
        {Game::EntityType::Resource, "Keys", 1, "keys_big_0"},
        {Game::EntityType::Resource, "Gems", 250, nullptr},
        {Game::EntityType::Resource, "Bucks", 5000, nullptr},
    };
    // The three cases share one launched game, and each builds its own cell and destroys it again,
    // so a child counted in one case cannot come from another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto& root = Platform::GameObject::Create("cell");
        root.AddComponent<Platform::RectTransform>().SetSizeDelta({100.0f, 100.0f});
        // A cell put together by hand from the three parts that Initialize fills: the view that
        // receives the picture, the icon and the amount.
        auto& cell = root.AddComponent<Game::RewardItem>();
        auto& view = root.CreateChild("view").AddComponent<Platform::RectTransform>();
        cell._view = &view;
        cell._icon = &root.CreateChild("icon").AddComponent<Platform::Image>();
        cell._amount = &root.CreateChild("amount").AddComponent<Platform::Text>();
        // The message may have been logged during the launch, so the count is taken before and
        // compared after; only a new one fails the case.
        const auto before = _console.Count("No template object is named");
        cell.Initialize(*Game::EntitiesHelper::GetEntity(Game::RewardSettings::Create(c.type, c.id, c.amount)), -1);
        EXPECT_EQ(_console.Count("No template object is named"), before);
        // Initialize has to put one object into the view and no more. The checks below read that
        // child.
        ASSERT_EQ(view.GetGameObject().ChildCount(), 1u);
        auto& shown = view.GetGameObject().GetChild(0);
        EXPECT_TRUE(shown.ActiveSelf());
        auto* image = shown.GetComponent<Platform::Image>();
        ASSERT_NE(image, nullptr);
        if (c.picture) {
            EXPECT_EQ(image->SpriteName(), c.picture);
        }
        EXPECT_FALSE(image->SpriteName().empty());
        EXPECT_EQ(shown.GetComponent<Platform::RectTransform>()->AnchorMax(), (Platform::Vector2{1.0f, 1.0f})) << "stretched over its cell";
        // Destroyed at once, so the next case starts without this cell.
        Platform::GameObject::DestroyImmediate(&root);
    }
}

TEST_F(CompositionTest, ADevelopmentHubBringsUpTheGamesConsoleWithTheLogPageFirstAndTheMeterAndCountersOnItsOverlay) {
    auto text = Platform::Resources::LoadText("GameSettings");
    ASSERT_TRUE(text);
    // Takes the shipped settings whole, changes one value and registers the text under the same
    // name, so the start below reads a development hub that is otherwise as shipped.
    auto document = Platform::JsonText::Parse(*text);
    document["BuildConfiguration"] = 2;
    Platform::Resources::RegisterText("GameSettings", Platform::JsonText::Write(document));
    // The destructor runs however the test is left, a failed ASSERT included, so a later test
    // reads the shipped settings again.
    struct Restore {
        ~Restore() { Platform::Resources::Unregister("GameSettings"); }
    } restore;
    StartAndRun();
    const auto* run = Game::Bootstrap::HostRun();
    ASSERT_TRUE(run->IsCompletedSuccessfully()) << Platform::FullText(run->Exception());
    // Shows that the changed text was the one read. Without it a failure further down could not be
    // told from a console that is missing for another reason.
    ASSERT_TRUE(Game::GameSettings::Instance()->IsDevelopmentBuild());
    // Asked for by its interface and cast to the game's own console. Null means either that there
    // is no such service or that another class stands behind it.
    auto console = std::dynamic_pointer_cast<Wendax::AppDevConsole>(
        Vornis::Ioc::ServiceProviderExtensions::GetService<Vornis::DevConsole::IDevConsole>(Vornis::AppHost::ServiceContainer()));
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->IsInitialized());
    EXPECT_FALSE(console->IsOpen());
    ASSERT_NE(console->Dashboard(), nullptr);
    const auto& pages = console->Dashboard()->Pages();
    // The log, General, Misc and an untitled page with the system information, in this order; the
    // checks below go by index and depend on the count.
    ASSERT_EQ(pages.size(), 4u);
    auto* log = dynamic_cast<Vornis::DevConsole::EngineLog::EngineLogConsolePage*>(pages[0]);
    ASSERT_NE(log, nullptr) << "the log page stands first";
    EXPECT_TRUE(log->Initialized());
    EXPECT_TRUE(log->ShowErrors());
    EXPECT_FALSE(log->ShowWarnings());
    EXPECT_EQ(pages[1]->Title(), "General");
    EXPECT_EQ(console->Dashboard()->SelectedPageIndex(), 1) << "\"General\" is shown first";
    ASSERT_EQ(pages[1]->Widgets().size(), 7u) << "general, resources, gameplay, events, packs, voting, energy";
    EXPECT_NE(dynamic_cast<Wendax::GameplayConsoleWindow*>(pages[1]->Widgets()[2]), nullptr);
    EXPECT_NE(dynamic_cast<Wendax::GameEventConsoleWindow*>(pages[1]->Widgets()[3]), nullptr);
    EXPECT_EQ(pages[2]->Title(), "Misc");
    ASSERT_EQ(pages[2]->Widgets().size(), 6u);
    // The windows are checked by index, so their order counts as well as their presence.
    const auto& misc = pages[2]->Widgets();
    EXPECT_NE(dynamic_cast<Wendax::SavesConsoleWindow*>(misc[0]), nullptr) << "the saves window stands first";
    EXPECT_NE(dynamic_cast<Wendax::Timing::DateTimeConsoleWindow*>(misc[1]), nullptr);
    EXPECT_NE(dynamic_cast<Wendax::Assets::AddressableConsoleWindow*>(misc[2]), nullptr);
    EXPECT_NE(dynamic_cast<Wendax::BackendClientConsoleWindow*>(misc[3]), nullptr);
    EXPECT_NE(dynamic_cast<Wendax::CloudSavesConsoleWindow*>(misc[4]), nullptr);
    EXPECT_NE(dynamic_cast<Wendax::DevConsole::GraphicsConsoleWindow*>(misc[5]), nullptr) << "the graphics window last";
    EXPECT_EQ(pages[3]->Title(), "");
    ASSERT_EQ(pages[3]->Widgets().size(), 1u);
    auto* info = dynamic_cast<Vornis::DevConsole::UI::SystemInfoWindow*>(pages[3]->Widgets()[0]);
    ASSERT_NE(info, nullptr);
    std::vector<std::string> project;
    // Only the names are compared, since the values change from build to build.
    for (const auto& record : info->GetSection("Project")->Records()) project.push_back(record->Name());
    EXPECT_EQ(project, (std::vector<std::string>{"Version", "App id", "Engine version", "Zentrik version", "Commit id"}));

    ASSERT_NE(console->Overlay(), nullptr);
    auto& overlay = console->Overlay()->GetGameObject();
    auto* meter = overlay.GetComponentInChildren<Vornis::DevConsole::FpsMeterOverlay>(true);
    ASSERT_NE(meter, nullptr) << "the frame-rate meter is on the overlay";
    EXPECT_TRUE(meter->Initialized());
    auto* counters = overlay.GetComponentInChildren<Vornis::DevConsole::EngineLog::EngineLogOverlay>(true);
    ASSERT_NE(counters, nullptr) << "the log's counters are on the overlay";
    // The page and the overlay have to share one counter object; with two of them the numbers over
    // the game could differ from those on the page.
    EXPECT_EQ(counters, log->Overlay());
    ASSERT_EQ(console->Triggers().size(), 3u) << "the hot key, the overlay button and the three-finger trigger";
    // The triggers are told apart by their place in the list, which the count of three above makes
    // valid; back is therefore the third.
    auto* hotKey = dynamic_cast<Vornis::DevConsole::HotKeyTrigger*>(console->Triggers()[0].get());
    ASSERT_NE(hotKey, nullptr);
    EXPECT_EQ(hotKey->KeyCode(), Platform::KeyCode::D);
    EXPECT_EQ(hotKey->Modifiers(), Vornis::DevConsole::KeyModifiers::Ctrl);
    auto* button = dynamic_cast<Vornis::DevConsole::OverlayButtonTrigger*>(console->Triggers()[1].get());
    ASSERT_NE(button, nullptr);
    // The anchor (1, 0) is the lower right corner, so the offset puts the button 100 units to the
    // left of it and 300 units above it.
    EXPECT_EQ(button->DefaultPosition(), Platform::Vector2(-100.0f, 300.0f));
    EXPECT_EQ(button->DefaultAnchor(), Platform::Vector2(1.0f, 0.0f));
    EXPECT_NE(dynamic_cast<Vornis::DevConsole::CompleteStageTrigger*>(console->Triggers().back().get()), nullptr)
        << "the three fingers complete the stage";

    // The HUD's stage buttons come from their content document, all four in place.
    auto* hud = Game::GameHudManager::Instance();
    ASSERT_NE(hud, nullptr);
    // The true lets the search find inactive objects. The controls are inactive at this point, as
    // the check below shows, and would otherwise not be found.
    auto* controls = hud->GetGameObject().GetComponentInChildren<Wendax::DebugControls>(true);
    ASSERT_NE(controls, nullptr);
    EXPECT_FALSE(controls->GetGameObject().ActiveSelf()) << "hidden until the gameplay window shows it";
    // A field that still pointed at the content's template would not be null either, hence the
    // second check: each button has to lie under this HUD's controls.
    for (auto* field : {&controls->_completeStage, &controls->_v1, &controls->_v2, &controls->_v3}) {
        ASSERT_NE(field->Get(), nullptr);
        EXPECT_TRUE(field->Get()->GetGameObject().IsChildOf(controls->GetGameObject())) << "the HUD's own copy";
    }
}

/// The development hub's console, once the game has launched; null (the failure reported) when not.
class DevelopmentCompositionTest : public CompositionTest {
protected:
    void SetUp() override {
        // The base writes its own documents first. The changed settings only have to be registered
        // before the test launches the game, and SetUp ends before that.
        CompositionTest::SetUp();
        auto document = Platform::JsonText::Parse(Platform::Resources::LoadText("GameSettings").value());
        document["BuildConfiguration"] = 2;
        Platform::Resources::RegisterText("GameSettings", Platform::JsonText::Write(document));
    }
    void TearDown() override {
        // A test of this fixture asks the game to quit, and that request is kept outside the
        // game's objects. It is reset here together with the settings, so neither reaches the next
        // test.
        Platform::QuitRequest::Reset();
        Platform::Resources::Unregister("GameSettings");
        CompositionTest::TearDown();
    }
    template <class W>
    W* MiscWindow() {
        auto console = std::dynamic_pointer_cast<Wendax::AppDevConsole>(
            Vornis::Ioc::ServiceProviderExtensions::GetService<Vornis::DevConsole::IDevConsole>(Vornis::AppHost::ServiceContainer()));
        // Null has several causes here: no console service, a console without its dashboard, or no
        // window of that class on the page. Callers stop on null in each case.
        if (!console || !console->Dashboard()) return nullptr;
        // Only the page with the Misc title is searched, and the first window of the asked class
        // is returned.
        for (auto* page : console->Dashboard()->Pages())
            if (page->Title() == Wendax::AppDevConsole::MiscPageTitle)
                for (auto* widget : page->Widgets())
                    if (auto* window = dynamic_cast<W*>(widget)) return window;
        return nullptr;
    }
};

// A shipped test save loaded from the console replaces the save file, marked as changed by hand
// and with cloud saving off, and the game quits; the next start reads it.
TEST_F(DevelopmentCompositionTest, AShippedTestSaveLoadedFromTheConsolePlaysAtTheNextStart) {
    ASSERT_NE(nullptr, Launch());
    auto* window = MiscWindow<Wendax::SavesConsoleWindow>();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Wendax::WenGameSaveData::DataProvider());
    // Taken so that the running record can be moved to a value of its own: before + 100 cannot be
    // mistaken for the 4 that the test save holds.
    const auto before = Game::GameSaveData::Instance()->CompletedLevelsCount;
    // Replaces the save file at once and asks for a quit; the running game goes on in this test,
    // which is what makes the checks below possible.
    window->LoadSave("Saves/Main/fourth_level_done");
    EXPECT_TRUE(Platform::QuitRequest::IsQuitRequested());
    EXPECT_FALSE(Galvora::CloudSaveService::Instance().Enabled());
    // What pause and quit do: the running game's record no longer reaches the storage service.
    Game::GameSaveData::Instance()->CompletedLevelsCount = before + 100;
    // SaveAll passes on what the storage service still holds and Flush brings the worker's writes
    // to an end. If the running record still reached the file, the read below would find before +
    // 100 levels and not 4.
    Vornis::Storage::StorageService::Instance().SaveAll();
    Vornis::Storage::SaveWorker::Instance().Flush();

    // A second provider reads the file from disk as the next start does, apart from the record
    // that the running game holds in memory.
    auto next = Game::GameSaveData::CreateDataProvider();
    next->LoadOrCreate();
    const auto& record = *next->Data();
    EXPECT_EQ(4, record.CompletedLevelsCount) << "the test save, not the running game's record";
    EXPECT_FALSE(record.IsCloudSaveActivated);
    EXPECT_FALSE(record.IsCloudSaveFirstSyncRequired);
    // This mark and the two cleared flags above describe a save put in by hand: cloud saving is
    // off, no first sync is due, and the change is recorded as manual.
    EXPECT_TRUE(record.IsCloudSaveChangedManually);
}

// The cloud save window in the running game: a new player's first sync switched the service off,
// so no manual operation may run although the account is connected; switched on from the window,
// the operations the service allows become available.
TEST_F(DevelopmentCompositionTest, TheCloudSaveWindowShowsTheRunningServiceAndSwitchesIt) {
    ASSERT_NE(nullptr, Launch());
    auto* save = Game::GameSaveData::Instance();
    ASSERT_NE(nullptr, save);
    // The first sync is what switches the service off for a new player, so it has to be over
    // before the window and the service are compared.
    ASSERT_TRUE(WaitForTheFirstSync(*save));
    auto* window = MiscWindow<Wendax::CloudSavesConsoleWindow>();
    ASSERT_NE(nullptr, window);
    auto& cloud = Galvora::CloudSaveService::Instance();
    ASSERT_FALSE(cloud.Enabled());
    EXPECT_EQ("N/A", window->ConnectedText().Text());

    window->OnConsoleOpening();
    EXPECT_EQ("True", window->ConnectedText().Text());
    EXPECT_FALSE(window->ServiceToggle().Value());
    EXPECT_FALSE(window->SyncButton().Interactable());
    EXPECT_FALSE(window->UploadButton().Interactable());
    EXPECT_FALSE(window->DeleteButton().Interactable()) << "off: nothing by hand, connected or not";

    Platform::PointerEventData click;  // the switch as the tester clicks it
    // Default event data is enough for the toggle. The call takes the same way as a click that the
    // event system delivers.
    window->ServiceToggle().OnPointerClick(click);
    EXPECT_TRUE(cloud.Enabled());
    EXPECT_TRUE(window->DeleteButton().Interactable());
    // Whether a sync may run depends on the service's own state, so the button and the text are
    // compared with its answer and not with a fixed value.
    EXPECT_EQ(cloud.CanSync(), window->SyncButton().Interactable());
    EXPECT_EQ(cloud.CanSync() ? "True" : "False", window->CanSyncText().Text());
    window->OnConsoleClosed();
    // An open window refreshes itself, and closing has to end that, or it would go on working
    // behind a closed console.
    EXPECT_FALSE(window->IsRefreshing());
}

// "Simulate reloading cloud save": the splash shows, the game layer is torn down, the save file is
// read back and the layer is built again as after a cloud-save download; the splash then hides.
TEST_F(DevelopmentCompositionTest, TheSimulatedCloudSaveReloadRebuildsTheGameUnderTheSplash) {
    auto* manager = Launch();
    ASSERT_NE(nullptr, manager);
    auto* window = MiscWindow<Wendax::SavesConsoleWindow>();
    ASSERT_NE(nullptr, window);
    // Asked for anew at each use: the HUD can be gone or replaced while the layer is rebuilt, and
    // a kept pointer would then refer to a destroyed object.
    const auto splash = [] {
        auto* hud = Game::GameHudManager::Instance();
        return hud ? hud->LoadingSplash() : nullptr;
    };
    ASSERT_NE(nullptr, splash());
    // Marks the record in memory. Finding the flag cleared after the reload tells that the game no
    // longer works with the marked values.
    Game::GameSaveData::Instance()->IsCloudSaveFirstSyncRequired = true;
    auto reload = window->ReloadSaveAsync();
    bool splashSeen = false, tornDown = false;
    for (int frame = 0; frame < 600 && !reload.IsCompleted(); ++frame) {
        // Both states last only for a part of the reload, so they are sampled in each frame and
        // kept once seen; a look after the end would miss them.
        splashSeen = splashSeen || (splash() && splash()->Visible());
        tornDown = tornDown || !manager->IsInited();
        // The HTTP client is drained within the loop, so that a request made by the rebuilt layer
        // does not keep the reload waiting on real time.
        Platform::Http::HttpClient::WaitIdle();
        Advance(100);
    }
    ASSERT_TRUE(reload.IsCompleted()) << "the reload did not end";
    EXPECT_FALSE(reload.IsFaulted()) << Platform::FullText(reload.Exception());
    EXPECT_TRUE(splashSeen);
    EXPECT_TRUE(tornDown);
    EXPECT_TRUE(manager->IsInited()) << "built again";
    ASSERT_NE(nullptr, splash());
    EXPECT_FALSE(splash()->Visible());
    EXPECT_FALSE(Game::GameSaveData::Instance()->IsCloudSaveFirstSyncRequired) << "the record read back, as after a download";
}

TEST_F(CompositionTest, WithoutAStartupLoggerTheGameStillLaunches) {
    // The same start as in StartAndRun but without the logger's settings provider and the engine
    // stages, so there is no start-up logger. The SDK is initialised directly in place of
    // StartSdk.
    Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    ZentrikSdk::ZentrikApp::init();
    Game::BootstrapScene::Load();
    for (int frame = 0; frame < 600 && !Done(); ++frame) {
        ASSERT_TRUE(NativeSdk::Instance().WaitIdle());
        Advance(100);
    }
    ASSERT_TRUE(Done());
    EXPECT_TRUE(Game::Bootstrap::HostRun()->IsCompletedSuccessfully());
    ASSERT_NE(Game::GameManager::Instance(), nullptr);
    EXPECT_TRUE(Game::GameManager::Instance()->IsLaunched());
    // The launch's lines belong to the logger. Without one they must not turn up in the console by
    // another way.
    EXPECT_EQ(_console.Count("GameManager Begin Init."), 0u);
}

}  // namespace

namespace {

/// The number of fields of an aggregate, so that a slot added to a links or handlers struct
/// without a row here fails.
struct AnyField {
    // Used only inside the requires expression of FieldCount, which is not evaluated, so the
    // conversion needs a declaration and no body.
    template <class T>
    operator T() const;  // NOLINT: converts to every field type, never called
};
// Tries to build T from one initialiser more than so far and calls itself while that compiles. For
// an aggregate of two fields one and two initialisers fit and three do not, so the recursion stops
// with two in the pack and returns 2. It all happens at compile time.
template <class T, class... Fields>
constexpr std::size_t FieldCount() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return FieldCount<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

// One row of the result: the slot's name with its group in front, such as GameFlowLinks.Map, and
// whether it held something after the launch.
struct Slot {
    std::string name;
    bool installed;
};

// Fits whatever converts to bool, such as function objects and pointers; an empty one counts as
// not installed.
template <class T>
bool Installed(const T& slot) {
    return static_cast<bool>(slot);
}

/// The slots no subsystem installs yet, each with the subsystem whose work builds it; a slot
/// leaves this table when that subsystem installs it.
const std::map<std::string, std::string>& NotYetInstalled() {
    // The table is empty, so at present the test demands each listed slot. A row turns the
    // expectation for its slot around: it then has to be not installed.
    static const std::map<std::string, std::string> rows = {};
    return rows;
}

TEST_F(CompositionTest, EveryLinkAndHandlerIsInstalledOrNamedWithTheSubsystemThatBuildsIt) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);

    std::vector<Slot> slots;
    std::map<std::string, std::size_t> declared;
    // Compares the number of fields with the number of rows given for the group and then adds the
    // rows to the common list. When a struct gets a new field, the two numbers differ and the
    // message names the group.
    auto group = [&](const std::string& name, std::size_t fields, std::vector<Slot> members) {
        declared[name] = fields;
        EXPECT_EQ(members.size(), fields) << name << ": every slot needs a row here";
        for (auto& member : members) slots.push_back({name + "." + member.name, member.installed});
    };

    const auto& flow = Game::GameFlowLinks::Current();
    group("GameFlowLinks", FieldCount<Game::GameFlowLinks::Subsystems>(),
          {{"Missions", Installed(flow.Missions)}, {"Tutorials", Installed(flow.Tutorials)},
           {"Actions", Installed(flow.Actions)}, {"Map", Installed(flow.Map)}, {"Result", Installed(flow.Result)},
           {"Store", Installed(flow.Store)}, {"Narrative", Installed(flow.Narrative)},
           {"Contests", Installed(flow.Contests)}});
    const auto& economy = Game::EconomyLinks::Current();
    group("EconomyLinks", FieldCount<Game::EconomyLinks::Subsystems>(),
          {{"Inventory", Installed(economy.Inventory)}, {"Catalogue", Installed(economy.Catalogue)},
           {"MapObjects", Installed(economy.MapObjects)}, {"Missions", Installed(economy.Missions)},
           {"Narrative", Installed(economy.Narrative)}, {"Recycling", Installed(economy.Recycling)},
           {"Store", Installed(economy.Store)}, {"Avatars", Installed(economy.Avatars)},
           {"LiveOps", Installed(economy.LiveOps)}, {"ViewSources", Installed(economy.ViewSources)}});
    // Links that are reached by single functions have no struct to count, so their number is
    // written by hand. A new one needs both its row and a higher number here.
    group("EconomyLinks.GameFlow", 1, {{"GameFlow", Game::EconomyLinks::GameFlow() != nullptr}});
    const auto& office = Game::OfficeLinks::Current();
    group("OfficeLinks", FieldCount<Game::OfficeLinks::Subsystems>(),
          {{"EventHouses", Installed(office.EventHouses)}, {"NotificationBadgeType", Installed(office.NotificationBadgeType)}});
    group("HouseEventLinks", 1, {{"Points", Game::HouseEventLinks::Points() != nullptr}});
    const auto& eventScreens = Game::GameEventsLinks::Current();
    group("GameEventsLinks", FieldCount<Game::GameEventsLinks>(),
          {{"OpenScreen", Installed(eventScreens.OpenScreen)}, {"OpenEventStore", Installed(eventScreens.OpenEventStore)}});
    const auto& catalogue = Game::CatalogueLinks::Current();
    group("CatalogueLinks", 3,
          {{"DecorationCategoryIcon", Installed(catalogue.DecorationCategoryIcon)},
           {"FurnitureCategory", Installed(catalogue.FurnitureCategory)},
           {"OpenPacksStore", Installed(catalogue.OpenPacksStore)}});
    group("DecorLinks", 2,
          {{"GameLayer", Game::DecorLinks::GameLayer() != nullptr},
           {"CatalogueViews", Game::DecorLinks::CatalogueViews() != nullptr}});
    // The handlers are taken from the running game after its launch, so the rows tell what the
    // composition root installed and not what a test set up.
    const auto& level = Game::Level::Handlers();
    group("LevelHandlers", FieldCount<Game::LevelHandlers>(),
          {{"IsRoomScreenshotMode", Installed(level.IsRoomScreenshotMode)},
           {"MissionIndexOfScene", Installed(level.MissionIndexOfScene)},
           {"MapHouseOfScene", Installed(level.MapHouseOfScene)},
           {"IsGameEventLevelScene", Installed(level.IsGameEventLevelScene)},
           {"SetActionsLocation", Installed(level.SetActionsLocation)},
           {"SetTutorialGameCamera", Installed(level.SetTutorialGameCamera)},
           {"HideAllTutorials", Installed(level.HideAllTutorials)},
           {"ForceCloseDecorationCatalogue", Installed(level.ForceCloseDecorationCatalogue)},
           {"HasCompletedContestEvent", Installed(level.HasCompletedContestEvent)},
           {"MarkContestTutorialDone", Installed(level.MarkContestTutorialDone)},
           {"RenovationTasksInfo", Installed(level.RenovationTasksInfo)},
           {"HouseRoomChunkState", Installed(level.HouseRoomChunkState)},
           {"InventorySummaries", Installed(level.InventorySummaries)},
           {"ContestAnalyticsEvent", Installed(level.ContestAnalyticsEvent)},
           {"BuildRoomDesign", Installed(level.BuildRoomDesign)},
           {"CopyLevelSaveDataToUserOffice", Installed(level.CopyLevelSaveDataToUserOffice)},
           {"SaveScreenshot", Installed(level.SaveScreenshot)},
           {"LoadScreenshot", Installed(level.LoadScreenshot)}});
    group("Level", 1, {{"GameFlow", Game::Level::HasGameFlow()}});
    const auto& levelUI = Game::LevelUI::InstalledHandlers();
    group("LevelUIHandlers", FieldCount<Game::LevelUIHandlers>(),
          {{"HideAllTutorials", Installed(levelUI.HideAllTutorials)},
           {"ShowTutorialShade", Installed(levelUI.ShowTutorialShade)},
           {"ShowClickTutorial", Installed(levelUI.ShowClickTutorial)},
           {"StartMission", Installed(levelUI.StartMission)},
           {"CreateLiveOpsTimer", Installed(levelUI.CreateLiveOpsTimer)}});
    const auto& timer = Game::LiveOpsLevelTimer::Handlers();
    group("LiveOpsLevelTimerHandlers", FieldCount<Game::LiveOpsLevelTimerHandlers>(),
          {{"ReturnToMap", Installed(timer.ReturnToMap)}, {"TimeSinceLevelStarted", Installed(timer.TimeSinceLevelStarted)}});
    const auto& hud = Game::GameHudManager::InstalledHandlers();
    group("HudHandlers", FieldCount<Game::HudHandlers>(),
          {{"OpenSettingsScreen", Installed(hud.OpenSettingsScreen)}, {"FreeAllEmojies", Installed(hud.FreeAllEmojies)}});
    // Three separate interfaces form this group; what they share is only that the level's input
    // asks them, so each has its own way of telling whether it is there.
    group("Input", 3,
          {{"TouchBlockers", Game::ITouchBlockers::Current() != nullptr},
           {"Sponge", Game::ISponge::Current() != nullptr},
           {"RoomScreenshotModeQuery", Game::HasRoomScreenshotModeQuery()}});
    group("DecorGameLayer", 1, {{"NotEnoughCashInHousePopupOpener", Game::DecorGameLayer::HasNotEnoughCashInHousePopupOpener()}});
    group("PacksStoreOpener", 1, {{"Opener", Game::PacksStoreOpener::Installed()}});
    group("Store", 1, {{"StoreProductsContainerBase.Maker", Game::StoreProductsContainerBase::HasMaker()}});
    group("StoreOffers", 3,
          {{"UIStoreBundleOfferButton.PopupOpener", Game::UIStoreBundleOfferButton::HasPopupOpener()},
           {"StoreScreenBundleOffer.PackFeedbackPopupOpener", Game::StoreScreenBundleOffer::HasPackFeedbackPopupOpener()},
           {"InboxPopup.EventScreenOpener", Game::InboxPopup::HasEventScreenOpener()}});
    group("UIKit", 3,
          {{"ChoosePanelItem.IconPreparer", Wendax::UI::ChoosePanelItem::HasIconPreparer()},
           {"StarsProgress.StarEffect", Wendax::UI::StarsProgress::HasStarEffect()},
           {"GoodJobHandler.ConfettiFeedback", Wendax::UI::GoodJobHandler::HasConfettiFeedback()}});
    group("RenovationMapScreen", 2,
          {{"HubExtension", Game::RenovationMapScreen::HasHubExtension()},
           {"WorldExtension", Game::RenovationMapScreen::HasWorldExtension()}});
    group("ResultScreenLinks", 1, {{"Contests", Game::ResultScreenLinks::Current() != nullptr}});
    group("BackendBaseClient", 1, {{"HttpRequestLayer", Galvora::BackendBaseClient::HasHttpRequestLayer()}});
    group("CloudSaveService", 1, {{"Client", Galvora::CloudSaveService::Instance().Client() != nullptr}});
    group("CloudSaveGameLinks", 1, {{"GameLayer", Game::CloudSaveGameLinks::GameLayer() != nullptr}});
    const auto& sdk = ZentrikSdk::ZTManager::Instance();
    group("ZTManager", 2, {{"AdsManager", sdk.HasAdsManager()}, {"ScreenLayer", sdk.HasScreenLayer()}});
    group("QorPromo", 1, {{"Init", ZentrikSdk::QorPromo::WasInitialized()}});
    const auto& sdkRoot = ZentrikSdk::UIManager::Links();
    group("UIManagerLinks", FieldCount<ZentrikSdk::UIManagerLinks>(),
          {{"FrameRateUpdate", Installed(sdkRoot.FrameRateUpdate)}, {"DebugServiceUpdate", Installed(sdkRoot.DebugServiceUpdate)},
           {"FrameRatePause", Installed(sdkRoot.FrameRatePause)}, {"DebugLogCallback", Installed(sdkRoot.DebugLogCallback)}});
    const auto& debugMenu = ZentrikSdk::ZentrikUI::DebugMenuLinks();
    group("ZentrikUIDebugMenuLinks", FieldCount<ZentrikSdk::ZentrikUIDebugMenuLinks>(),
          {{"StartVersionsDownload", Installed(debugMenu.StartVersionsDownload)},
           {"VersionCount", Installed(debugMenu.VersionCount)},
           {"ShowDebugMenuPopup", Installed(debugMenu.ShowDebugMenuPopup)},
           {"HideDebugMenuPopup", Installed(debugMenu.HideDebugMenuPopup)}});
    // The SDK's screen layer: its root before the first scene, its screen once the scene is there.
    ASSERT_NE(ZentrikSdk::UIManager::Instance(), nullptr);
    // Checked after the launch, because the screen belongs to a scene that has to be loaded, while
    // its root exists earlier.
    auto* sdkScreen = ZentrikSdk::ZentrikUI::getInstance();
    ASSERT_NE(sdkScreen, nullptr);
    EXPECT_EQ(sdkScreen->GetGameObject().Name(), "[ZentrikUI]");
    EXPECT_EQ(sdkScreen->GetComponent<Platform::Canvas>()->SortingOrder(), 2000);
    const auto& story = Game::NarrativeEnvironment::Current();
    group("NarrativeEnvironment", FieldCount<Game::NarrativeEnvironment>(),
          {{"Host", Installed(story.Host)}, {"Map", Installed(story.Map)}, {"MapObjects", Installed(story.MapObjects)},
           {"Missions", Installed(story.Missions)}, {"Save", Installed(story.Save)}, {"Scheduler", Installed(story.Scheduler)},
           {"StartMission", Installed(story.StartMission)}, {"LevelExists", Installed(story.LevelExists)},
           {"OpenDialogs", Installed(story.OpenDialogs)},
           {"PrepareProgressContainerForTutorial", Installed(story.PrepareProgressContainerForTutorial)},
           {"ShowProgressContainer", Installed(story.ShowProgressContainer)}, {"ShowCounter", Installed(story.ShowCounter)},
           {"SetRecyclingControlVisible", Installed(story.SetRecyclingControlVisible)},
           {"OpenEnergyTutorialPopup", Installed(story.OpenEnergyTutorialPopup)},
           {"OpenAdsInformationPopup", Installed(story.OpenAdsInformationPopup)},
           {"ShowEventScreen", Installed(story.ShowEventScreen)}, {"OpenBundleOfferScreen", Installed(story.OpenBundleOfferScreen)},
           {"OpenHouseWaitingOfferScreen", Installed(story.OpenHouseWaitingOfferScreen)},
           {"SubscribeContestsTutorial", Installed(story.SubscribeContestsTutorial)},
           {"ContestSlotPanel", Installed(story.ContestSlotPanel)}});
    const auto& renovation = Game::RenovationLinks::Current();
    group("RenovationLinks", FieldCount<Game::RenovationLinks>(),
          {{"Generators", Installed(renovation.Generators)}, {"HouseRoomDecoration", Installed(renovation.HouseRoomDecoration)},
           {"TrackCollectedRecyclingResources", Installed(renovation.TrackCollectedRecyclingResources)}});
    std::vector<Slot> features;
    // The steps are named by the controller's own constants, so a renamed step stays in line. The
    // group's count is the list's own size, therefore a new feature step has to be added to this
    // list by hand.
    for (const char* step : {Game::GameManager::RenovationUISettingsStep, Game::GameManager::GlobalMissionsHandlerStep,
                             Game::GameManager::GameEventsControllerStep, Game::GameManager::RecyclingControllerStep,
                             Game::GameManager::MapObjectsControllerStep, Game::GameManager::StoreOffersHandlerStep,
                             Game::GameManager::HouseOffersControllerStep, Game::GameManager::NarrativeControllerStep,
                             Game::GameManager::ProductsUnlockHandlerStep, Game::GameManager::LiveOpsManagerStep})
        features.push_back({step, manager->Features().IsBuilt(step)});
    group("GameFeatureRegistry", features.size(), features);

    // The Main scene's effect and emoji pools, from content, serve the game.
    auto* effects = Game::FXManager::Instance();
    ASSERT_NE(effects, nullptr);
    // The pool has to live in the same scene as the controller, so that both are there for the
    // same time.
    EXPECT_EQ(&effects->GetGameObject().GetScene(), &manager->GetGameObject().GetScene());
    // Num ends the enumeration, so the loop covers each effect type before it, a type added later
    // included.
    for (int type = 0; type < static_cast<int>(Game::FXType::Num); ++type)
        EXPECT_GT(effects->PoolSize(static_cast<Game::FXType>(type)), 0u) << "effect type " << type;
    auto* emojis = Platform::SceneManager::FindFirstObjectByType<Game::EmojiManager>();
    ASSERT_NE(emojis, nullptr);
    auto* emoji = emojis->GetGoodEmoji();
    ASSERT_NE(emoji, nullptr);
    EXPECT_TRUE(emoji->GetGameObject().ActiveSelf());
    ASSERT_NE(manager->HudManager(), nullptr);
    // An emoji was taken from the pool just above, so hiding the UI has something to free; with
    // none shown the check below would prove nothing.
    manager->HudManager()->HideAllUI();
    EXPECT_FALSE(emoji->GetGameObject().ActiveSelf()) << "hiding the UI frees the room's emoji";
    // The demonstration hand's overlay, from content, waits hidden with its six pictures.
    auto* hand = Game::HandForCreatives::Instance();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(6u, hand->hands.size());
    EXPECT_FALSE(hand->GetGameObject().ActiveSelf());
    // Enabling the hand picks its picture by type; the sprite's name shows that the right one of
    // the six was taken.
    Game::HandForCreatives::EnableHand(Game::HandType::RedNail2);
    ASSERT_NE(hand->CurrentHand(), nullptr);
    EXPECT_EQ("UI/Hands/hand_red_nail_2", hand->CurrentHand()->SpriteName());
    // The hand is put away again, so the rest of the test runs without it on the screen.
    Game::HandForCreatives::DisableHand();

    // Each slot is judged by the table: without a row it has to be installed, with one it must not
    // be. A row left behind after its subsystem was installed fails as well, which keeps the table
    // true.
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot.name);
        const auto row = NotYetInstalled().find(slot.name);
        if (row == NotYetInstalled().end())
            EXPECT_TRUE(slot.installed) << "not installed by the composition root";
        else
            EXPECT_FALSE(slot.installed) << "installed now: remove its row (" << row->second << ")";
    }
    // The opposite direction: a row whose name matches no slot, after a renaming for example,
    // would not be looked up by the loop above. It is found here.
    for (const auto& [name, subsystem] : NotYetInstalled())
        EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [&](const Slot& slot) { return slot.name == name; }))
            << "a row for a slot the game does not declare: " << name;
}

// A fresh player: once the game layer is up the service synchronises with the signed-in account,
// finds no cloud save and uploads the local one right after the sync.
// A new player on a fresh account: the first sync finds no cloud save and, this early in the
// game (the shipped threshold is level 1), switches cloud saving off without sending anything.
TEST_F(CompositionTest, TheFirstSyncOfANewPlayerFindsNoCloudSaveAndSwitchesCloudSavingOff) {
    ASSERT_NE(nullptr, Launch());
    auto& cloud = Galvora::CloudSaveService::Instance();
    EXPECT_TRUE(cloud.AutosyncEnabled()) << "switched on once the game layer is up";
    auto* save = Game::GameSaveData::Instance();
    ASSERT_NE(nullptr, save);
    // The service's state says nothing until this wait has ended, since the switch-off is a result
    // of the sync.
    EXPECT_TRUE(WaitForTheFirstSync(*save)) << "the first sync did not end";
    // A count of one also shows that the sync did not run a second time within this start.
    EXPECT_EQ(1u, _console.Count("Cloud save: no save in the cloud yet."));
    EXPECT_FALSE(cloud.Enabled());
    EXPECT_FALSE(save->IsCloudSaveActivated);
    // The server's journal holds the requests to the storage path. Only a PUT would be an upload,
    // so other requests to the same path may be there.
    const auto entries = _server.Journal().EntriesFor("/backend/v2/storage");
    EXPECT_EQ(0, std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.Method == "PUT"; }))
        << "nothing is uploaded";
}

// The SDK reports the frame rate every 20 s of play, and each content download, such as the
// background download of the running event's house bundle, from its start to its end.
TEST_F(CompositionTest, TheRunningGameReportsItsFrameRateAndItsContentDownloads) {
    ASSERT_NE(nullptr, Launch());
    // Collects the native calls whose first text is the event's name. It reads the list anew each
    // time, because the list grows while frames run.
    const auto events = [](const std::string& name) {
        std::vector<Platform::NativeSdk::NativeCall> found;
        for (auto& call : NativeSdk::Instance().Calls("trackEvent"))
            if (call.Text(0) == name) found.push_back(call);
        return found;
    };
    // The text at index 5 is the event's JSON, and its beginning names the bundle, so a download
    // of another bundle does not count for this one.
    const auto bundleEvent = [&](const std::string& name) {
        for (auto& call : events(name))
            if (call.Text(5).starts_with(R"({"target":"Event_1",)")) return true;
        return false;
    };
    // RunUntil allows 600 frames of 100 ms, 60 s of play, which is three times the 20 s after
    // which a report is due.
    EXPECT_TRUE(RunUntil([&] { return !events("fps").empty(); }));
    EXPECT_TRUE(RunUntil([&] { return bundleEvent("download_assets_completed"); }));
    // No wait is needed for the start event: it comes before the end of the same download, which
    // has been seen by now.
    EXPECT_TRUE(bundleEvent("download_assets_started"));
    EXPECT_TRUE(events("download_assets_failed").empty());
}

namespace {

/// The publisher's QA device: its SDK document carries "runtime.debug" 1.
class DebugDeviceCompositionTest : public CompositionTest {
protected:
    // Set in the constructor because the base's SetUp writes the document, and it reads the flag
    // at that moment.
    DebugDeviceCompositionTest() { _debugDevice = true; }
    /// Frames of a tenth of a second, the server's answers awaited between them, until `done`.
    bool RunServedUntil(const std::function<bool()>& done) {
        // Differs from RunUntil by draining the HTTP client in each frame. The debug menu's data
        // comes from the server, so without this the number of frames needed would depend on real
        // time.
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            Platform::Http::HttpClient::WaitIdle();
            if (!NativeSdk::Instance().WaitIdle()) return false;
            Advance(100);
        }
        return done();
    }
    /// A finger down and up at the button's middle, through the input and the event system.
    bool Touch(const Platform::Button& button) {
        // Aims at the rectangle's own middle and does not cut it to the screen as TouchButton
        // does, so the button has to have its centre in view.
        const auto at = Platform::RectTransformUtility::PixelCenter(*button.GetComponent<Platform::RectTransform>());
        if (!at) return false;
        Platform::InputScript touches;
        touches.Touch({{0, *at, Platform::TouchPhase::Began}}).Next().Touch({{0, *at, Platform::TouchPhase::Ended}}).Next().Touch({});
        touches.Play();
        return RunUntil([&] { return touches.Finished(); });
    }
};

// Tried as a tester would: three turns of the device a second apart open the SDK's debug menu
// over the game once the debug server's versions are there; its buttons answer touches.
TEST_F(DebugDeviceCompositionTest, TurningTheDeviceOpensTheDebugMenuWhoseButtonsAnswerTouches) {
    // Put on the server before the launch, so the versions are there when the SDK asks for them.
    // The list size and the number of cards below are counted against this document.
    _server.DebugConfigs().SetFixture(Platform::Resources::LoadText("sdk/debug-configs.json").value());
    ASSERT_NE(nullptr, Launch());
    // Shows that the flag written by the fixture arrived in the SDK's settings; the gyroscope
    // check after it depends on that.
    ASSERT_EQ(ZentrikSdk::RemoteConfigManager::Instance().Config.runtime.debug, 1);
    ASSERT_TRUE(Platform::Gyroscope::Device().Enabled()) << "a debug device takes the gyroscope";
    auto* ui = ZentrikSdk::ZentrikUI::getInstance();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->IsDebugMenuShown());

    bool turned = false;
    // The device starts flat, so three passes turn it, turn it back and turn it again. Each
    // attitude is held for 11 frames of 100 ms, 1.1 s, a little over the second between turns.
    for (int turn = 0; turn < 3; ++turn) {
        turned = !turned;
        Platform::Gyroscope::Device().SetAttitude(turned ? Platform::Quaternion(0.7f, 0.7f, 0, 0) : Platform::Quaternion());
        for (int frame = 0; frame < 11; ++frame) Advance(100);
    }
    const auto menuShown = [&] {
        // The search includes inactive objects, and the menu counts as shown only when it is
        // active with all its parents. One helper thus serves as the condition and as the lookup.
        auto* menu = ui->debugMenuPanel->GetComponentInChildren<ZentrikSdk::UIZentrikDebugMenu>(true);
        return menu && menu->GetGameObject().ActiveInHierarchy() ? menu : nullptr;
    };
    ASSERT_TRUE(RunServedUntil([&] { return menuShown() != nullptr; })) << "the menu did not open";
    auto* menu = menuShown();
    EXPECT_EQ(ZentrikSdk::DebugService::Instance().VersionList.size(), 3u);
    EXPECT_EQ(menu->configText->GetText(), "Config version: " + ZentrikSdk::Zentrik::BuildVersion());
    // The game asked the server itself for the versions; one request is the least, as the menu may
    // ask again.
    EXPECT_GE(_server.Journal().EntriesFor("/debug/configs/housemover").size(), 1u);

    // A touch on this button changes both its label and the service's flag, and the two are
    // checked together so that the label cannot drift from the state.
    ASSERT_TRUE(Touch(*menu->rewardedOffBtn));
    EXPECT_EQ(menu->rewardedOffBtn->GetGameObject().GetComponentInChildren<Platform::Text>()->GetText(), "Rewarded Off");
    EXPECT_TRUE(ZentrikSdk::DebugService::Instance().RewardedDisabled);

    ASSERT_TRUE(Touch(*menu->openConfigsBtn));
    ASSERT_EQ(menu->VersionCards().size(), 3u);
    // Index 1 is the second of three cards. The version in its title is the one that the server
    // has to hold for this device after the touch.
    auto* card = menu->VersionCards()[1].Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleText->GetText(), "1.0.1-qa");
    ASSERT_TRUE(Touch(*card->selectButton));
    // The selection goes to the server and back before the title changes, hence the wait that
    // drains the HTTP client. The current title is printed when it does not come.
    ASSERT_TRUE(RunServedUntil([&] { return menu->selectVersionTitleText->GetText() == "VERSION UPDATED"; }))
        << menu->selectVersionTitleText->GetText();
    EXPECT_EQ(_server.DebugConfigs().BoundVersion("housemover", "native-device-1"), "1.0.1-qa");
    // One request for new settings belongs to one selection; two would mean that the touch was
    // handled twice.
    EXPECT_EQ(NativeSdk::Instance().Calls("requestRemoteConfigUpdate").size(), 1u);
}

}  // namespace

// The tutorial level ends at its phone without a result screen: its completion reaches the
// shipped threshold (level 1) all the same, and cloud saving switches on.
TEST_F(CompositionTest, TheFirstLevelCompletedWithoutAResultScreenSwitchesCloudSavingOn) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    auto* save = Game::GameSaveData::Instance();
    ASSERT_NE(nullptr, save);
    // Has to end before the level is played: this sync switches cloud saving off, and one that
    // ended later could undo the switch-on that the test waits for.
    ASSERT_TRUE(WaitForTheFirstSync(*save)) << "the first sync did not end";
    ASSERT_FALSE(Galvora::CloudSaveService::Instance().Enabled()) << "off for a new player";
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    // Play is called directly, because the opening dialog has not been tapped through in this test
    // and still covers the map's button.
    ASSERT_TRUE(Game::RenovationMapScreen::Current()->Play());
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::Level::Current(); }));
    ASSERT_EQ(Game::Level::Current()->LevelSceneName(), "Level_Tutorial");
    // Ends the level by the way that shows no result screen, the one a level takes when it closes
    // by itself.
    Game::Level::Current()->CompleteLevelWithoutUI();
    // The message names the level at which the switch happened, so a threshold reached at another
    // level does not pass.
    ASSERT_TRUE(RunUntil([&] { return _console.Count("Cloud save: switching on after level 1.") > 0; }));
    EXPECT_EQ(nullptr, Game::ResultScreen::Current()) << "no result screen came";
}

TEST_F(CompositionTest, TheOpeningDialogIsTappedThroughThenThePlayButtonIsPressedThroughTheShadesHole) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    // The link hands out an interface. The overlay's parts are read from the class behind it, so a
    // null here also tells that another class was installed.
    auto* tutorials = dynamic_cast<Game::TutorialController*>(Game::GameFlowLinks::Tutorials());
    ASSERT_NE(tutorials, nullptr);
    // The casts bring parts of different classes to one pointer type for the list. A null stays
    // null through them, so a missing part is still noticed.
    for (const Platform::Component* part : {static_cast<const Platform::Component*>(tutorials->Shade()),
                                            static_cast<const Platform::Component*>(tutorials->Click()),
                                            static_cast<const Platform::Component*>(tutorials->Slide()),
                                            static_cast<const Platform::Component*>(tutorials->Rub()),
                                            static_cast<const Platform::Component*>(tutorials->TapAndHold()),
                                            static_cast<const Platform::Component*>(tutorials->Zoom())})
        EXPECT_NE(part, nullptr) << "every part of the overlay is in the main scene";
    EXPECT_TRUE(tutorials->Visible());
    EXPECT_NE(Platform::SceneManager::FindFirstObjectByType<Game::ShadedHint>(true), nullptr);

    const auto [speakers, taps] = TapThroughTheOpeningDialog();
    ASSERT_GT(taps, 0) << "the opening dialog did not close";
    // Three lines are spoken by two characters: the taps count the lines, while the list of
    // speakers gets a new entry only when the speaker changes.
    EXPECT_EQ(3, taps) << "a tap a line";
    ASSERT_EQ(2u, speakers.size());
    EXPECT_TRUE(speakers[0].starts_with("Sarah")) << speakers[0];
    EXPECT_TRUE(speakers[1].starts_with("Wai")) << speakers[1];
    ASSERT_TRUE(RunUntil([&] { return _console.Count("PlayButtonTutorial shown") > 0; })) << "the story went on to the play button";

    // The shade's hole stands over the hub's play button, the tapping hand on it.
    auto* shade = tutorials->Shade();
    ASSERT_TRUE(tutorials->ShadeIsActive());
    EXPECT_TRUE(tutorials->Click()->GetGameObject().ActiveInHierarchy()) << "the tapping hand";
    auto* play = Game::RenovationMapScreen::Current()->_playButton.Get();
    ASSERT_NE(play, nullptr);
    // Both centres are in display pixels, the unit of the touches and of BlockTouch. The drag used
    // further down starts at the shade's middle and ends 150 pixels to the right and up.
    const auto button = Platform::RectTransformUtility::PixelCenter(*play->GetComponent<Platform::RectTransform>());
    const auto middle = Platform::RectTransformUtility::PixelCenter(*shade->GetComponent<Platform::RectTransform>());
    ASSERT_TRUE(button && middle);
    EXPECT_FALSE(tutorials->BlockTouch(*button)) << "the hole lets the play button's touch through";
    const Platform::Vector2 from = *middle, to = *middle + Platform::Vector2(150, 150);
    // Both ends of the drag have to be on the shade and not in the hole, or the later check of the
    // blocked drag would test the wrong place.
    ASSERT_TRUE(tutorials->BlockTouch(from) && tutorials->BlockTouch(to)) << "the drag runs on the shade";

    // Drawn, the shade dims the screen around a clear hole over the button.
    auto* hole = shade->Image();
    ASSERT_NE(hole, nullptr);
    // Waits until the hole has its final size and the shade is nearly at its full strength. The
    // captures below then differ by the shade alone and not by its movement.
    ASSERT_TRUE(RunUntil([&] { return hole->RectLerp() >= 1.0f && hole->Alpha() > 0.69f; })) << "the shade's fade-in ends";
    // The frames are captured at half the screen's size each way, so a screen point is halved:
    // (200, 400) reads pixel (100, 200).
    const auto pixel = [](const Platform::Texture2D& frame, Platform::Vector2 at) {
        return frame.GetPixel(static_cast<int>(at.x * 0.5f), static_cast<int>(at.y * 0.5f));
    };
    const auto shaded = Platform::ScreenFrame::Capture(540, 960);
    // The same frame without the shade serves as the reference. No game frame runs between the two
    // captures, and the shade is switched on again at once because the touches below need it.
    hole->SetEnabled(false);
    const auto clear = Platform::ScreenFrame::Capture(540, 960);
    hole->SetEnabled(true);
    EXPECT_EQ(pixel(*shaded, *button), pixel(*clear, *button)) << "the hole leaves the play button as it is";
    const auto dimmed = pixel(*shaded, to), bright = pixel(*clear, to);
    // The three channels are added up, and the shaded point may have at most half the light of the
    // clear one: 240 against 480 passes, 250 against 480 fails.
    EXPECT_LE(2 * (int(dimmed.r) + dimmed.g + dimmed.b), int(bright.r) + bright.g + bright.b) << "the shade dims the rest";
    // Two black points would pass the comparison above with 0 against 0, so the two also have to
    // differ.
    EXPECT_NE(dimmed, bright);

    Platform::InputScript touches;
    // The tutorial takes UI touches only; the map's own input stays off while its step runs.
    EXPECT_TRUE(Game::InputsHelper::IsInputEnabled(Game::InputType::UI));
    EXPECT_FALSE(Game::InputsHelper::IsInputEnabled(Game::InputType::Map));
    // With the map's input on, a map drag on the shade leaves the camera; the same drag without
    // blockers moves it.
    Game::InputsHelper::SetInputsEnabled(Game::InputType::Map, true);
    auto* input = Game::RenovationMap::Instance()->UserInput();
    auto* camera = Game::RenovationMap::Instance()->GetMapCameraController();
    ASSERT_TRUE(input && camera);
    // Plays one drag over the shade and tells whether the camera's target has moved. The position
    // is read before the touches are queued and again after they are played, so other movement
    // within those frames would count too.
    const auto drag = [&] {
        const auto before = camera->TargetPosition();
        touches.Touch({{0, from, Platform::TouchPhase::Began}})
            .Next()
            .Touch({{0, to, Platform::TouchPhase::Moved}})
            .Next()
            .Touch({{0, to, Platform::TouchPhase::Ended}})
            .Next()
            .Touch({});
        touches.Play();
        EXPECT_TRUE(RunUntil([&] { return touches.Finished(); }));
        return camera->TargetPosition() != before;
    };
    // The blocked drag first: the free one glides on after its release.
    for (const bool blockers : {true, false}) {
        SCOPED_TRACE(blockers ? "blockers consulted" : "blockers ignored");
        // The map's input asks the blockers only while this is true; with false a drag on the
        // shade counts as a drag on the map.
        input->EnableTouchBlockers = blockers;
        // With blockers the drag must leave the camera where it is, without them it must move it,
        // so the expected value is the opposite of the flag.
        EXPECT_EQ(drag(), !blockers);
    }
    // Neither of the two drags may have been taken for a tap on the button, which would have
    // started the level already.
    EXPECT_EQ(_console.Count("the play button tapped"), 0u) << "a touch on the shade is no press";
    EXPECT_FALSE(manager->IsLevelRunning());

    // The play button's own touch passes through the hole: the tutorial ends and the level starts.
    touches.Touch({{0, *button, Platform::TouchPhase::Began}}).Next().Touch({{0, *button, Platform::TouchPhase::Ended}}).Next().Touch({});
    touches.Play();
    // The level's start is the proof that the touch passed through the hole and reached the button
    // below.
    EXPECT_TRUE(RunUntil([&] { return manager->IsLevelRunning(); })) << "the level started from the play button";
    EXPECT_EQ(_console.Count("PlayButtonTutorial: the play button tapped through the shade's hole"), 1u);
    EXPECT_TRUE(RunUntil([&] { return !tutorials->ShadeIsActive(); })) << "the shade goes";
}

/// The level HUD's task menu has one row per task of the running renovation stage, showing its
/// live count; a click on a row that can be worked on makes its task current.
void ExpectTheTaskMenuOfTheStage(Game::LevelUI& hud) {
    auto* stage = Platform::SceneManager::FindFirstObjectByType<Game::RenovationStage>();
    auto* menu = dynamic_cast<Game::RenovationTasksMenu*>(hud.RenovationTasks());
    ASSERT_NE(menu, nullptr) << "the renovation pieces are on the level canvas";
    ASSERT_NE(stage, nullptr);
    const auto& tasks = stage->RenovationTasks();
    // Rows and tasks stand in the same order, so row i is compared with task i; the equal sizes
    // make that index valid for both.
    ASSERT_EQ(menu->Rows().size(), tasks.size());
    // A stage without tasks has no menu to show, which is why visibility is compared with the list
    // and not just expected.
    EXPECT_EQ(menu->IsVisible(), !tasks.empty());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto& task = *tasks[i];
        auto* row = menu->Rows()[i];
        EXPECT_EQ(row->Task(), &task);
        // Refreshed by hand, so the text shows the counts of this moment and not those of the last
        // frame.
        row->Refresh();
        EXPECT_EQ(row->count->GetText(), std::to_string(task.Completed) + "/" + std::to_string(task.Total));
        // Such tasks cannot become current, so no click is tried on them. Their row and their
        // count have been checked by then.
        if (!task.IsPossibleToComplete || task.IsCompleted() || task.IsInactive) continue;
        // The click is raised on the button itself; the way of a real touch through the input is
        // not part of this check.
        row->button->OnClick().Raise();
        EXPECT_TRUE(task.IsCurrent()) << Game::RenovationTaskTypeInfo::Name(task.TaskType());
    }
}

TEST_F(CompositionTest, TheFirstMissionsPlayTheirLevelsWithTheirBackgroundsAndBoosters) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    struct Case {
        const char* scene;
        std::int32_t missionIndex;
        const char* background;
        Game::BoosterPermissions boosters;
        /// The stages the result screen shows (the level number's predefined reward between the
        /// level's bucks and the gift).
        std::vector<Game::ResultScreenStageType> stages;
    };
    using T = Game::ResultScreenStageType;
    // The cases run one after the other in the same game. Completing a level unlocks the next
    // mission, so they can be neither reordered nor run alone.
    for (const Case& c : {Case{"Level_Tutorial", 0, "08(Clone)", {.Hint = false, .Skip = false}, {T::CurrencyRewards, T::GiftRewards}},
                          Case{"Level_2", 1, "08(Clone)", {.Hint = false, .Skip = false}, {T::CurrencyRewards, T::GiftRewards}},
                          Case{"Level_3", 2, "06(Clone)", {.Hint = false, .Skip = true},
                               {T::CurrencyRewards, T::Reward, T::GiftRewards}}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
        EXPECT_EQ(Game::GameSaveData::Instance()->MissionsData.CompletedMissionsCount, c.missionIndex)
            << "each completion is saved, and its mission reward unlocked this mission";
        ASSERT_TRUE(Game::RenovationMapScreen::Current()->Play());
        ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::Level::Current(); }));
        auto* level = Game::Level::Current();
        EXPECT_EQ(level->LevelSceneName(), c.scene);
        // The level and its HUD number missions from zero: Level_2 has the index 1, the same
        // number as the missions completed before it.
        EXPECT_EQ(level->HudMissionIndex(), c.missionIndex);
        auto* camera = level->GetRoomCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_NE(camera->GetGameObject().Find(c.background), nullptr) << "the mission's background under the room camera";
        auto* hud = Platform::SceneManager::FindFirstObjectByType<Game::LevelUI>();
        ASSERT_NE(hud, nullptr);
        // Compares the hint and skip permissions together. Level_3 is the first of the three that
        // allows the skip.
        EXPECT_EQ(hud->Boosters(), c.boosters);
        // Updated first, so the hidden buttons are the result of this level's permissions. The
        // free buttons stay hidden in all three cases, with the skip permission as well.
        hud->UpdateBoosterButtons();
        for (auto* button : {hud->FreeHintButton(), hud->FreeSkipButton()}) {
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->GetGameObject().ActiveSelf());
        }
        // Touches in a level go to this object, so a level left over from the case before would
        // take the input of the new one.
        EXPECT_EQ(Game::IInputLevel::Current(), level) << "the level is its input's level";
        ExpectTheTaskMenuOfTheStage(*hud);
        auto* stage = Platform::SceneManager::FindFirstObjectByType<Game::RenovationStage>();
        ASSERT_NE(stage, nullptr);
        // ExpectTheTaskMenuOfTheStage also passes for a stage without tasks; this line keeps that
        // from being the reason here.
        EXPECT_FALSE(stage->RenovationTasks().empty()) << "the shipped rooms have their mission's tasks";
        // The room panels of the level canvas's renovation document; the stars bar is started.
        for (const auto* panel : {hud->DecorationControls(), hud->MoveControls(), hud->HouseRoomProgress()}) EXPECT_NE(panel, nullptr);
        auto* stars = dynamic_cast<Game::RoomStarsProgress*>(hud->RoomStarsProgress());
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->GetProgressItems().size(), 3u);

        // A trash box is done only once it has slid away: the completion is asked for again until
        // the stage's own completion has begun.
        ASSERT_TRUE(RunUntil([&] {
            // Three ways end the wait: the level's scene is gone, it accepted the completion, or
            // the result screen has come already. Asking a scene that is no longer there is
            // avoided by the first.
            auto* scene = Game::ILevelScene::Current();
            return !scene || scene->TryCompleteOnDemand() || Game::ResultScreen::Current();
        }));
        // Compares the stages in the order in which they were left and brings the map back, which
        // the next case waits for.
        EXPECT_EQ(LeaveTheResultScreenByTouches(), c.stages);
    }
}

}  // namespace

namespace {

TEST_F(CompositionTest, TheHudsEnergyCounterOpensTheEnergyStoreSceneOnceOffersAreDue) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->HudManager(), nullptr);
    auto* counter = manager->HudManager()->GetGameObject().GetComponentInChildren<Game::UIEnergyControl>(true);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->_button.Get(), nullptr);
    // Counts the open stores and does not just look for one, so a press that opened two would be
    // noticed.
    auto openStores = [] { return Platform::SceneManager::FindObjectsByType<Game::EnergyStoreScreen>().size(); };

    // A new player: the energy offers come later.
    counter->_button->Press();
    // Ten frames give a store opened by mistake time to appear before the check for none.
    RunFrames(10);
    EXPECT_EQ(openStores(), 0u);

    // The progress is written straight into the save in place of playing eight missions; the
    // counter's next press then opens the store.
    Game::GameSaveData::Instance()->MissionsData.CompletedMissionsCount = 8;
    counter->_button->Press();
    Game::EnergyStoreScreen* store = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // Looked up in each frame, because the store arrives with a scene of its own, and it is
        // taken only once it accepts input.
        store = Platform::SceneManager::FindFirstObjectByType<Game::EnergyStoreScreen>();
        return store && store->Interactable();
    })) << "the store's scene through the screen framework";
    EXPECT_EQ(openStores(), 1u);
    EXPECT_EQ(store->Bundles().size(), 3u);
    // The message names the place the store was opened from, and one message for two presses shows
    // that the first press opened nothing.
    EXPECT_EQ(_console.Count("Store: energy store (from hud_counter)."), 1u);
}

}  // namespace

namespace {

TEST_F(CompositionTest, AShortageWhileTheStoreCannotOpenShowsTheAlertsHintForASecondWithoutAShade) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    // The list of shown alerts is read from the class behind the interface, so the cast has to
    // succeed before anything else.
    auto* alerts = dynamic_cast<Wendax::CommonAlertsService*>(Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance());
    ASSERT_NE(alerts, nullptr);
    struct Case {
        Game::RedecorObjectPriceType type;
        const char* key;
    };
    for (const Case& c : {Case{Game::RedecorObjectPriceType::Money, "not_enough_bucks"},
                          Case{Game::RedecorObjectPriceType::Gems, "not_enough_money"}}) {
        SCOPED_TRACE(c.key);
        // The alert of the case before may still be up, so the count is compared with the one
        // taken here and the newest alert is read from the end.
        const auto before = alerts->ActiveAlerts().size();
        // The price of 1000000 is beyond what a new player holds, so the purchase is refused and
        // the shortage has to be told.
        EXPECT_FALSE(manager->DecorObjectsController().TryPurchaseRedecorObject("f1", {c.type, 1000000, 1}, "test"));
        ASSERT_EQ(alerts->ActiveAlerts().size(), before + 1);
        // A cast to a reference throws when the alert is of another class, which fails the test in
        // place of reading wrong options.
        const auto& options = dynamic_cast<Wendax::Alert&>(*alerts->ActiveAlerts().back()).Options();
        EXPECT_EQ(options.LocalizationKey, c.key);
        EXPECT_FLOAT_EQ(options.Duration, 1.0f);
        EXPECT_FALSE(options.ShowShade);
    }
}

}  // namespace

namespace {

// Finds the controller through the feature registry by the name of its build step. The result is
// null when the step has no feature or one of another type. After a rebuild of the game layer it
// has to be asked for again, since the old pointer belongs to the old build.
Game::MapObjectsController* RunningMap(Game::GameManager& manager) {
    auto* feature = manager.Features().Find(Game::GameManager::MapObjectsControllerStep);
    auto* map = dynamic_cast<Game::ControllerFeature<Game::MapObjectsController>*>(feature);
    return map ? map->Get() : nullptr;
}

// Saves that start failing in play (the device fills up) are told to the player once, by an
// alert over the game, which goes on.
TEST_F(CompositionTest, SavesThatStartFailingInPlayShowThePlayerOneAlert) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    auto* alerts = dynamic_cast<Wendax::CommonAlertsService*>(Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance());
    ASSERT_NE(alerts, nullptr);
    // Adds one for each shown alert with this message; the comparison's result counts as 0 or 1.
    // Other alerts may be on the screen at the same time and do not matter.
    const auto told = [&] {
        std::size_t count = 0;
        for (auto* alert : alerts->ActiveAlerts())
            count += dynamic_cast<Wendax::Alert&>(*alert).Options().Message == Game::Bootstrap::SavesFailingMessage;
        return count;
    };
    // ENOSPC is the system's error for a device without free space. It is set after the launch, so
    // the start's own saves have gone well and the failure begins in play.
    Vornis::Storage::DeviceFault::Set(_folder.string(), ENOSPC);
    // The alert has to be there after the first failing save and has to be the only one after the
    // second. The gems differ each time, 101 and then 102, so there is something new to write.
    for (int save = 1; save <= 2; ++save) {
        Game::GameSaveData::Instance()->SetGems(100 + save, "test");
        ASSERT_TRUE(Game::GameSaveData::SaveSafely(true));
        // The failure happens in the worker. The frame after this wait is the first in which the
        // game can show it to the player.
        Vornis::Storage::SaveWorker::Instance().WaitForAll();
        Advance(100);
        EXPECT_EQ(told(), 1u) << "after save " << save;
    }
    // The log follows the same rule as the alert: the change to memory only is told once, not at
    // each failing save.
    EXPECT_EQ(_console.Count("Saving failed; from now on the progress is kept in memory only"), 1u);
    EXPECT_TRUE(manager->IsInited());
}

TEST_F(CompositionTest, MapRewardsActOnTheSavedMapOfTheRunningBuildAndUnlockTheNextObjects) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    auto* save = Game::GameSaveData::Instance();
    auto* map = RunningMap(*manager);
    ASSERT_NE(map, nullptr);
    auto& data = save->MapData;
    // The same address means that the controller works on the save's own data; what it changes is
    // what the next save writes.
    EXPECT_EQ(&map->Data(), &data);
    EXPECT_TRUE(map->IsObjectCompleted("house_1")) << "the shipped map's office";
    EXPECT_EQ(map->GetObjectState("cell_1"), Game::MapObjectStateType::Unlocked);
    EXPECT_TRUE(Game::ProductsUnlockHandler::Instance().IsInitialized());
    // The level asks this handler which map house a scene belongs to. It is checked for being
    // installed first, as calling an empty function would throw.
    const auto& houseOf = Game::Level::Handlers().MapHouseOfScene;
    ASSERT_TRUE(houseOf);
    // The scene called office stands for the default building house_1, while a house's own scene
    // has the house's id and a mission level has no house at all.
    const auto office = houseOf("office");
    ASSERT_TRUE(office);
    EXPECT_EQ(office->HouseId, "house_1");
    EXPECT_TRUE(office->IsDefaultBuilding);
    EXPECT_EQ(houseOf("house_2")->HouseId, "house_2");
    EXPECT_FALSE(houseOf("house_2")->IsDefaultBuilding);
    EXPECT_FALSE(houseOf("Level_1")) << "a mission level is no house";

    using Game::EntityType;
    Game::RewardsHelper::GiveReward(Game::RewardSettings::Create(EntityType::MapObject, "cell_1", 1), "test");
    // The renovation is not applied at once. It waits in PendingCompletions until
    // SyncReconstructedObjects moves the cell to the completed objects, and only then do the next
    // objects appear in the save.
    Game::RewardsHelper::GiveReward(Game::RewardSettings::Create(EntityType::MapObjectRenovation, "cell_1", 1), "test");
    EXPECT_EQ(map->PendingCompletions(), (std::vector<std::string>{"cell_1"}));
    map->SyncReconstructedObjects();
    EXPECT_TRUE(data.CompletedObjects.Contains("cell_1"));
    EXPECT_TRUE(data.Objects.contains("cell_2")) << "the products' rules chain the map";
    EXPECT_TRUE(data.Objects.contains("simple_house_1"));
    ASSERT_TRUE(Game::GameSaveData::SaveSafely(true));
    // SaveSafely hands the record to the worker, so the file is read only after the worker has
    // finished.
    Vornis::Storage::SaveWorker::Instance().WaitForAll();
    std::ifstream file(_folder / "gamesave.json", std::ios::binary);
    // Reads the file as raw bytes and looks for the object's id in them, without going through the
    // game's own reader.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("simple_house_1"), std::string::npos) << "in the player's file";

    // A rebuild of the game layer (as a cloud save's) answers through its own controller.
    auto deinit = manager->DeinitAsync({});
    // The teardown takes frames, so it is driven by RunUntil. A reward given before it has ended
    // might still find the old controller.
    ASSERT_TRUE(RunUntil([&] { return deinit.IsCompleted(); }));
    EXPECT_FALSE(Game::ProductsUnlockHandler::Instance().IsInitialized());
    Game::RewardsHelper::GiveReward(Game::RewardSettings::Create(EntityType::MapObject, "house_2", 1), "test");
    // Between the two builds there is no controller to take the reward, so the map in the save
    // stays as it was.
    EXPECT_FALSE(data.Objects.contains("house_2")) << "no map between the builds";
    auto init = manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    // The pointer taken at the start belongs to the build that was torn down, so from here on the
    // controller is asked for anew.
    ASSERT_NE(RunningMap(*manager), nullptr);
    Game::RewardsHelper::GiveReward(Game::RewardSettings::Create(EntityType::MapObject, "house_2", 1), "test");
    // The same reward that had no effect between the builds works now, which shows that it goes to
    // the new controller.
    EXPECT_TRUE(RunningMap(*manager)->IsObjectUnlocked("house_2"));
}

/// The recycling controller of the running build, or null.
Game::RecyclingController* RunningRecycling(Game::GameManager& manager) {
    // Goes by the build step as RunningMap does. The result is null while the game layer is down,
    // which the rebuild test checks.
    auto* feature = manager.Features().Find(Game::GameManager::RecyclingControllerStep);
    auto* recycling = dynamic_cast<Game::ControllerFeature<Game::RecyclingController>*>(feature);
    return recycling ? recycling->Get() : nullptr;
}

TEST_F(CompositionTest, TheEconomysRecyclingIsTheRunningBuildsControllerAlsoAfterARebuild) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    auto* recycling = RunningRecycling(*manager);
    ASSERT_NE(recycling, nullptr);
    auto& data = Game::GameSaveData::Instance()->RecyclingData;
    // Same address, so the controller has no copy of its own and its orders are in the save
    // without a further step.
    EXPECT_EQ(&recycling->Data(), &data);
    EXPECT_EQ(data.RecyclingObjects.size(), 3u) << "the shipped objects, locked";
    // The link is one object that is used before, between and after the builds, while the
    // controller behind it changes.
    auto* link = Game::EconomyLinks::Recycling();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->IsRecyclingUnlocked());
    using State = Game::RecyclingObjectState;
    std::vector<std::pair<std::string, State>> heard;
    // Subscribed once, before the rebuild, and kept for the whole test. What it hears afterwards
    // shows that the link passes on the events of the new controller without a new subscription.
    auto listening = link->StateChanged().Subscribe([&](const std::string& id, State state) { heard.emplace_back(id, state); });

    using Game::EntityType;
    Game::RewardsHelper::GiveReward(Game::RewardSettings::Create(EntityType::RecyclingObject, "recycling_object_0", 1), "test");
    EXPECT_EQ(data.RecyclingObjects.at("recycling_object_0").State, State::Loading) << "the reward reached the running controller";
    // The same object through both ways, and not just an equal one, so the link cannot answer from
    // a copy.
    EXPECT_EQ(link->GetRecyclingObject("recycling_object_0"), recycling->GetRecyclingObject("recycling_object_0"));
    EXPECT_TRUE(link->IsRecyclingAvailable()) << "the tutorial order";
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, State>>{{"recycling_object_0", State::Loading}}));

    // A rebuild of the game layer (as a cloud save's): the link answers with the new controller
    // and its listeners hear it.
    auto deinit = manager->DeinitAsync({});
    ASSERT_TRUE(RunUntil([&] { return deinit.IsCompleted(); }));
    // The registry gives null and the link answers as if recycling were locked; callers of the
    // link need no check of their own for this time.
    EXPECT_EQ(RunningRecycling(*manager), nullptr);
    EXPECT_FALSE(link->IsRecyclingUnlocked()) << "no recycling between the builds";
    auto init = manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    auto* rebuilt = RunningRecycling(*manager);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(data.RecyclingObjects.at("recycling_object_0").State, State::Loading) << "the order stays";
    // Emptied so that only what is heard after the rebuild is compared below.
    heard.clear();
    Game::RewardsHelper::GiveReward(Game::RewardSettings::Create(EntityType::RecyclingObject, "recycling_object_1", 1), "test");
    EXPECT_EQ(link->GetRecyclingObject("recycling_object_1"), rebuilt->GetRecyclingObject("recycling_object_1"));
    // Two orders are loading: object 0 from before the rebuild, kept by the save, and object 1
    // from the reward just given.
    EXPECT_EQ(link->GetRecyclingObjectsCount(State::Loading), 2);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, State>>{{"recycling_object_1", State::Loading}}));
}

/// The active state view of that kind on the open recycling screen, else null.
template <class View>
View* ActiveRecyclingView() {
    // The screen may not be open yet, which counts as no view, so the function can be asked in
    // each frame of a wait.
    auto* screen = Game::RecyclingScreen::Current();
    if (!screen) return nullptr;
    // A view that slides in or out is passed over. A caller that waits for a result therefore gets
    // a view at rest, whose buttons stand where a touch is aimed.
    for (auto* view : screen->GetGameObject().GetComponentsInChildren<View>())
        if (view->IsActive() && !Platform::Tweening::Tweens::IsTweening(view)) return view;
    return nullptr;
}

/// The journal's analytics events of that name since `seen`, as sent.
std::vector<std::string> EventsSent(const std::string& name, std::size_t seen) {
    std::vector<std::string> sent;
    // Takes a copy of the journal and starts at index seen, a size read earlier by the test: with
    // 40 read before and 43 entries now, the entries 40, 41 and 42 are looked at.
    const auto journal = NativeSdk::Instance().Journal();
    for (std::size_t i = seen; i < journal.size(); ++i)
        if (journal[i].Method == "trackEvent" && journal[i].Text(0) == name) sent.push_back(journal[i].ToString());
    return sent;
}

// A new player after the first level, recycling object 0 unlocked and some paper held: the HUD's
// button, a slot and the load popup's load, the missing units bought, the skip paid in gems and
// both tools claimed, all by touches on the shipped screen; the next order's view slides in.
TEST_F(CompositionTest, ANewPlayerRunsTheFirstRecyclingOrderThroughTheShippedScreenByTouches) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
    ASSERT_TRUE(RunUntil([&] { return _console.Count("PlayButtonTutorial shown") > 0; }));
    ASSERT_TRUE(TouchButton(*Game::RenovationMapScreen::Current()->_playButton));
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::ILevelScene::Current(); }));
    ASSERT_TRUE(Game::ILevelScene::Current()->TryCompleteOnDemand());
    LeaveTheResultScreenByTouches();

    using Game::Currency;
    using State = Game::RecyclingObjectState;
    auto* save = Game::GameSaveData::Instance();
    Game::RewardsHelper::GiveReward(Game::RewardSettings::Create(Game::EntityType::RecyclingObject, "recycling_object_0", 1), "test");
    // A reference into the save's own record, so each later check sees the current state without
    // another lookup. It depends on the entry staying in its container for the whole test.
    const auto& object = save->RecyclingData.RecyclingObjects.at("recycling_object_0");
    ASSERT_EQ(object.State, State::Loading);
    ASSERT_EQ(object.TargetResources.size(), 2u) << "the first tutorial order: paper 4, plastic 6";
    // Sets up a shortage: 3 of the 4 paper are held and none of the plastic, with 40 gems to buy
    // the rest.
    save->SetCurrency(Currency::Paper, 3, "test");
    save->SetCurrency(Currency::Plastic, 0, "test");
    save->SetCurrency(Currency::Gems, 40, "test");
    // The tools held before the order; the claims at the end have to add one to each.
    const auto saws = save->GetCurrency(Currency::Saw), hammers = save->GetCurrency(Currency::Hammer);
    ASSERT_NO_FATAL_FAILURE(SetTheEventStartScreenAside());

    // The HUD's button shows once recycling is unlocked; its touch opens the screen.
    auto* hud = Game::UIRecyclingController::Instance();
    ASSERT_NE(hud, nullptr);
    // The button slides in when recycling is unlocked, so the wait asks for it to be active and at
    // rest.
    ASSERT_TRUE(RunUntil([&] { return hud->IsButtonActive() && !Platform::Tweening::Tweens::IsTweening(hud); })) << "the button shows";
    ASSERT_NE(hud->ButtonRect(), nullptr);
    ASSERT_TRUE(TouchButton(*hud->ButtonRect()));
    Game::RecyclingScreen* screen = nullptr;
    // The assignment inside the condition keeps the screen for later and tests it for null in the
    // same step.
    ASSERT_TRUE(RunUntil([&] { return (screen = Game::RecyclingScreen::Current()) && screen->Interactable(); }))
        << "the button's touch opens the recycling screen";
    auto* popup = screen->_resourceLoadPopup.Get();
    ASSERT_NE(popup, nullptr);
    const auto slot = [&](std::size_t index) -> Game::UIRecyclingObjectSlot* {
        // The view is looked up at each call because it changes with the order's state. An index
        // past the slots gives null, which a waiting caller takes as not there yet.
        auto* view = ActiveRecyclingView<Game::UIRecyclingObjectLoadingState>();
        auto slots = view ? view->Slots() : std::vector<Game::UIRecyclingObjectSlot*>{};
        return index < slots.size() ? slots[index] : nullptr;
    };
    const auto openPopupAt = [&](std::size_t index) {
        Game::UIRecyclingObjectSlot* target = nullptr;
        // A popup from the step before has to be closed first, or the touch would land on it. The
        // same helper can thus be used several times in a row.
        if (!RunUntil([&] { return (target = slot(index)) != nullptr && !popup->IsOpen(); })) return false;
        return TouchButton(*target->SlotButton()) && RunUntil([&] { return popup->IsOpen() && !Platform::Tweening::Tweens::IsTweening(popup); });
    };

    // Slot 0 and load: the 3 paper held go in, reported as spent.
    const auto seen = NativeSdk::Instance().Journal().size();
    ASSERT_TRUE(openPopupAt(0)) << "a slot's touch opens the load popup";
    ASSERT_TRUE(TouchButton(*popup->_loadButton));
    EXPECT_EQ(save->GetCurrency(Currency::Paper), 0);
    // Slot 0 now holds 3 of its 4 paper, so the order stays in loading and the slot can be opened
    // again.
    EXPECT_EQ(object.LoadedResources[0].count, 3);
    EXPECT_EQ(EventsSent("paper_outcome", seen), (std::vector<std::string>{R"(trackEvent("paper_outcome", 3, 3, 0, 0, "recycling_resources_load_popup", "", ""))"}))
        << "the amount, the balance before and the placement";
    // The missing paper and all the plastic bought: 1.5 gems a unit, rounded up.
    ASSERT_TRUE(openPopupAt(0));
    ASSERT_TRUE(TouchButton(*popup->_purchaseButton));
    // One paper is missing: 1.5 gems rounded up are 2, and 40 - 2 leaves 38.
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 38);
    ASSERT_TRUE(openPopupAt(1));
    ASSERT_TRUE(TouchButton(*popup->_purchaseButton));
    // Six plastic at 1.5 gems are 9, with nothing to round, and 38 - 9 leaves 29.
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 29);
    EXPECT_EQ(object.State, State::Processing) << "both slots full";

    // The skip: paid once in gems.
    Game::UIRecyclingObjectProcessingState* processing = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (processing = ActiveRecyclingView<Game::UIRecyclingObjectProcessingState>()) != nullptr; }));
    // Read from the view before the touch and not fixed by the test; the gems then have to fall by
    // just this amount.
    const auto price = processing->SkipPrice();
    EXPECT_GT(price, 0);
    ASSERT_TRUE(TouchButton(*processing->_skipButton));
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 29 - price);
    EXPECT_EQ(object.State, State::ReadyToClaim);

    // Both tools claimed: added to the player's, and the next order's loading view slides in.
    for (std::size_t tool : {1u, 0u}) {
        SCOPED_TRACE(tool);
        Game::UIRecyclingObjectClaimState* claim = nullptr;
        // The view is looked up again for each tool and has to be at rest with both slots there,
        // so the index below is valid.
        ASSERT_TRUE(RunUntil([&] {
            claim = ActiveRecyclingView<Game::UIRecyclingObjectClaimState>();
            return claim && claim->Slots().size() == 2;
        }));
        // Slot 1 is claimed before slot 0, which shows that the order of the claims is the
        // player's choice.
        ASSERT_TRUE(TouchButton(*claim->Slots()[tool]->SlotButton()));
    }
    EXPECT_EQ(save->GetCurrency(Currency::Saw), saws + 1);
    EXPECT_EQ(save->GetCurrency(Currency::Hammer), hammers + 1);
    EXPECT_EQ(object.State, State::Loading) << "the next order";
    ASSERT_TRUE(RunUntil([&] { return slot(0) != nullptr; })) << "its loading view slides in";
    // Another first resource than before tells that a new order was set up, and that the old one
    // was not just reset.
    EXPECT_EQ(object.TargetResources[0].resource, Currency::Metal) << "the second tutorial order";
}

/// The sale's offers reported since `seen` journal entries.
int OffersReported(std::size_t seen) {
    int offers = 0;
    // Counts from index seen to the end, so reports made before that point are left out.
    const auto journal = NativeSdk::Instance().Journal();
    for (std::size_t i = seen; i < journal.size(); ++i)
        if (journal[i].Method == "trackEvent" && journal[i].Text(0) == "object_sale_offer_available") ++offers;
    return offers;
}

TEST_F(CompositionTest, TheRunningHouseSaleShowsItsButtonsAndMakesADueOfferOnceAfterAResumeOrARebuild) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    auto* clock = Wendax::Timing::DateTimeService::Instance();
    // The sale goes by the verified time, so the clock has to be synchronised before a house is
    // offered.
    ASSERT_TRUE(RunUntil([&] { return clock->IsSynchronized(); }));
    auto* offers = Game::HouseOffersController::Current();
    ASSERT_NE(offers, nullptr);
    auto& data = Game::GameSaveData::Instance()->HouseOffersData;
    EXPECT_EQ(&offers->Data(), &data);
    EXPECT_TRUE(offers->IsAuctionEnabled()) << "the shipped sale";
    offers->AddReadyForSaleHouse("house_2");
    // The house was entered as ready for sale by the line above; putting it up makes the record
    // that then waits for an offer.
    offers->PutUpHouseOnAuction("house_2");
    ASSERT_EQ(data.HouseOffers.size(), 1u);
    EXPECT_EQ(data.HouseOffers[0].State, Game::HouseOfferState::WaitingOffer);
    // The cast to a reference throws if another class stands behind the link. The newest action in
    // the queue has to be the one for this house.
    const auto& queued = dynamic_cast<Game::IngameActionsScheduler&>(*Game::GameFlowLinks::Actions()).Actions();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back()->Name(), "IngameHousePutUpOnAuctionAction");
    const auto* requested = dynamic_cast<const Game::IngameHousePutUpOnAuctionAction*>(queued.back().get());
    ASSERT_NE(requested, nullptr);
    EXPECT_EQ(requested->HouseId(), "house_2");
    auto* list = manager->HudManager()->GetGameObject().GetComponentInChildren<Game::UIHouseOffersController>();
    ASSERT_NE(list, nullptr) << "the HUD holds the offer buttons";
    // One house on sale makes one button, and the count is asked again after the offer has come to
    // see that none was added.
    ASSERT_EQ(list->Buttons().size(), 1u);
    EXPECT_EQ(list->Buttons()[0].Get()->HouseOfferId(), "house_2");

    // The offer falls due while the game is paused: once the clock is verified again after the
    // resume, it comes once.
    int ready = 0;
    auto saleHeard = offers->HouseOfferReady().Subscribe([&](Game::HouseOfferData&) { ++ready; });
    Loop().SetApplicationPaused(true);
    Advance(100);
    // Moves the offer's time one second into the past while the game is paused. It is due at once
    // after the resume, without running the time that a buyer would take.
    data.HouseOffers[0].OfferTime = clock->UtcNow().AddSeconds(-1);
    Loop().SetApplicationPaused(false);
    // Waits for both: the offer has come and the clock is verified again, since a resume makes the
    // clock's time doubtful for a while.
    ASSERT_TRUE(RunUntil([&] { return ready > 0 && clock->IsSynchronized(); }));
    // One more second of frames, in which a second offer would come if the due time were handled
    // twice.
    for (int frame = 0; frame < 10; ++frame) Advance(100);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(data.HouseOffers[0].SummaryOfferNumber, 1);
    EXPECT_TRUE(data.HouseOffers[0].IsNew);
    EXPECT_EQ(list->Buttons().size(), 1u);

    // An offer due while the game layer is rebuilt comes once, from the new build.
    auto deinit = manager->DeinitAsync({});
    ASSERT_TRUE(RunUntil([&] { return deinit.IsCompleted(); }));
    EXPECT_EQ(Game::HouseOffersController::Current(), nullptr);
    // The offer falls due again while there is no controller, so only the new build can find it,
    // from the record in the save.
    data.HouseOffers[0].OfferTime = clock->UtcNow().AddSeconds(-1);
    // The journal's size before the rebuild, so the report of the first offer is not counted
    // below.
    const auto seen = NativeSdk::Instance().Journal().size();
    Advance(100);
    auto init = manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    ASSERT_NE(Game::HouseOffersController::Current(), nullptr);
    for (int frame = 0; frame < 20; ++frame) Advance(100);
    // The native calls have to be through before their journal is read, or a second report could
    // be missed.
    ASSERT_TRUE(NativeSdk::Instance().WaitIdle());
    EXPECT_EQ(data.HouseOffers[0].SummaryOfferNumber, 2);
    // The record counts two offers in all, and the journal one since the rebuild; together they
    // show that the due offer came a single time.
    EXPECT_EQ(OffersReported(seen), 1);
}

// A new player's house put up for sale once the first level is played: its wait for a buyer shows
// over the map from the action queue and a touch on its close button closes it (the touch is the
// popup's, not the map's under it); the buyer's offer, opened from the house on the map once it
// has come, is taken by a touch on its accept button.
TEST_F(CompositionTest, TheWaitForABuyerOverTheMapClosesByATouchAndTheBuyersOfferIsTakenByATouch) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
    ASSERT_TRUE(RunUntil([&] { return _console.Count("PlayButtonTutorial shown") > 0; }));
    ASSERT_TRUE(TouchButton(*Game::RenovationMapScreen::Current()->_playButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::ILevelScene::Current(); }));
    ASSERT_TRUE(Game::ILevelScene::Current()->TryCompleteOnDemand());
    LeaveTheResultScreenByTouches();
    ASSERT_NO_FATAL_FAILURE(SetTheEventStartScreenAside());
    auto* clock = Wendax::Timing::DateTimeService::Instance();
    // A synchronised clock is needed for the sale, and a busy transition would mean that the map
    // is not ready for a popup.
    ASSERT_TRUE(RunUntil([&] { return clock->IsSynchronized() && !manager->IsLevelTransitionBusy(); }));
    auto* map = Game::RenovationMapScreen::Current();
    ASSERT_NE(map, nullptr);
    auto* offers = Game::HouseOffersController::Current();
    ASSERT_NE(offers, nullptr);
    // The house is worth the bucks spent in it.
    Game::GameSaveData::Instance()->GetOrCreateHouseData("house_2").BucksSpent = 1000;
    offers->AddReadyForSaleHouse("house_2");
    offers->PutUpHouseOnAuction("house_2");
    // A reference to the live record: the state checks below read what the controller has written
    // by then.
    const auto& record = *offers->GetHouseOfferData("house_2");
    ASSERT_EQ(record.State, Game::HouseOfferState::WaitingOffer);

    using Waiting = Game::HouseOnSaleWaitingOfferPopup;
    // The test does not open the popup. It comes from the action queue, which runs the action that
    // the sale has put there.
    ASSERT_TRUE(RunUntil([] { return Waiting::Current() && Waiting::Current()->Interactable(); })) << "the queued wait did not show";
    auto* waiting = Waiting::Current();
    EXPECT_EQ(waiting->Parameters().HouseId, "house_2");
    // The list goes from the bottom to the top, so the popup has to come after the map and nothing
    // may lie between them.
    EXPECT_EQ(Wendax::UIScreenLayout::Screens(), (std::vector<Wendax::IUIScreen*>{map, waiting})) << "a screen over the map";
    EXPECT_EQ(offers->WaitingOfferScreenHouseId(), "house_2");
    ASSERT_TRUE(TouchButton(*waiting->_closeButton.Get()));
    ASSERT_TRUE(RunUntil([] { return !Waiting::Current(); })) << "the close button's touch did not close the wait";
    // Two seconds of frames, enough for the queue to show the popup again if its action had not
    // ended with the close.
    for (int frame = 0; frame < 20; ++frame) Advance(100);
    EXPECT_EQ(Waiting::Current(), nullptr) << "nothing opened it again";
    EXPECT_EQ(Wendax::UIScreenLayout::Screens(), (std::vector<Wendax::IUIScreen*>{map}));
    EXPECT_EQ(offers->WaitingOfferScreenHouseId(), "");
    EXPECT_EQ(record.State, Game::HouseOfferState::WaitingOffer);
    const auto& queued = dynamic_cast<Game::IngameActionsScheduler&>(*Game::GameFlowLinks::Actions());
    // An action that stayed active would block those behind it, so the close has to finish it.
    EXPECT_EQ(queued.ActiveAction(), nullptr) << "the queued wait completed with its close";

    // The first buyer's time comes: the offer popup, opened as the house's pin opens it.
    auto* save = Game::GameSaveData::Instance();
    const auto bucks = save->GetCurrency(Game::Currency::Bucks);
    offers->GetHouseOfferData("house_2")->OfferTime = clock->UtcNow().AddSeconds(-1);
    // The true makes the controller look at the sale now, so the due offer is made within this
    // call and the state can be checked on the next line.
    offers->Sync(true);
    ASSERT_EQ(record.State, Game::HouseOfferState::OfferIsReady);
    // Selecting the house on the map is what a touch on its pin leads to; here it opens the offer
    // and no longer the wait.
    map->OnHouseSelected("house_2");
    using Offer = Game::HouseOnSaleOfferPopup;
    ASSERT_TRUE(RunUntil([] { return Offer::Current() && Offer::Current()->Interactable(); }));
    auto* offer = Offer::Current();
    EXPECT_EQ(offer->Parameters().Source, "map_object_pin");
    const auto amount = offer->OfferAmount();
    EXPECT_GT(amount, 0);
    // The text on the popup and the amount that is paid come from the same number, which the
    // checks below compare with the player's bucks.
    EXPECT_EQ(offer->_offerAmount->GetText(), "+" + std::to_string(amount));
    ASSERT_TRUE(TouchButton(*offer->_acceptButton.Get()));
    EXPECT_EQ(record.State, Game::HouseOfferState::OfferAccepted) << "the accept button's touch sold the house";
    // Paid exactly once; the balance was read before the offer fell due.
    EXPECT_EQ(save->GetCurrency(Game::Currency::Bucks), bucks + amount);
    ASSERT_TRUE(RunUntil([] { return !Offer::Current(); }));
    EXPECT_EQ(Wendax::UIScreenLayout::Screens(), (std::vector<Wendax::IUIScreen*>{map}));
    EXPECT_EQ(_console.Count("House sale: house_2 sold for " + std::to_string(amount) + " bucks"), 1u);
}

}  // namespace


namespace {

/// The camera's own picture of the room at the frame's size, without the UI.
std::shared_ptr<Platform::RenderTexture> CameraPicture(Platform::Camera& camera, int width, int height) {
    auto picture = std::make_shared<Platform::RenderTexture>(width, height, 24);
    // The camera's own target is kept and put back after this one rendering, so the normal frames
    // go on drawing where they did before.
    const auto own = camera.TargetTexture();
    camera.SetTargetTexture(picture);
    camera.Render();
    camera.SetTargetTexture(own);
    return picture;
}

TEST_F(CompositionTest, ALevelsFirstFrameShowsTheRoomAsItsCameraSeesItTheSameEveryTime) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    // The opening dialog covers the map and its play button, its background a blurred picture of
    // the map: it is read through first, as a player must.
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    ASSERT_TRUE(Game::RenovationMapScreen::Current()->Play());
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::Level::Current(); }));
    auto* roomCamera = Game::Level::Current()->GetRoomCamera();
    ASSERT_NE(roomCamera, nullptr);
    // The level's camera object and the engine's camera in it are two things; the second is the
    // one that projects points and draws.
    ASSERT_NE(roomCamera->RealCamera(), nullptr);
    auto& camera = *roomCamera->RealCamera();

    // A quarter of the screen each way: pixel (x, y) shows screen point (4x + 2, 4y + 2).
    constexpr int Width = 270, Height = 480;
    const auto frame = Platform::ScreenFrame::Capture(Width, Height);
    // Two captures with no game frame between them have to be equal in each pixel; a difference
    // would mean that drawing depends on something other than the scene.
    EXPECT_EQ(frame->Pixels(), Platform::ScreenFrame::Capture(Width, Height)->Pixels()) << "the same pixels every time";
    const auto room = CameraPicture(camera, Width, Height);

    // The room's furniture in its own colours where the camera sees its middle.
    static const int colourId = Platform::Material::PropertyToID("_Color");
    int seen = 0;
    for (auto* renderer : Platform::SceneManager::FindObjectsByType<Platform::MeshRenderer>()) {
        const auto material = renderer->SharedMaterial();
        // Left out are renderers that are switched off, have no material or carry a texture, since
        // one colour says nothing about what a texture shows.
        if (!renderer->IsActiveAndEnabled() || !material || material->MainTexture()) continue;
        const auto colour = material->HasColor(colourId) ? material->GetColor(colourId) : Platform::Color::white;
        const auto point = camera.WorldToScreenPoint(renderer->GetTransform().Position());
        // The picture is a quarter of the screen, so the screen point (402, 802) falls into pixel
        // (100, 200). Points beyond the frame are skipped on the next line.
        const int x = static_cast<int>(point.x / 4), y = static_cast<int>(point.y / 4);
        if (x < 0 || y < 0 || x >= Width || y >= Height) continue;
        // A piece hidden behind another one does not match and is not counted, so one match is
        // enough here. The surfaces checked below have to match at each of their points.
        if (room->GetPixel(x, y) == Platform::Color32(colour)) ++seen;
    }
    EXPECT_GT(seen, 0) << "no renderer shows its colour where the camera sees it";

    // The floor and the two walls the camera faces, each in its own colour at a point nothing stands
    // before.
    struct Surface {
        const char* path;
        Platform::Vector3 point;
    };
    const Surface surfaces[] = {
        {"ROOM/floor_view", {0.5f, 0.0f, 0.5f}},
        {"ROOM/wall_back_view", {2.0f, 2.5f, 4.0f}},
        {"ROOM/wall_right_view", {4.0f, 2.5f, 0.5f}},
    };
    std::vector<Platform::Color32> colours;
    for (const auto& surface : surfaces) {
        SCOPED_TRACE(surface.path);
        // The three surfaces are found by their path under the level, so a renamed object in the
        // shipped room fails here and not at a colour.
        auto* object = Game::Level::Current()->GetGameObject().Find(surface.path);
        ASSERT_NE(object, nullptr);
        auto* renderer = object->GetComponent<Platform::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->SharedMaterial() && renderer->SharedMaterial()->HasColor(colourId));
        const Platform::Color32 colour(renderer->SharedMaterial()->GetColor(colourId));
        // A fixed world point is projected and not the object's own position, since the middle of
        // a wall or floor can be hidden by furniture.
        const auto point = camera.WorldToScreenPoint(surface.point);
        const int x = static_cast<int>(point.x / 4), y = static_cast<int>(point.y / 4);
        ASSERT_TRUE(x >= 0 && y >= 0 && x < Width && y < Height) << "the camera sees it";
        EXPECT_EQ(room->GetPixel(x, y), colour);
        colours.push_back(colour);
    }
    // With two equal colours the checks above could not tell the floor from a wall.
    EXPECT_NE(colours[0], colours[1]) << "the floor and the walls differ";

    // Once the level's opening transition has gone, the screen shows the floor there too, nothing of
    // the map over it.
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLevelTransitionBusy(); }));
    // Sixty frames more, so that what fades out over the level has gone from the picture.
    RunFrames(60);
    const auto shown = Platform::ScreenFrame::Capture(Width, Height);
    const auto floorPoint = camera.WorldToScreenPoint(surfaces[0].point);
    // Reads the same floor point as before, but from the whole screen with its UI and not from the
    // camera's own picture.
    EXPECT_EQ(shown->GetPixel(static_cast<int>(floorPoint.x / 4), static_cast<int>(floorPoint.y / 4)), colours[0]);
}

}  // namespace

namespace {

/// The city as the map's camera sees it: its objects in their state's colours, not white.
TEST_F(CompositionTest, TheMapsCameraShowsTheCitysObjectsInTheirMaterialsColours) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto* city = Game::RenovationMap::Instance();
    ASSERT_NE(city, nullptr);
    auto* controller = city->GetMapCameraController();
    auto* camera = controller ? controller->RealCamera() : nullptr;
    ASSERT_NE(camera, nullptr);
    constexpr int Width = 270, Height = 480;
    // Drawn by the map's camera alone, so the dialog and the HUD over the map cannot hide a
    // colour.
    const auto picture = CameraPicture(*camera, Width, Height);
    static const int colourId = Platform::Material::PropertyToID("_Color");
    std::set<std::string> seen;
    int white = 0;
    for (auto* renderer : city->GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const auto material = renderer->SharedMaterial();
        // A shown renderer without a material colour would be drawn plain, so each one is counted
        // and none is allowed.
        if (!material || !material->HasColor(colourId)) {
            ++white;
            continue;
        }
        // The centre of the bounds is used, since an object's own position may lie at its foot or
        // outside its shape.
        const auto point = camera->WorldToScreenPoint(renderer->Bounds().center);
        const int x = static_cast<int>(point.x / 4), y = static_cast<int>(point.y / 4);
        if (x < 0 || y < 0 || x >= Width || y >= Height) continue;
        // The names go into a set, so many objects of one material count once; at least two
        // different materials have to be seen.
        if (picture->GetPixel(x, y) == Platform::Color32(material->GetColor(colourId))) seen.insert(material->Name());
    }
    EXPECT_EQ(white, 0) << "every shown map renderer has a coloured material";
    EXPECT_GE(seen.size(), 2u) << "the city shows its objects' colours where the camera sees them";
}

/// The HUD's counters on the map: each one shown is drawn inside its rectangle and nowhere else
/// (the frame with the counter hidden differs from the frame with it only there).
TEST_F(CompositionTest, TheMapsProfileButtonOpensTheProfileAndTheSettingsScreenShowsTheLanguageCarousel) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto* map = Game::RenovationMapScreen::Current();
    auto* profileButton = map->GetGameObject().GetComponentInChildren<Game::RenovationMapProfileButton>(true);
    ASSERT_NE(profileButton, nullptr);
    ASSERT_NE(profileButton->_button.Get(), nullptr);
    // A new player's map is held by the opening dialog: the button's click is raised as its press would.
    profileButton->_button->OnClick().Raise();
    Game::ProfileScreen* profile = nullptr;
    // The screen arrives with its own scene, so it is searched for in each frame until it is there
    // and takes input.
    ASSERT_TRUE(RunUntil([&] {
        profile = Platform::SceneManager::FindFirstObjectByType<Game::ProfileScreen>();
        return profile && profile->Interactable();
    })) << "the profile's scene through the screen framework";
    EXPECT_EQ(profile->_nameField->_inputField->GetText(), Game::ProfileHandler::Instance().UserName());
    EXPECT_EQ(profile->_designsText->GetText(), Game::ProfileScreen::PlaceholderText) << "a new player has no finished contest";
    // The cells are there although the player has no design to show; they fill the view as locked
    // places.
    EXPECT_FALSE(profile->_gallery->Items().empty()) << "the viewport's cells, locked";
    EXPECT_FALSE(profile->_gallery->_itemTemplate->_cupSprites.empty()) << "the shipped cell's cups";
    profile->_closeButton->Press();
    // The profile has to be gone before the settings are opened, so that the two screens do not
    // lie over each other.
    ASSERT_TRUE(RunUntil([] { return Platform::SceneManager::FindFirstObjectByType<Game::ProfileScreen>() == nullptr; }));

    auto* settingsButton = manager->HudManager() ? manager->HudManager()->SettingsButton() : nullptr;
    ASSERT_NE(settingsButton, nullptr);
    settingsButton->OnClick().Raise();
    Game::LanguageCultureSelectionControl* carousel = nullptr;
    // The carousel exists before its elements do, so the wait asks for both.
    ASSERT_TRUE(RunUntil([&] {
        carousel = Platform::SceneManager::FindFirstObjectByType<Game::LanguageCultureSelectionControl>();
        return carousel && carousel->ElementsCount() > 0;
    })) << "the settings screen's language row";
    EXPECT_TRUE(carousel->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(carousel->SelectedIndex(), 0) << "the current language, the first offered";
    // The icon library names itself in its messages, so none of them in the console means that no
    // icon failed to load.
    EXPECT_EQ(_console.Count("LocalizationServiceResourcesLibrary"), 0u) << "the shipped icons read whole";
}

TEST_F(CompositionTest, TheMapsInboxButtonOpensTheHubsInboxAndATapOutsideClosesIt) {
    auto* manager = Launch();
    // The popup is part of the map's own object and only switched on by the button, unlike screens
    // that come with a scene. It can be found before it is opened.
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto* map = Game::RenovationMapScreen::Current();
    auto* inboxButton = map->GetGameObject().GetComponentInChildren<Game::RenovationMapInboxButton>(true);
    auto* inbox = map->GetGameObject().GetComponentInChildren<Game::InboxPopup>(true);
    ASSERT_NE(inboxButton, nullptr);
    ASSERT_NE(inbox, nullptr) << "the hub's inbox from its document";
    ASSERT_NE(inboxButton->_button.Get(), nullptr);
    EXPECT_FALSE(inbox->GetGameObject().ActiveSelf());
    // A new player's map is held by the opening dialog: the button's click is raised as its press would.
    inboxButton->_button->OnClick().Raise();
    // Shown within the click itself, which is why no wait stands before this check.
    EXPECT_TRUE(inbox->IsShown());
    EXPECT_TRUE(inbox->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(inbox->CurrentMessagesCount(), 0u) << "a new player has no house on sale and no running event";
    EXPECT_EQ(_console.Count("not_available_yet_key"), 0u);
    ASSERT_NE(inbox->_touchBlocker.Get(), nullptr);
    // The blocker fills the space around the popup, so its click stands for a tap outside.
    inbox->_touchBlocker->OnClick().Raise();
    // The popup counts as closed at once, while its object stays active until its way out has been
    // played; hence the separate wait for the object.
    EXPECT_FALSE(inbox->IsShown());
    ASSERT_TRUE(RunUntil([&] { return !inbox->GetGameObject().ActiveSelf(); })) << "gone once its view is out";
}

/// The shipped text of a key in a language's column, empty where the language has none.
std::string ShippedText(const std::string& key, const std::string& column) {
    // Loaded at the first call and kept for the later ones, as the test asks for many texts. A
    // missing document gives empty texts and no failure here.
    static const auto document = Platform::Resources::LoadDocument("sdk/zentrik_housemover_1.0.0");
    if (!document) return {};
    // The first record with this key wins. A record without the column gives an empty text, which
    // the caller takes as not translated and passes over.
    for (const auto& record : (*document)["game_messages"])
        if (record.value("code", std::string()) == key) return record.value(column, std::string());
    return {};
}

TEST_F(CompositionTest, TheLanguageCarouselTurnsEveryTextOfTheSettingsScreenIntoTheChosenLanguage) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto* settingsButton = manager->HudManager() ? manager->HudManager()->SettingsButton() : nullptr;
    ASSERT_NE(settingsButton, nullptr);
    settingsButton->OnClick().Raise();
    Game::LanguageCultureSelectionControl* carousel = nullptr;
    Game::SettingsScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        carousel = Platform::SceneManager::FindFirstObjectByType<Game::LanguageCultureSelectionControl>();
        screen = Platform::SceneManager::FindFirstObjectByType<Game::SettingsScreen>();
        return carousel && screen && carousel->ElementsCount() > 0 && screen->Interactable();
    }));
    const auto& resources = manager->GetLocalizationServiceHandler()->GetSupportedCultureResources();
    // Gathers the texts that can be compared: active ones with a key and a text component. It is
    // called anew for each use, so a row that appears later is included.
    const auto texts = [&] {
        std::vector<Wendax::Localization::LocalizedTextModule*> shown;
        for (auto* module : screen->GetGameObject().GetComponentsInChildren<Wendax::Localization::LocalizedTextModule>())
            if (module->IsActiveAndEnabled() && module->HasKey() && module->MainComponent()) shown.push_back(module);
        return shown;
    };
    // Guards the loops below, which would pass without having looked at anything if the screen had
    // no such texts.
    ASSERT_GE(texts().size(), 5u);
    // A text that still contains _key shows its key, such as settings_title_key, because no words
    // were found for it.
    for (auto* module : texts()) EXPECT_EQ(module->MainComponent()->GetText().find("_key"), std::string::npos) << module->Key();
    // Drawn in black, whatever the screen's look, so that their glyphs stand out from any background.
    for (auto* module : texts()) module->MainComponent()->SetColor(Platform::Color::black);
    // The first picture to compare with. After each language it is replaced by the new one, so
    // each language is compared with the one before it.
    auto before = Platform::ScreenFrame::Capture(540, 960)->Pixels();

    struct Language {
        const char* culture;
        const char* column;
    };
    for (const auto& language : {Language{"ru-RU", "text_ru"}, Language{"ja-JP", "text_ja"}, Language{"ar", "text_ar"}}) {
        SCOPED_TRACE(language.culture);
        const auto found = std::find_if(resources.begin(), resources.end(), [&](const auto& r) { return r.cultureName == language.culture; });
        ASSERT_NE(found, resources.end()) << "the carousel offers it";
        // The carousel shows the cultures in the order of this list, so the distance from its
        // beginning is the index of the element.
        carousel->AnimatedSelectElementAt(static_cast<std::int32_t>(found - resources.begin()));
        auto& localization = Wendax::Localization::LocalizationService::Instance();
        // The current culture changes only once the carousel's movement has led to the selection,
        // hence the wait and the two frames for the texts to follow.
        ASSERT_TRUE(RunUntil([&] { return localization.CurrentCultureName() == language.culture; }));
        RunFrames(2);
        int translated = 0;
        for (auto* module : texts()) {
            const auto expected = ShippedText(module->Key(), language.column);
            if (expected.empty()) continue;
            auto& text = *module->MainComponent();
            // Only the part before the first placeholder can be compared, since the rest is filled
            // in at run time: of Level {0} the word and its blank remain. Without a brace find
            // gives npos and the whole text is taken.
            const auto fixed = expected.substr(0, expected.find('{'));
            EXPECT_EQ(text.GetText().substr(0, fixed.size()), fixed) << module->Key();
            EXPECT_EQ(text.RightToLeft(), std::string(language.culture) == "ar") << module->Key();
            ++translated;
        }
        // The shipped document may lack some texts in a language, and those were skipped; this
        // keeps the loop from passing with nothing compared.
        EXPECT_GE(translated, 5) << "the screen's texts in the language";
        auto& title = *screen->_title->MainComponent();
        EXPECT_EQ(title.GetText(), ShippedText("settings_title_key", language.column));
        if (std::string(language.culture) == "ja-JP") {
            ASSERT_NE(title.GetFont(), nullptr);
            EXPECT_EQ(title.GetFont()->Name(), "NotoSansCJK-JP") << "the language's font override";
        }
        if (std::string(language.culture) == "ar") {
            // Laid out right to left: the leftmost glyph is the word's last letter.
            const auto glyphs = title.Layout().Glyphs();
            ASSERT_GE(glyphs.size(), 2u);
            // A glyph's cluster is its place in the text. When the glyph on the left has a larger
            // one than the glyph on the right, the word runs from right to left.
            EXPECT_GT(glyphs.front().cluster, glyphs.back().cluster);
        }
        const auto now = Platform::ScreenFrame::Capture(540, 960)->Pixels();
        // The texts could be set without being drawn; a changed frame shows that they reach the
        // screen.
        EXPECT_NE(now, before) << "the frame shows the new texts";
        before = now;
    }
}

TEST_F(CompositionTest, TheShownMapIsTheOneScreenOfTheLayout) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto* map = Game::RenovationMapScreen::Current();
    // The list has to hold the map and nothing else. A screen that had closed without leaving the
    // layout would show up here.
    EXPECT_EQ(Wendax::UIScreenLayout::Screens(), (std::vector<Wendax::IUIScreen*>{map}));
}

TEST_F(CompositionTest, TheBackButtonOnTheMapIsHeldByTheMapAndReachesNothingBelowIt) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto* map = Game::RenovationMapScreen::Current();
    auto* input = Wendax::UserInputService::Instance();
    ASSERT_NE(input, nullptr);
    auto* controller = dynamic_cast<Wendax::BackButtonController*>(input->BackButtonController());
    ASSERT_NE(controller, nullptr) << "the framework's back-button controller";
    // Used for the messages only: it names the registered handlers in their order when a check
    // fails.
    const auto registered = [&] {
        std::vector<std::string> handlers;
        for (const auto& entity : controller->Entities()) handlers.push_back(Wendax::DescribeBackButtonHandler(*entity.Handler));
        return handlers;
    };
    // Checked before back is called, which needs a list that is not empty.
    ASSERT_FALSE(controller->Entities().empty()) << "nothing answers the back key";
    EXPECT_EQ(controller->Entities().back().Handler, static_cast<Wendax::IBackButtonHandler*>(map))
        << "the map, the newest screen, answers first; registered: " << ::testing::PrintToString(registered());

    // A handler under the map would close something the player cannot see.
    std::vector<std::string> journal;
    class Probe final : public Wendax::IBackButtonHandler {
    public:
        // Takes the journal by reference, so the journal is declared before the probe and outlives
        // it. An entry in it means that a press came through to this handler.
        explicit Probe(std::vector<std::string>& journal) : _journal(journal) {}
        void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs&) override { _journal.push_back("below the map"); }

    private:
        std::vector<std::string>& _journal;
    } probe(journal);
    // The handler added last is asked first, so the map is taken out and put in again above the
    // probe.
    controller->Remove(*map);
    controller->Add(probe);
    controller->Add(*map);
    // A press as the back key's input action delivers it.
    controller->PropagateBackButtonPressed();
    RunFrames(5);
    EXPECT_TRUE(journal.empty()) << "the press stays with the map";
    const auto& entities = controller->Entities();
    // Found by its handler and not by its index, as the map has just been registered again.
    const auto entry = std::find_if(entities.begin(), entities.end(),
                                    [&](const auto& entity) { return entity.Handler == static_cast<Wendax::IBackButtonHandler*>(map); });
    ASSERT_NE(entry, entities.end());
    // Hold means that the map took the press and kept it; that the probe was not called shows the
    // same from the other side.
    EXPECT_EQ(entry->Status, Wendax::BackButtonPressedEventResult::Hold) << "registered: " << ::testing::PrintToString(registered());
    EXPECT_EQ(Game::RenovationMapScreen::Current(), map) << "the map stays open";
    EXPECT_FALSE(manager->IsLevelRunning());
    // The probe is a local object and has to leave the controller before it is destroyed, or the
    // controller would keep a dangling pointer.
    controller->Remove(probe);
}

TEST_F(CompositionTest, TheHudsCountersAreDrawnAtTheirRectanglesOnTheMap) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    // Gives the counters time to come in and to stop; one still moving would not stand where its
    // rectangle is measured.
    RunFrames(120);
    auto* hud = manager->HudManager();
    ASSERT_NE(hud, nullptr);
    // A quarter of the screen each way.
    constexpr int Width = 270, Height = 480, Step = 4;
    std::vector<Platform::GameObject*> counters;
    // A HUD without a control for one of these currencies just gives a shorter list; the count at
    // the end makes sure that something was checked.
    for (auto currency : {Game::Currency::Gems, Game::Currency::Keys, Game::Currency::Tickets, Game::Currency::Bucks})
        if (auto* control = hud->GetCurrencyControl(currency)) counters.push_back(&control->GetGameObject());
    if (auto* energy = hud->GetGameObject().Find("EnergyCanvas/Energy")) counters.push_back(energy);
    int drawn = 0;
    for (auto* counter : counters) {
        if (!counter->ActiveInHierarchy()) continue;
        SCOPED_TRACE(counter->Name());
        const auto& rect = *counter->GetComponent<Platform::RectTransform>();
        auto& root = counter->GetComponentInParent<Platform::Canvas>()->RootCanvas();
        const auto inRoot = rect.RectInRoot();
        const float scale = root.ScaleFactor();
        const auto origin = root.PixelRect().Position();
        // The rectangle in pixels of the small frame: canvas units times the scale, plus the
        // canvas's origin, divided by 4. With origin 0, scale 2, x 100 and width 60 it runs from
        // 50 to 80.
        const float x0 = (origin.x + inRoot.x * scale) / Step, x1 = (origin.x + (inRoot.x + inRoot.width) * scale) / Step;
        const float y0 = (origin.y + inRoot.y * scale) / Step, y1 = (origin.y + (inRoot.y + inRoot.height) * scale) / Step;
        const auto centre = Platform::RectTransformUtility::PixelCenter(rect);
        ASSERT_TRUE(centre.has_value());
        // The centre is worked out in a second way and has to agree within a pixel, so that a
        // wrong conversion is found here and not taken for a counter drawn in the wrong place.
        EXPECT_NEAR(centre->x / Step, (x0 + x1) / 2, 1.0f);
        // One capture with the counter and one without it, and no game frame between them, so each
        // pixel that differs belongs to the counter.
        const auto shown = Platform::ScreenFrame::Capture(Width, Height);
        counter->SetActive(false);
        const auto hidden = Platform::ScreenFrame::Capture(Width, Height);
        counter->SetActive(true);
        int inside = 0, outside = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                if (shown->GetPixel(x, y) == hidden->GetPixel(x, y)) continue;
                // Edges do not fall on whole pixels, so one pixel more is allowed on each side.
                const bool within = x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1;
                ++(within ? inside : outside);
            }
        EXPECT_GT(inside, 0) << "the counter is drawn";
        EXPECT_EQ(outside, 0) << "nothing of it outside its rectangle";
        ++drawn;
    }
    // Hidden counters are skipped above, so a map with none shown would pass the loop unchecked;
    // this line fails it.
    EXPECT_GT(drawn, 0) << "the map shows counters";
}

TEST_F(CompositionTest, ANewPlayerBuysAndRenovatesTheFirstCellThroughItsPanelByTouches) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
    ASSERT_TRUE(RunUntil([&] { return _console.Count("PlayButtonTutorial shown") > 0; }));
    auto* first = Game::RenovationMapScreen::Current();
    ASSERT_FALSE(first->PinContainers().empty()) << "the first visit's pins";
    Advance(100);
    // The list names each pin that stands away from its object, so a failure prints which one and
    // by how much.
    EXPECT_EQ(PinsAwayFromTheirObjects(*first), std::vector<std::string>{}) << "the first visit";
    auto* play = first->_playButton.Get();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(TouchButton(*play));
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::ILevelScene::Current(); }));
    ASSERT_TRUE(Game::ILevelScene::Current()->TryCompleteOnDemand());
    LeaveTheResultScreenByTouches();
    ASSERT_NO_FATAL_FAILURE(SetTheEventStartScreenAside());

    // The first cell waits for its price: 30 gems and 5 planes, of which the player has none.
    auto* save = Game::GameSaveData::Instance();
    auto* map = RunningMap(*manager);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetObjectState("cell_1"), Game::MapObjectStateType::Unlocked);
    // The player has to begin without planes, as the popup for missing tools is a part of the way
    // that is tested.
    ASSERT_EQ(save->GetCurrency(Game::Currency::Plane), 0);
    auto* screen = Game::RenovationMapScreen::Current();
    Game::MapPinContainer* pins = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // The container is made with the map's pins, so the entry can be missing for some frames
        // after the return from the level.
        auto* entry = screen->PinContainers().TryGetValue("cell_1");
        pins = entry ? entry->Get() : nullptr;
        return pins && !manager->IsLevelTransitionBusy() && !Game::ResultScreen::Current();
    }));
    Game::MapPinBase* ruin = nullptr;
    // A container holds pins for several states, told apart by their type number; the one for the
    // unlocked state carries the button that opens the panel.
    for (const auto& pin : pins->_pins)
        if (pin && pin->_pinType == static_cast<std::int32_t>(Game::MapObjectStateType::Unlocked)) ruin = pin.Get();
    ASSERT_TRUE(ruin && ruin->_button);
    // The pin grows in when it is shown; nearly full size means that the movement is over and its
    // place can be measured.
    ASSERT_TRUE(RunUntil([&] { return pins->GetTransform().LocalScale().x > 0.99f; })) << "the pin shows";
    EXPECT_EQ(PinsAwayFromTheirObjects(*screen), std::vector<std::string>{}) << "the visit after a level";
    // Where the map opens depends on what it centres on: a look at the cell's pin, a drag of the map
    // towards it when it lies off the screen, and a look again, until it is in view.
    const auto* button = ruin->_button->GetComponent<Platform::RectTransform>();
    const float width = static_cast<float>(Platform::Screen::Width()), height = static_cast<float>(Platform::Screen::Height());
    // A margin of 60 pixels at each edge keeps the touch well inside the screen, away from a pin
    // that is only partly visible.
    const auto inView = [&](Platform::Vector2 at) { return at.x > 60.0f && at.x < width - 60.0f && at.y > 60.0f && at.y < height - 60.0f; };
    // Eight looks are the limit; whether the pin is in view is asserted after the loop, so running
    // out of looks fails there.
    for (int look = 0; look < 8; ++look) {
        const auto at = Platform::RectTransformUtility::PixelCenter(*button);
        ASSERT_TRUE(at) << "the cell's pin has a place on the screen";
        if (inView(*at)) break;
        // The map follows the finger: a drag from the middle brings the pin towards it.
        const Platform::Vector2 middle{width / 2.0f, height / 2.0f};
        auto delta = middle - *at;
        // The finger starts in the middle and has to stay on the screen, so a drag is at most 400
        // pixels long. A way of (800, 0) is cut to (400, 0), and the next look drags what is left.
        if (delta.Magnitude() > 400.0f) delta = delta * (400.0f / delta.Magnitude());
        Platform::InputScript drag;
        drag.Touch({{0, middle, Platform::TouchPhase::Began}}).Next();
        // Ten small moves in place of one jump, as a finger would make them, so the map follows
        // along the way.
        for (int step = 1; step <= 10; ++step)
            drag.Touch({{0, middle + delta * (static_cast<float>(step) / 10.0f), Platform::TouchPhase::Moved}}).Next();
        drag.Touch({{0, middle + delta, Platform::TouchPhase::Ended}}).Next().Touch({});
        drag.Play();
        ASSERT_TRUE(RunUntil([&] { return drag.Finished(); }));
        // One second for the map to glide to rest, so the pin's place is read when it no longer
        // changes.
        for (int frame = 0; frame < 10; ++frame) Advance(100);
        EXPECT_EQ(PinsAwayFromTheirObjects(*screen), std::vector<std::string>{}) << "after a drag";
    }
    const auto whole = Platform::RectTransformUtility::PixelCenter(*button);
    ASSERT_TRUE(whole && inView(*whole)) << "the cell's pin came into view";
    ASSERT_TRUE(TouchButton(*ruin->_button));
    auto* panel = screen->_expansionPopup.Get();
    ASSERT_TRUE(panel && panel->IsActive()) << "the cell's pin opens the expansion panel";
    // At least the 30 gems of the price have to be there, however many the player held before.
    EXPECT_GE(save->GetGems(), 30) << "the gems topped up";
    ASSERT_EQ(panel->Cells().size(), 2u);
    auto* planes = panel->Cells()[1].Get();
    EXPECT_EQ(planes->ResourceType(), Game::Currency::Plane);
    // Waits until the panel has grown to full size, since the touch further down is aimed at one
    // of its cells.
    ASSERT_TRUE(RunUntil([&] { return panel->GetTransform().LocalScale().x > 0.99f; })) << "the panel's in-animation";

    // The HUD's top-right button stands over the map: a touch there reaches it.
    auto* settings = manager->HudManager()->SettingsButton();
    ASSERT_NE(settings, nullptr);
    const auto corner = Platform::RectTransformUtility::PixelCenter(*settings->GetComponent<Platform::RectTransform>());
    ASSERT_TRUE(corner);
    // Asks the event system which object a touch at the settings button would reach first. No
    // touch is made, so it can be asked with the map alone and again with the popup open.
    const auto firstHit = [&]() -> Platform::GameObject* {
        Platform::PointerEventData data;
        data.Position = *corner;
        const auto hits = Platform::EventSystem::Current()->RaycastAll(data);
        return hits.empty() ? nullptr : hits.front().Target.Get();
    };
    const auto isHud = [&](const Platform::GameObject* object) {
        return object && object->GetComponentInParent<Game::GameHudManager>(true) == manager->HudManager();
    };
    EXPECT_TRUE(isHud(firstHit())) << "on the map the button takes the touch";

    ASSERT_TRUE(TouchButton(*planes->_notEnoughButton));
    Game::NotEnoughToolsPopup* tools = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        tools = Platform::SceneManager::FindFirstObjectByType<Game::NotEnoughToolsPopup>();
        return tools && tools->Interactable();
    })) << "the tools popup's scene through the screen framework";
    // The price is 5 planes and the player has none, so all 5 are missing.
    EXPECT_EQ(tools->Parameters().Count, 5);
    // The popup's shade covers the HUD: it is drawn over the button and takes the touch there.
    auto* hit = firstHit();
    EXPECT_FALSE(isHud(hit)) << "the HUD's button answers a touch on the popup's shade";
    // It does not matter which object of the popup takes the touch; it only has to belong to the
    // popup's scene. The message names the object that took it instead.
    EXPECT_TRUE(hit && &hit->GetScene() == &tools->GetGameObject().GetScene()) << (hit ? hit->Name() : "nothing");
    const auto* popupCanvas = tools->GetComponent<Platform::Canvas>();
    const auto* buttonCanvas = settings->GetComponentInParent<Platform::Canvas>();
    ASSERT_TRUE(popupCanvas && buttonCanvas);
    // Who takes a touch and who is drawn on top are two questions, so the drawing order is
    // compared as well.
    EXPECT_GT(Platform::SortingCanvas(*popupCanvas).SortingOrder(), Platform::SortingCanvas(*buttonCanvas).SortingOrder())
        << "the popup sorts above the HUD";
    ASSERT_TRUE(TouchButton(*tools->_purchaseButton));
    ASSERT_TRUE(RunUntil([&] { return !Platform::SceneManager::FindFirstObjectByType<Game::NotEnoughToolsPopup>(); }));
    // The purchase brings just the missing 5, which the renovation then uses up.
    EXPECT_EQ(save->GetCurrency(Game::Currency::Plane), 5);

    ASSERT_TRUE(TouchButton(*panel->_renovateButton));
    EXPECT_EQ(map->GetObjectState("cell_1"), Game::MapObjectStateType::Reconstructing);
    // All 5 planes are spent: the panel takes the price when the renovation starts and not when it
    // ends.
    EXPECT_EQ(save->GetCurrency(Game::Currency::Plane), 0);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(RunUntil([&] { return pins->ActivePin() == static_cast<std::int32_t>(Game::MapObjectStateType::Reconstructing); }))
        << "the pin turns to the reconstruction timer";
}

TEST_F(CompositionTest, TheStoryUnlocksTheSecondHouseWhosePurchasePopupTheTutorialOpensAndATouchBuys) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
    // Two missions played: the story's second house is due on the map.
    for (int mission = 0; mission < 2; ++mission) {
        SCOPED_TRACE(mission);
        ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
        ASSERT_TRUE(Game::RenovationMapScreen::Current()->Play());
        ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::ILevelScene::Current(); }));
        // Ends when the level accepts the completion, when its scene has gone or when the result
        // screen is there, so a level that completes by itself is no failure.
        ASSERT_TRUE(RunUntil([&] {
            auto* scene = Game::ILevelScene::Current();
            return !scene || scene->TryCompleteOnDemand() || Game::ResultScreen::Current();
        }));
        LeaveTheResultScreenByTouches();
        if (mission == 0) ASSERT_NO_FATAL_FAILURE(SetTheEventStartScreenAside());
    }
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the second house's dialog did not close";
    auto* map = RunningMap(*manager);
    auto* screen = Game::RenovationMapScreen::Current();
    ASSERT_TRUE(map && screen);
    // The hand on the house's pin once the camera is on it.
    Platform::RectTransform* pin = nullptr;
    // The target is null until the tutorial has reached the point where it waits for a tap, so
    // waiting for it also waits out the camera's way to the house.
    ASSERT_TRUE(RunUntil([&] { return (pin = screen->TutorialTapTarget()) != nullptr; })) << "the purchase tutorial points at the house";
    ASSERT_EQ(map->GetObjectState("house_2"), Game::MapObjectStateType::Unlocked);
    EXPECT_EQ(Game::PurchaseHousePopup::Current(), nullptr) << "nothing is bought before the tap";
    ASSERT_TRUE(TouchButton(*pin));
    // The popup is there as soon as the touch has been played, so it is read without a wait of its
    // own.
    auto* popup = Game::PurchaseHousePopup::Current();
    ASSERT_NE(popup, nullptr) << "the pin's touch opens the purchase popup";
    EXPECT_EQ(popup->Parameters().HouseId, "house_2");
    EXPECT_TRUE(popup->Parameters().IsTutorialPurchase);
    EXPECT_EQ(screen->TutorialTapTarget(), nullptr) << "the step waits for the popup now, not for the pin";
    // The popup is open but does not take input yet; the order of this check and the wait after it
    // covers both phases.
    EXPECT_FALSE(popup->Interactable()) << "a tutorial purchase waits before its hand";
    ASSERT_TRUE(RunUntil([&] { return popup->Interactable(); }));
    auto* tutorials = dynamic_cast<Game::TutorialController*>(Game::GameFlowLinks::Tutorials());
    ASSERT_NE(tutorials, nullptr);
    EXPECT_TRUE(tutorials->ShadeIsActive()) << "the shade over the purchase button";
    ASSERT_TRUE(TouchButton(*popup->_purchaseButton));
    EXPECT_EQ(_console.Count("PurchaseHousePopup: house_2 bought"), 1u);
    ASSERT_TRUE(RunUntil([&] { return !Game::PurchaseHousePopup::Current(); })) << "the popup closes after the purchase";
    // The house may be past being merely bought at this point, so the test only asks that it is no
    // longer waiting to be bought.
    EXPECT_NE(map->GetObjectState("house_2"), Game::MapObjectStateType::Unlocked) << "the house is owned";
    EXPECT_TRUE(RunUntil([&] { return _console.Count("Narrative action second_house completed") > 0; }))
        << "the story goes on once the popup has closed";
    // A shade that stayed would hold back the touches on the map after the story's step has ended.
    EXPECT_FALSE(tutorials->ShadeIsActive());
}

/// The UI control the tutorial's tapping hand points at, or null.
Platform::RectTransform* HandTarget() {
    // Goes from the overlay to the click tutorial and to its current target. Null stands for each
    // missing link: no overlay, a hidden hand, or a hand that points at something other than a UI
    // control.
    auto* overlay = dynamic_cast<Game::TutorialController*>(Game::GameFlowLinks::Tutorials());
    auto* click = overlay ? overlay->Click() : nullptr;
    auto* params = click && click->IsVisible() ? click->CurrentParams() : nullptr;
    const auto* ui = dynamic_cast<Game::ClickTutorial::BindToUiObject*>(params);
    return ui && ui->Target ? ui->Target->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
}

// A new player after the second mission, the second house bought: the story's recycling lesson
// points at the HUD's recycling button and walks the first order by its hands on the shipped
// screen: the slots' loads (the last sends object 0's vehicle on the map away), the gem skip the
// lesson pays for (the vehicle comes back), both tools; the order's reward is claimed and the
// next order waits.
TEST_F(CompositionTest, AfterTheSecondMissionTheStoryLeadsToRecyclingAndTheMapsVehicleFollowsTheFirstOrder) {
    using State = Game::RecyclingObjectState;
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
    for (int mission = 0; mission < 2; ++mission) {
        SCOPED_TRACE(mission);
        // A transition may still run after the second mission's start is due, so each round waits
        // for a map that is at rest.
        ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
        ASSERT_TRUE(Game::RenovationMapScreen::Current()->Play());
        ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::ILevelScene::Current(); }));
        ASSERT_TRUE(RunUntil([&] {
            auto* scene = Game::ILevelScene::Current();
            return !scene || scene->TryCompleteOnDemand() || Game::ResultScreen::Current();
        }));
        LeaveTheResultScreenByTouches();
        if (mission == 0) ASSERT_NO_FATAL_FAILURE(SetTheEventStartScreenAside());
    }
    // The second house first: its dialog, its pin and its popup's purchase button.
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the second house's dialog did not close";
    auto* screen = Game::RenovationMapScreen::Current();
    ASSERT_NE(screen, nullptr);
    Platform::RectTransform* pin = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (pin = screen->TutorialTapTarget()) != nullptr; }));
    ASSERT_TRUE(TouchButton(*pin));
    auto* purchase = Game::PurchaseHousePopup::Current();
    // The order of the two parts matters: the pointer is tested before the wait, whose condition
    // uses it.
    ASSERT_TRUE(purchase && RunUntil([&] { return purchase->Interactable(); }));
    ASSERT_TRUE(TouchButton(*purchase->_purchaseButton));
    ASSERT_TRUE(RunUntil([&] { return _console.Count("Narrative action second_house completed") > 0; }));

    // The recycling lesson: its dialog, then the hand on the HUD's recycling button.
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the recycling dialog did not close";
    auto* hud = Game::UIRecyclingController::Instance();
    ASSERT_NE(hud, nullptr);
    auto* save = Game::GameSaveData::Instance();
    // Stays a reference to the record for the whole lesson, so the conditions given to follow see
    // each change of its state.
    const auto& object = save->RecyclingData.RecyclingObjects.at("recycling_object_0");
    EXPECT_EQ(object.State, State::Loading) << "the story unlocked object 0";
    Platform::RectTransform* target = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (target = HandTarget()) != nullptr; })) << "the hand shows";
    // Compares the objects themselves, so a hand on another button of the HUD fails even when that
    // one stands close by.
    EXPECT_EQ(&target->GetGameObject(), &hud->_recyclingButtonRoot->GetGameObject()) << "on the HUD's recycling button";
    auto* vehicles = Platform::SceneManager::FindFirstObjectByType<Game::RecyclingMapObjectsController>();
    ASSERT_NE(vehicles, nullptr) << "the map's world scene has the vehicles";
    auto* vehicle = vehicles->VehicleOf("recycling_object_0");
    ASSERT_NE(vehicle, nullptr);
    // The vehicle's timeline is read at each stage of the order: it stands while loading, plays
    // once the order is processed and stands again after the return.
    EXPECT_FALSE(vehicle->TimelinePlayer()->IsPlaying()) << "parked while loading";
    ASSERT_TRUE(RunUntil([&] { return hud->IsButtonActive() && !Platform::Tweening::Tweens::IsTweening(hud); }));
    ASSERT_TRUE(TouchButton(*hud->ButtonRect()));
    ASSERT_TRUE(RunUntil([&] { return Game::RecyclingScreen::Current() != nullptr; })) << "the button's touch opens the screen";

    // Each hand of the lesson followed, as a player touches where it points, while `going` holds;
    // the touches made.
    const auto follow = [&](const std::function<bool()>& going) {
        // Counts the touches, which callers compare with the lesson's steps: loading two slots
        // takes at least 4, a slot and the popup's button for each.
        int touches = 0;
        const bool done = RunUntil([&] {
            if (!going()) return true;
            auto* hand = HandTarget();
            auto* open = Game::RecyclingScreen::Current();
            // Waits while the hand is hidden, its control takes no input or the popup is still
            // moving. After more than 12 touches it makes no more, so a lesson that is stuck ends
            // at the frame bound.
            if (!hand || !open || !hand->GetGameObject().ActiveInHierarchy() ||
                !Platform::CanvasGroup::InteractableInHierarchy(hand->GetGameObject()) ||
                Platform::Tweening::Tweens::IsTweening(open->_resourceLoadPopup.Get()) || touches > 12)
                return false;
            ++touches;
            // The result is not used: after a touch that missed, the hand still points there and a
            // later frame tries again, with the count going up.
            TouchButton(*hand);
            return false;
        });
        EXPECT_TRUE(done) << "touches: " << touches;
        return touches;
    };
    // The slots' hands (a slot, then the popup's load) until both slots are full.
    EXPECT_GE(follow([&] { return object.State == State::Loading; }), 4);
    ASSERT_EQ(object.State, State::Processing);
    EXPECT_TRUE(vehicle->TimelinePlayer()->IsPlaying()) << "the last slot loaded sends the vehicle away";
    EXPECT_LT(vehicle->TimelinePlayer()->Time(), 1.0f) << "from the start of its departure";
    // The skip's hand: the lesson grants the gems its price asks, and the vehicle comes back.
    const auto gems = save->GetCurrency(Game::Currency::Gems);
    // The journal's size before the skip; the claim event checked further down is counted from
    // here.
    const auto seen = NativeSdk::Instance().Journal().size();
    // One touch is the whole step. The gems are equal before and after it because the lesson
    // grants the price that the skip then takes.
    EXPECT_EQ(follow([&] { return object.State == State::Processing; }), 1);
    ASSERT_EQ(object.State, State::ReadyToClaim);
    EXPECT_EQ(save->GetCurrency(Game::Currency::Gems), gems) << "the skip cost what the lesson granted";
    EXPECT_FALSE(vehicle->TimelinePlayer()->IsPlaying());
    // The timeline was moved to its end and not left where the skip met it, so the vehicle stands
    // where an ordinary return would leave it.
    EXPECT_FLOAT_EQ(vehicle->TimelinePlayer()->Time(), vehicle->_moveAnimationDuration) << "returned: the end of its arrival";
    // Both tools' hands, the second slot's first: the order's reward is claimed and the next
    // order comes; the lesson closes the screen.
    const auto saws = save->GetCurrency(Game::Currency::Saw);
    const auto hammers = save->GetCurrency(Game::Currency::Hammer);
    EXPECT_EQ(follow([&] { return object.State == State::ReadyToClaim; }), 2);
    EXPECT_EQ(save->GetCurrency(Game::Currency::Saw), saws + 1);
    EXPECT_EQ(save->GetCurrency(Game::Currency::Hammer), hammers + 1);
    // One report for the order although two tools were claimed, so the event belongs to the last
    // claim and not to each.
    EXPECT_EQ(EventsSent("recycling_task_reward_claimed", seen).size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !Game::RecyclingScreen::Current(); })) << "the lesson closes the screen";
    ASSERT_TRUE(RunUntil([&] { return _console.Count("Narrative action recycling_first_order completed") > 0; }));
    EXPECT_EQ(object.State, State::Loading) << "the second order";
    EXPECT_FALSE(vehicle->TimelinePlayer()->IsPlaying()) << "parked while loading";
}

// A piece whose content bundle is still on its way when the level shows it: the slot keeps its
// stand-in while the server holds the bundle, and the first of its five-second checks after the
// bundle has come puts the piece in the stand-in's place.
TEST_F(CompositionTest, AFurniturePieceWhoseBundleComesAfterTheLevelOpenedReplacesItsStandInOnceServed) {
    constexpr const char* Bundle = "Redecor_2.bundle";
    // Set before the launch, so no earlier request can bring the bundle to the device. Hold keeps
    // a request open without an answer until ReleaseHeld is called.
    _server.Content().SetFault(Bundle, {Server::ContentFault::Kind::Hold});
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto& map = Game::RenovationMapScreen::Current()->GetGameObject().GetScene();
    auto start = manager->StartLevelAsync(Game::LevelSettings("Level_3", nullptr), "test", &map);
    // Waits for the level's stage as well, because the slot looked for below belongs to it.
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::Level::Current() && Game::Level::Current()->CurrentStage(); }));
    auto* sofa = Game::RedecorLibrary::Instance()->GetObject("sofa_04", false);
    ASSERT_NE(sofa, nullptr);
    ASSERT_FALSE(sofa->IsDownloaded()) << "a fresh device has none of the second furniture bundle";

    // The bundle's download is under way, held by the server.
    auto download = Game::BundlesLibrary::DownloadPacksAsync({Game::BundleID::Redecor_2}, {});
    // This loop is bounded by real time, two minutes of the steady clock, since the request
    // reaches the server outside the game's virtual clock.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (_server.Content().HeldRequests(Bundle) == 0 && std::chrono::steady_clock::now() < guard) {
        ASSERT_TRUE(NativeSdk::Instance().WaitIdle());
        Advance(100);
    }
    // One request for the bundle and no more; a second would mean that two downloads of the same
    // bundle are under way.
    ASSERT_EQ(_server.Content().HeldRequests(Bundle), 1u) << "the bundle was never asked for";

    // The room's sofa slot, out as its furniture phase brings it, takes the piece as its saved
    // record gives it: the stand-in shows.
    auto* slotObject = Game::Level::Current()->GetGameObject().Find("Stage/furniture_slots/pin_sofa");
    // Each lookup is made only when the one before it found something, so a missing object ends in
    // one assertion and not in a crash.
    auto* slot = slotObject ? slotObject->GetComponent<Game::RenovationPlaceholder>() : nullptr;
    ASSERT_NE(slot, nullptr);
    auto* standInObject = slotObject->Find("stand_in");
    auto* standIn = standInObject ? standInObject->GetComponent<Platform::Renderer>() : nullptr;
    auto* standInCollider = slotObject->GetComponent<Platform::Collider>();
    ASSERT_TRUE(standIn && standInCollider);
    slot->Activate();
    ASSERT_TRUE(slotObject->ActiveInHierarchy());
    slot->ApplyLibraryObject(sofa, false);
    EXPECT_TRUE(slot->AppliedNonDownloadedObject());
    EXPECT_EQ(slot->LoadedModel(), nullptr);
    EXPECT_TRUE(standIn->Enabled());
    EXPECT_TRUE(standInCollider->Enabled());
    // The slot has made a check or more by now, so the later counts are compared with this number.
    const auto checks = slot->DownloadChecksCount();
    // Frames of 20 ms, within the frame loop's cap on a frame's game time.
    for (int t = 0; t < 10'100; t += 20) Advance(20);
    // The loop ran 10 100 ms of game time, which hold the checks at 5 s and at 10 s but not a
    // third one, hence plus 2.
    EXPECT_EQ(slot->DownloadChecksCount(), checks + 2) << "a check every five seconds";
    EXPECT_EQ(slot->LoadedModel(), nullptr) << "still held";
    EXPECT_TRUE(standIn->Enabled());

    _server.Content().ReleaseHeld(Bundle);
    for (int frame = 0; frame < 1000 && !download.IsCompleted(); ++frame) {
        // Draining the client in each frame keeps the number of frames small. The download has to
        // end before the slot's next check is due, or the line that expects no model yet would
        // fail.
        Platform::Http::HttpClient::WaitIdle();
        Advance(20);
    }
    ASSERT_TRUE(download.IsCompletedSuccessfully());
    EXPECT_EQ(_console.Count("Redecor_2 is downloaded."), 1u);
    EXPECT_TRUE(sofa->IsDownloaded());
    EXPECT_EQ(slot->LoadedModel(), nullptr) << "the slot waits for its next check";
    // Covers a whole interval of 5 s and a little more, so the next check falls into it wherever
    // in the interval the bundle came. The loop ends early once the model is there.
    for (int t = 0; t < 5'100 && !slot->LoadedModel(); t += 20) Advance(20);
    auto* piece = slot->LoadedRedecorModel();
    ASSERT_NE(piece, nullptr) << "the piece did not replace its stand-in";
    EXPECT_EQ(piece->Guid(), "sofa_04");
    EXPECT_FALSE(slot->AppliedNonDownloadedObject());
    EXPECT_LE(slot->DownloadChecksCount(), 5);
    EXPECT_FALSE(standIn->Enabled()) << "the stand-in is hidden";
    EXPECT_FALSE(standInCollider->Enabled());
    // The slot still holds the same library object; only its model was exchanged, not the player's
    // choice.
    EXPECT_EQ(slot->AppliedLibraryObject(), sofa);
}

TEST_F(CompositionTest, TheThirdLevelsVariantPanelShowsEachPiecePosedAndFittedInItsCell) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    // The opening dialog would cover the panel in the drawn frame: read through first.
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto& map = Game::RenovationMapScreen::Current()->GetGameObject().GetScene();
    auto start = manager->StartLevelAsync(Game::LevelSettings("Level_3", nullptr), "test", &map);
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::Level::Current() && Game::Level::Current()->CurrentStage(); }));
    auto* slotObject = Game::Level::Current()->GetGameObject().Find("Stage/furniture_slots/pin_coffee_table");
    auto* slot = slotObject ? slotObject->GetComponent<Game::RenovationPlaceholder>() : nullptr;
    ASSERT_NE(slot, nullptr);
    // Out and editable as its furniture phase makes it; the phases before are not the subject.
    slot->Activate();
    // The slot has to be active and open for editing before its pin can bring up the selector.
    slot->SetAllowEdit(true);
    slot->OpenSelectorFromPin();
    auto* panel = Game::ObjectWithPinAndV3Selector::LevelSelector();
    ASSERT_TRUE(panel && panel->GetGameObject().ActiveInHierarchy()) << "the coffee table's pin opens the variant panel";
    std::vector<Game::RedecorVariant*> cells;
    // Counts only cells that are shown and hold an object; the panel's list may contain others.
    for (const auto& ref : panel->Variants())
        if (auto* cell = ref.Get(); cell && cell->GetGameObject().ActiveInHierarchy() && cell->NullableRedecorLibraryObject()) cells.push_back(cell);
    ASSERT_GE(cells.size(), 3u);
    // Null when the cell shows another kind of content or none, so the waits below test the result
    // before they use it.
    const auto preview = [](const Game::RedecorVariant* cell) { return dynamic_cast<Game::RedecorObjectContent*>(cell->_content.Get()); };
    ASSERT_TRUE(RunUntil([&] {
        // A cell whose model is still loading keeps the wait going, since position and size can be
        // measured only on a loaded model.
        return std::all_of(cells.begin(), cells.end(), [&](const Game::RedecorVariant* cell) { return preview(cell) && preview(cell)->ContentView(); });
    })) << "every piece's preview loads";
    RunFrames(2);

    for (const auto* cell : cells) {
        SCOPED_TRACE(cell->NullableRedecorLibraryObject()->GuidString());
        auto& model = *preview(cell)->ContentView();
        const auto& area = *preview(cell)->_content.Get();
        // The dot product of two unit quaternions is 1 or -1 when both describe the same turn,
        // hence the absolute value; below 0.999 the piece is turned away from its resting pose.
        EXPECT_LT(std::abs(Platform::Quaternion::Dot(model.GetTransform().Rotation(), Platform::Quaternion::identity)), 0.999f)
            << "the piece takes its catalogue pose";
        // Fitted: the drawn box inside the cell's rectangle, as wide or as high as it.
        Platform::Vector3 corners[4];
        area.GetWorldCorners(corners);
        const auto bounds = Game::RedecorUtils::GetWorldBounds(model);
        // Corner 0 is the lower left and corner 2 the upper right one, so their differences give
        // the width and the height of the cell's area in world units.
        const float width = corners[2].x - corners[0].x, height = corners[2].y - corners[0].y;
        // One hundredth of the longer side is allowed for rounding: an area of 2 by 1 gives 0.02.
        const float slack = 0.01f * std::max(width, height);
        EXPECT_GE(bounds.min().x, corners[0].x - slack);
        EXPECT_LE(bounds.max().x, corners[2].x + slack);
        EXPECT_GE(bounds.min().y, corners[0].y - slack);
        EXPECT_LE(bounds.max().y, corners[2].y + slack);
        // The larger of the two ratios has to be 1 within 0.02. A piece with 0.7 of the width and
        // 0.99 of the height fills its cell, one with 0.7 and 0.9 is too small.
        EXPECT_NEAR(std::max(bounds.size().x / width, bounds.size().y / height), 1.0f, 0.02f) << "fills its cell by width or height";
    }

    // In a drawn frame (half the screen each way) too: each piece lights a good part of its own
    // cell's pixels and none outside it, the cells side by side.
    constexpr int Width = 540, Height = 960;
    const auto shown = Platform::ScreenFrame::Capture(Width, Height);
    std::vector<float> lefts;
    for (const auto* cell : cells) {
        SCOPED_TRACE(cell->NullableRedecorLibraryObject()->GuidString());
        const auto& rect = *cell->GetGameObject().GetComponent<Platform::RectTransform>();
        auto& root = cell->GetGameObject().GetComponentInParent<Platform::Canvas>()->RootCanvas();
        const auto inRoot = rect.RectInRoot();
        // From canvas units to pixels of the captured frame. The same factor serves both
        // directions, as the frame has half of the screen's width and half of its height.
        const float scale = root.ScaleFactor() * static_cast<float>(Width) / static_cast<float>(Platform::Screen::Width());
        const float x0 = inRoot.x * scale, x1 = (inRoot.x + inRoot.width) * scale;
        const float y0 = inRoot.y * scale, y1 = (inRoot.y + inRoot.height) * scale;
        lefts.push_back(x0);
        auto& model = *preview(cell)->ContentView();
        // The model is hidden for one capture only. The pixels that differ between the two frames
        // are the ones it lights.
        model.SetActive(false);
        const auto without = Platform::ScreenFrame::Capture(Width, Height);
        model.SetActive(true);
        int inside = 0, outside = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                if (shown->GetPixel(x, y) == without->GetPixel(x, y)) continue;
                const bool within = x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1;
                ++(within ? inside : outside);
            }
        // More than an eighth of the cell has to change: a cell of 80 by 80 pixels has 6400, so
        // more than 800.
        EXPECT_GT(inside, (x1 - x0) * (y1 - y0) / 8) << "the piece shows in its cell";
        EXPECT_EQ(outside, 0) << "nothing of it outside its cell";
    }
    std::sort(lefts.begin(), lefts.end());
    // After the sorting equal left edges stand next to each other, so a search for equal
    // neighbours finds cells that lie on top of one another.
    EXPECT_EQ(std::adjacent_find(lefts.begin(), lefts.end()), lefts.end()) << "each cell has a place of its own";
}

/// A finger on the screen's point of a world point, in frames of 20 ms of game time.
void TouchWorld(const Platform::Camera& camera, Platform::Vector3 world, Platform::TouchPhase phase) {
    // The point is projected with the camera as it stands now, so a target stays under the finger
    // when the camera has moved since the last call.
    const Platform::Vector3 p = camera.WorldToScreenPoint(world);
    Platform::Input::SetTouches({{0, {p.x, p.y}, phase}});
    Platform::FrameLoop::Instance().Advance(20);
    // A touch that has ended is taken away after its frame, or it would still be there in the
    // frames that follow.
    if (phase == Platform::TouchPhase::Ended) Platform::Input::SetTouches({});
}

/// A tap on the world point, then `restMs` of game time.
void TapWorld(const Platform::Camera& camera, Platform::Vector3 world, int restMs) {
    TouchWorld(camera, world, Platform::TouchPhase::Began);
    TouchWorld(camera, world, Platform::TouchPhase::Ended);
    // The rest gives what the tap began, such as a movement or a flight of the camera, time to
    // finish; callers choose it by what they tapped.
    for (int t = 0; t < restMs; t += 20) Platform::FrameLoop::Instance().Advance(20);
}

/// A finger takes the item and lets it go over the point, in ten moves; the finger holds the item
/// above it, so it aims below the point.
void DragWorld(const Platform::Camera& camera, const Game::Stuff& item, Platform::Vector3 target) {
    // The offset is given in screen units and the item moves in the world, so the camera's scale
    // converts it. The item then ends at the target although the finger stays below it.
    const Platform::Vector3 offset{0.0f, Game::GameSettings::FingerStuffOffset * Game::Utils::ScreenToWorldScale(&camera), 0.0f};
    const Platform::Vector3 from = item.GetTransform().Position();
    TouchWorld(camera, from, Platform::TouchPhase::Began);
    // The first move is at a tenth of the way and the tenth at its end, so the item passes the
    // places between and does not jump.
    for (int step = 1; step <= 10; ++step)
        TouchWorld(camera, Platform::Vector3::Lerp(from, target - offset, static_cast<float>(step) / 10.0f), Platform::TouchPhase::Moved);
    TouchWorld(camera, target - offset, Platform::TouchPhase::Ended);
    // 600 ms for the item to fly or fall into its place before the caller looks at the result.
    for (int t = 0; t < 600; t += 20) Platform::FrameLoop::Instance().Advance(20);
}

// A new player's second level, the shipped trash room, played by touches from the map: the old
// wardrobe broken in its three steps, every trash item dragged into its labelled box, each taped box
// tapped away, the stains rubbed, the dirty window wiped and the old chair taken apart, then Complete; the level's completion reaches the save and the map comes back.
/// The second mission's level reached as a new player reaches it: the opening dialog tapped
/// through, the first level played from the map (completed on demand, it is not the subject), the
/// result screen left by touches, then the map's play button touched.
class SecondLevelTest : public CompositionTest {
protected:
    /// The game controller once the play button for the second level was touched, else null.
    Game::GameManager* TouchPlayForTheSecondLevel() {
        auto* manager = Launch();
        if (!manager) return nullptr;
        // A method with a return value cannot use ASSERT, so failures are reported by EXPECT and a
        // null result tells the test to stop.
        EXPECT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
        EXPECT_TRUE(RunUntil([&] { return _console.Count("PlayButtonTutorial shown") > 0; }));
        if (!TouchButton(*Game::RenovationMapScreen::Current()->_playButton.Get())) return nullptr;
        if (!RunUntil([&] { return manager->IsLevelRunning() && Game::ILevelScene::Current(); })) return nullptr;
        EXPECT_TRUE(Game::ILevelScene::Current()->TryCompleteOnDemand());
        LeaveTheResultScreenByTouches();
        SetTheEventStartScreenAside();
        // The helper before it uses assertions, and those return only from the helper itself; a
        // failure in it is noticed here.
        if (HasFatalFailure()) return nullptr;
        auto* map = Game::RenovationMapScreen::Current();
        // The button has to exist, to be fully grown and to be free of the result screen, and the
        // transition has to be over; the touch after this is aimed at its place.
        if (!map || !RunUntil([&] {
                return map->_playButton && !manager->IsLevelTransitionBusy() && !Game::ResultScreen::Current() &&
                       map->_playButton->GetTransform().LocalScale().x > 0.99f;
            }))
            return nullptr;
        const auto* save = Game::GameSaveData::Instance();
        // Taken right before the touch, so it includes the first level; the tests measure only
        // what the second level changes.
        _before = {save->CompletedLevelsCount, save->LevelNumber, save->MissionsData.CompletedMissionsCount};
        return TouchButton(*map->_playButton.Get()) ? manager : nullptr;
    }
    /// The player's progress as it was before the touch.
    struct Progress {
        std::int32_t CompletedLevelsCount = 0, LevelNumber = 0, CompletedMissionsCount = 0;
    } _before;
};

TEST_F(SecondLevelTest, Level2IsPlayedFromTheMapByTouchesWardrobeTrashAndBoxesThenComplete) {
    auto* manager = TouchPlayForTheSecondLevel();
    ASSERT_NE(manager, nullptr);
    auto* save = Game::GameSaveData::Instance();
    // CurrentStage comes later than the level itself, and the objects used below are found through
    // it.
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::Level::Current() && Game::Level::Current()->CurrentStage(); }));
    auto* level = Game::Level::Current();
    ASSERT_EQ(level->LevelSceneName(), "Level_2");
    EXPECT_EQ(save->LevelName, std::optional<std::string>("Level_2")) << "the level is stamped into the save";
    // When the stage is of another class the message prints its name.
    auto* stage = dynamic_cast<Game::RenovationStage*>(level->CurrentStage());
    ASSERT_NE(stage, nullptr) << level->CurrentStage()->StageName();
    EXPECT_TRUE(stage->HasTask(Game::RenovationTaskType::Trash));
    auto* root = &level->GetGameObject();
    // The recycle placeholders took their objects from the recycle library.
    auto* wardrobeObject = root->Find("Stage/wardrobe_spot_old_wardrobe_01");
    ASSERT_NE(wardrobeObject, nullptr);
    EXPECT_NE(root->Find("Stage/window_spot_old_window_01"), nullptr);
    EXPECT_NE(root->Find("Stage/window_spot_curtains"), nullptr);
    // Once the library's object stands in the room, the placeholder that marked the spot has to be
    // hidden, or both would be seen.
    EXPECT_FALSE(root->Find("Stage/wardrobe_spot")->ActiveSelf());
    auto* wardrobe = wardrobeObject->GetComponent<Game::AnimatedRecycleFurniture>();
    ASSERT_NE(wardrobe, nullptr);
    auto* camera = level->GetRoomCamera()->GetComponent<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    // The level opens with its input closed; touches before this point would be lost.
    ASSERT_TRUE(RunUntil([&] { return level->IsUserInputEnable(); }));

    // A dialog the level's lessons open over it, tapped through when one is open or opens within
    // `waitMs` of game time.
    const auto dialogTappedThrough = [&](int waitMs) {
        // With 0 it only looks whether a dialog is open already. Otherwise it runs frames of 100
        // ms until one opens or the time is used up.
        for (int t = 0; t < waitMs && !Game::NarrativeDialogsScreen::Current(); t += 100) Advance(100);
        // True only when a dialog was there and was closed by at least one tap, so the caller can
        // count the lessons.
        return Game::NarrativeDialogsScreen::Current() && TapThroughTheOpeningDialog().second > 0;
    };

    // The wardrobe: a tap on what is left of it, one step at a time; breaking it opens the
    // recycling lesson's dialog, tapped through before the next tap.
    int lessonDialogs = 0;
    for (const char* part : {"front_doors", "front_frame", "back_panel"}) {
        SCOPED_TRACE(part);
        // The lesson's dialog may lie over the room when the next part is due, and it would take
        // the tap meant for the wardrobe.
        if (dialogTappedThrough(0)) ++lessonDialogs;
        // Each tap has to finish one step and not more, so the count is compared with the one
        // before the tap.
        const int before = wardrobe->CompletedStepsCount();
        const auto* collider = wardrobeObject->Find(part)->GetComponent<Platform::Collider>();
        ASSERT_TRUE(collider && collider->Enabled());
        // The rest of 1500 ms lets the part come away before the next one is aimed at.
        TapWorld(*camera, collider->Bounds().center, 1500);
        EXPECT_EQ(wardrobe->CompletedStepsCount(), before + 1);
    }
    if (dialogTappedThrough(3000)) ++lessonDialogs;
    // The dialog may open after the first, the second or the last tap; whichever it was, the sum
    // has to be one.
    EXPECT_EQ(lessonDialogs, 1) << "the old furniture's lesson speaks once";
    EXPECT_TRUE(wardrobe->IsCompleted());

    // Every item into its box, then a tap on the taped box.
    const auto boxes = stage->GetLevelObjects<Game::TrashBox>();
    ASSERT_EQ(boxes.size(), 2u);
    for (auto* trash : boxes) {
        SCOPED_TRACE(trash->GetGameObject().Name());
        auto* box = trash->PackBox();
        const auto items = box->TargetStuff();
        ASSERT_FALSE(items.empty());
        for (auto* item : items) {
            // Aims at the middle of the box's upper side: the centre of its bounds raised by half
            // their height.
            DragWorld(*camera, *item, box->ColliderBounds().center + Platform::Vector3{0, box->ColliderBounds().extents.y, 0});
            EXPECT_TRUE(box->IsPacked(*item)) << item->GetGameObject().Name();
        }
        // The box takes a tap only when it is full and its closing has been played, so the wait
        // stands between the last item and the tap.
        ASSERT_TRUE(RunUntil([&] { return box->CanBeClicked(); })) << "the flaps close and the tape shows";
        TapWorld(*camera, box->ColliderBounds().center, 3000);
        EXPECT_TRUE(trash->IsCompleted()) << "the box slid away";
    }

    // The stains: a tap flies the camera to each, then the finger rubs it away.
    for (auto* stain : stage->GetLevelObjects<Game::RemovableStain>()) {
        SCOPED_TRACE(stain->GetGameObject().Name());
        ASSERT_TRUE(RunUntil([&] { return stain->CanBeClicked(); }));
        TapWorld(*camera, stain->Collider()->Bounds().center, 600);
        ASSERT_TRUE(stain->InRemoveMode());
        // The stain is rubbed along its own right axis, 0.2 units to each side of the centre, so
        // the finger stays on it however it is turned.
        const auto centre = stain->Collider()->Bounds().center;
        const auto along = stain->GetTransform().Right() * 0.2f;
        TouchWorld(*camera, centre, Platform::TouchPhase::Began);
        // The moves go to the two sides by turns until the stain is gone; 400 are the limit, and
        // the check after the loop fails when they were not enough.
        for (int move = 0; move < 400 && !stain->IsCompleted(); ++move)
            TouchWorld(*camera, centre + along * (move % 2 ? 1.0f : -1.0f), Platform::TouchPhase::Moved);
        TouchWorld(*camera, centre, Platform::TouchPhase::Ended);
        EXPECT_TRUE(stain->IsCompleted());
        // 600 ms before the next stain, so its wait and its tap do not meet the end of this one.
        for (int t = 0; t < 600; t += 20) Platform::FrameLoop::Instance().Advance(20);
    }
    // The dirty window: a tap, then each tile wiped in three strokes.
    for (auto* window : stage->GetLevelObjects<Game::DirtyWindow>()) {
        TapWorld(*camera, window->Collider()->Bounds().center, 600);
        ASSERT_TRUE(window->IsCleaning());
        for (const auto& column : window->TilesColumns())
            for (auto* tile : column)
                for (const float y : {-0.3f, 0.0f, 0.3f}) {
                    // The strokes are given in the tile's own coordinates, from -0.4 to 0.4 at
                    // three heights, and turned into world points. They fit the tile whatever its
                    // place, turn and size.
                    const auto at = [&](float x) { return tile->GetTransform().TransformPoint({x, y, 0.0f}); };
                    TouchWorld(*camera, at(-0.4f), Platform::TouchPhase::Began);
                    for (const float x : {-0.2f, 0.0f, 0.2f, 0.4f}) TouchWorld(*camera, at(x), Platform::TouchPhase::Moved);
                    // The finger is lifted after each stroke, so the way to the next height does
                    // not count as wiping.
                    TouchWorld(*camera, at(0.4f), Platform::TouchPhase::Ended);
                }
        for (int t = 0; t < 1000; t += 20) Platform::FrameLoop::Instance().Advance(20);
        EXPECT_TRUE(window->IsCompleted());
    }
    // The old chair: a tap a part.
    for (auto* chair : stage->GetLevelObjects<Game::RecycleFurniture>()) {
        // The number of steps bounds the taps. The current step is read before each one, as it
        // names the collider to aim at.
        for (int tap = 0; tap < chair->RecycleStepsCount() && !chair->IsCompleted(); ++tap)
            TapWorld(*camera, chair->Steps()[static_cast<std::size_t>(chair->CurrentStep())]->Bounds().center, 600);
        EXPECT_TRUE(chair->IsCompleted());
    }
    // With the trash and the old furniture gone the lesson's tickets dialog may follow.
    dialogTappedThrough(3000);

    // The walls: the pin, a paint or wallpaper of the variant panel, the box that drops in tapped,
    // then each tile rubbed (paint) or tapped (wallpaper, a column at a time) at its middle.
    const auto walls = stage->GetLevelObjects<Game::RedecorWall>();
    ASSERT_EQ(walls.size(), 1u);
    auto* wall = walls.front();
    ASSERT_EQ(wall->WallTiles().size(), 10u);
    // The pin has to be shown, ready for a click and within the screen; the last part is needed
    // because a pin in the world can lie outside the view.
    ASSERT_TRUE(RunUntil([&] { return wall->IsPinVisible() && wall->ScreenPin()->CanClick() && VisibleCenter(*wall->ScreenPin()->Root()); }))
        << "the walls' phase follows the trash";
    ASSERT_TRUE(TouchButton(*wall->ScreenPin()));
    auto* selector = Game::ObjectWithPinAndV3Selector::LevelSelector();
    ASSERT_TRUE(selector);
    ASSERT_TRUE(RunUntil([&] {
        // The panel is open, has variants and its select button takes input, which together mean
        // that its entrance is over.
        return selector->GetGameObject().ActiveInHierarchy() && !selector->Variants().empty() && selector->_selectButton->IsInteractable();
    })) << "the panel moved in";
    ASSERT_EQ(wall->Variants().size(), 3u) << "drawn as the stage ran";
    ASSERT_TRUE(selector->Variants().front()->NullableRedecorLibraryObject());
    // The first variant is taken, whichever was drawn. It may be a paint or a wallpaper, so the
    // tiles below are worked on according to the box that comes.
    ASSERT_TRUE(TouchButton(*selector->Variants().front()->Button()));
    ASSERT_TRUE(selector->SelectedObject());
    ASSERT_TRUE(TouchButton(*selector->_selectButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return wall->SelectedBox() && wall->SelectedBox()->IsInPlace; })) << "the box drops in and is picked";
    auto* box = wall->SelectedBox();
    EXPECT_TRUE(box->CurrentSnap().shelf) << "on a free place of the floor";
    TapWorld(*camera, box->Collider()->Bounds().center, 300);
    // A tap on the box that is picked already must not put it down again.
    EXPECT_EQ(wall->SelectedBox(), box);
    for (std::size_t i = 0; i < wall->WallTiles().size(); ++i) {
        const auto& tile = wall->WallTiles()[i];
        // Passed over are the tiles that a finger cannot reach well, which get their object by
        // copying, and tiles that hold one already, as a tap with wallpaper covers a whole column.
        if (tile.hardToPaint || wall->Tiles[i].Object) continue;
        const auto centre = tile.paintTile->GetTransform().Position();
        if (box->IsWallpaperBox()) {
            TapWorld(*camera, centre, 100);
        } else {
            TouchWorld(*camera, centre, Platform::TouchPhase::Began);
            // Paint needs a movement on the tile, so the finger goes a little to the side and
            // back; a tap alone serves only for wallpaper.
            TouchWorld(*camera, centre + tile.paintTile->GetTransform().Right() * 0.1f, Platform::TouchPhase::Moved);
            TouchWorld(*camera, centre, Platform::TouchPhase::Ended);
        }
        EXPECT_EQ(wall->Tiles[i].Object, box->LibraryObject.get()) << tile.placeholder->GetGameObject().Name();
    }
    for (int t = 0; t < 600; t += 20) Platform::FrameLoop::Instance().Advance(20);  // the last plank passes
    // Completion is read only after the pause above, because the last tile's work still has to be
    // played.
    EXPECT_TRUE(wall->IsCompleted());
    for (std::size_t i = 0; i < wall->WallTiles().size(); ++i)
        EXPECT_TRUE(wall->Tiles[i].Object) << "the hard tile copies its neighbour: " << wall->WallTiles()[i].placeholder->GetGameObject().Name();
    EXPECT_FALSE(box->GetGameObject().ActiveSelf()) << "sold";

    // The wall's Next ends its edit; then the level's Complete.
    auto* hud = Platform::SceneManager::FindFirstObjectByType<Game::LevelUI>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(RunUntil([&] {
        auto* next = hud->NextButton();
        // Next has to be there, visible and enabled. The pointers are tested in turn, since the
        // HUD makes the button only when it is needed.
        return next && next->Button() && next->Button()->GetGameObject().ActiveInHierarchy() && next->Button()->IsInteractable();
    })) << "Next shows once every tile is done";
    EXPECT_TRUE(wall->IsEditing());
    ASSERT_TRUE(TouchButton(*hud->NextButton()->Button()));
    // The same flag was true just before the touch, so the end of the edit is the work of the
    // button.
    EXPECT_FALSE(wall->IsEditing());
    ASSERT_TRUE(RunUntil([&] {
        auto* complete = hud->CompleteButton();
        return complete && complete->Button() && complete->Button()->GetGameObject().ActiveInHierarchy() && complete->Button()->IsInteractable();
    })) << "Complete shows once the trash, the stains and the walls are done";
    ASSERT_TRUE(TouchButton(*hud->CompleteButton()->Button()));
    ASSERT_TRUE(RunUntil([&] { return Game::ResultScreen::Current() != nullptr; })) << "the replay ends in the level's completion";
    // Exactly one level more than before the touch on the map's button.
    EXPECT_EQ(save->CompletedLevelsCount, _before.CompletedLevelsCount + 1);
    LeaveTheResultScreenByTouches();
    EXPECT_TRUE(Game::RenovationMapScreen::Current() != nullptr) << "the map is shown";
    EXPECT_FALSE(manager->IsLevelRunning()) << "the level is left";
    // The console shows the completion once; a second line would mean that the reward was given
    // twice.
    EXPECT_EQ(_console.Count("Level completed: Level_2"), 1u);
}

// The same road when the served Level_2 does not fit its types: the error names the scene, no
// level runs, the map comes back, and the player's progress stays as it was.
TEST_F(SecondLevelTest, ALevel2SceneThatDoesNotFitIsReportedByNameAndThePlayerIsBackOnTheMapWithTheSaveAsItWas) {
    // The game's content one version on, with a label that is no number: the game takes that
    // catalogue from the server at start-up.
    const auto source = _folder / "broken-source";
    // The changes are made in a copy inside the temporary folder, so the shipped content stays as
    // it is for the other tests.
    std::filesystem::copy(std::filesystem::path(Platform::Application::ContentPath()) / "assets", source,
                          std::filesystem::copy_options::recursive);
    const auto read = [](const std::filesystem::path& path) {
        auto bytes = Platform::FileSystem::ReadAllBytes(path.string());
        return std::string(bytes.begin(), bytes.end());
    };
    auto catalogue = Platform::JsonText::Parse(read(source / "catalog-source.json"));
    catalogue["Version"] = catalogue["Version"].get<int>() + 1;
    std::ofstream(source / "catalog-source.json") << Platform::JsonText::Write(catalogue);
    auto scene = read(source / "Scenes_1" / "Level_2.json");
    const std::string label = "\"_labelID\": 0";
    ASSERT_NE(scene.find(label), std::string::npos);
    // Replaces only the first label. The assertion before it is needed because replace throws for
    // the position npos, which find gives when the scene no longer holds this text.
    scene.replace(scene.find(label), label.size(), "\"_labelID\": \"paper\"");
    std::ofstream(source / "Scenes_1" / "Level_2.json") << scene;
    // Builds the changed sources into a catalogue with its bundles; the server then hands out the
    // remote part of that output in place of the shipped content.
    Platform::Assets::CatalogBuilder::Build(source.string(), (_folder / "broken").string());
    _server.Content().SetContentDir(_folder / "broken" / "remote");

    auto* manager = TouchPlayForTheSecondLevel();
    // Not null even here: the touch on the play button succeeds, and the failure comes later, when
    // the scene is read.
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return _console.Count("The asset 'Level_2' is not valid") > 0; }));
    // The player has to get back to a map at rest, not just away from the level that could not be
    // opened.
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    // The message has to name the object's path and the field, which is what a person needs to
    // find the fault in the content. One message, so the scene was not tried again.
    EXPECT_EQ(_console.Count("The asset 'Level_2' is not valid at 'Level/Stage/tbox_paper', field 'PackBox._labelID'"), 1u);
    EXPECT_FALSE(manager->IsLevelRunning());
    // No half-built level may stay behind as the current one.
    EXPECT_EQ(Game::Level::Current(), nullptr);
    auto* save = Game::GameSaveData::Instance();
    EXPECT_EQ(save->CompletedLevelsCount, _before.CompletedLevelsCount);
    EXPECT_EQ(save->LevelNumber, _before.LevelNumber);
    EXPECT_EQ(save->MissionsData.CompletedMissionsCount, _before.CompletedMissionsCount);
    // The save was not touched by the attempt: a later start of this level still generates its
    // content from the beginning.
    EXPECT_TRUE(save->GetLevelSave(Game::LevelType::Default).GenerationData.FreshStart) << "nothing was generated";
    EXPECT_EQ(_console.Count("Level completed: Level_2"), 0u);
}

}  // namespace

namespace {

// A player past the store's level, as a new user would try the shipped store: the HUD's gems
// counter opens it, the free bucks are taken and keys bought with gems by touches on the store.
TEST_F(CompositionTest, TheHudsGemsCounterOpensTheShippedStoreWhereFreeBucksAreTakenAndKeysBoughtWithGems) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevelFromTheMap(*manager));

    using Game::Currency;
    auto* save = Game::GameSaveData::Instance();
    save->LevelNumber = 4;
    save->SetCurrency(Currency::Gems, 120, "test");
    // Read after the first level has been played, so its rewards are not taken for what the store
    // gives.
    const auto bucks = save->GetCurrency(Currency::Bucks), keys = save->GetCurrency(Currency::Keys);
    // Finds a counter by its currency among all counters of the HUD, hidden ones included. Null
    // means that the HUD has no counter for it.
    auto counter = [&](Currency currency) -> Game::CounterButton* {
        for (auto* button : manager->HudManager()->GetGameObject().GetComponentsInChildren<Game::CounterButton>(true))
            if (button->CounterCurrency() == currency) return button;
        return nullptr;
    };
    auto* gems = counter(Currency::Gems);
    ASSERT_TRUE(gems && gems->ClickButton());
    ASSERT_TRUE(TouchButton(*gems->ClickButton()));
    Game::StoreScreen* store = nullptr;
    // The store comes with its own scene; it is taken once it is the current one and accepts
    // input.
    ASSERT_TRUE(RunUntil([&] { return (store = Game::StoreScreen::Current()) && store->Interactable(); }));
    EXPECT_EQ(store->Parameters().actionSource, "hud_counter");
    // The counter that was touched decides the section the store opens at, here the gems.
    EXPECT_EQ(store->Parameters().focusedSection, Game::StoreSectionType::Gems);

    auto* freeBucks = store->Container(Currency::Bucks)->Card("bucks_pack_1");
    ASSERT_NE(freeBucks, nullptr);
    // A card shows one of several states. The cast tells whether it is the free one, and a null
    // would mean that the product is offered in another way.
    auto* free = dynamic_cast<Game::StoreScreenIAPProductFreeState*>(freeBucks->ActiveState());
    ASSERT_NE(free, nullptr) << "the first bucks are free";
    ASSERT_TRUE(TouchButton(*free->_button));
    // Granted at the touch, without a wait; the card's change to its next state takes some frames
    // more.
    EXPECT_EQ(save->GetCurrency(Currency::Bucks), bucks + 1000);
    ASSERT_NE(save->GetIAPProductData("bucks_pack_1"), nullptr);
    EXPECT_EQ(save->GetIAPProductData("bucks_pack_1")->purchasesCount, 1);
    EXPECT_TRUE(RunUntil([&] { return freeBucks->ActiveStateType() == Game::StoreScreenIAPProductStateType::Rewarded; }))
        << "a rewarded video comes next";

    auto* keysCard = store->Container(Currency::Keys)->Card("keys_pack_2");
    ASSERT_NE(keysCard, nullptr);
    auto* ingame = dynamic_cast<Game::StoreScreenIAPProductIngameCurrencyState*>(keysCard->ActiveState());
    ASSERT_NE(ingame, nullptr);
    // When the first touch finds no part of the button on the screen, nothing has been bought yet,
    // so trying again after the scroll cannot buy twice.
    if (!TouchButton(*ingame->_button)) {
        // Out of sight: the keys counter, lifted over the store, scrolls it to its section.
        auto* keysCounter = counter(Currency::Keys);
        ASSERT_TRUE(keysCounter && TouchButton(*keysCounter->ClickButton()));
        ASSERT_TRUE(TouchButton(*ingame->_button));
    }
    // 120 - 70 = 50 gems, the price of the pack, taken once.
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 70);
    // The gems are taken at once, while the keys are waited for.
    EXPECT_TRUE(RunUntil([&] { return save->GetCurrency(Currency::Keys) == keys + 3; }));
    EXPECT_EQ(save->GetIAPProductData("keys_pack_2"), nullptr) << "a product that is not timed keeps no record";
    EXPECT_EQ(Game::StoreScreen::Current(), store) << "one store";

    ASSERT_TRUE(TouchButton(*store->_backButton));
    EXPECT_TRUE(RunUntil([&] { return Game::StoreScreen::Current() == nullptr; }));
}

/// A player back on the map after the first level; the map's catalogue button is touched once it
/// takes touches.
class MapCatalogueTest : public CompositionTest {
protected:
    Game::GameManager* BackOnTheMapAfterTheFirstLevel() {
        auto* manager = Launch();
        if (!manager) return nullptr;
        PlayTheFirstLevelFromTheMap(*manager);
        // An assertion in the helper returns only from the helper, so its failure is asked for
        // before the map is waited for.
        if (HasFatalFailure()) return nullptr;
        EXPECT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
        return Game::RenovationMapScreen::Current() ? manager : nullptr;
    }
    /// The catalogue, open and taking touches after a touch on the map's button.
    Game::ItemsCatalogScreen* OpenTheCatalogueByItsButton() {
        auto* map = Game::RenovationMapScreen::Current();
        auto* button = map ? map->GetGameObject().GetComponentInChildren<Game::RenovationMapCatalogButton>(true) : nullptr;
        if (!button || !button->_button.Get()) {
            ADD_FAILURE() << "the map has no catalogue button";
            return nullptr;
        }
        // Held as an object reference and tested in the wait, so a button that is destroyed with
        // its map meanwhile ends in a failure and not in the use of a dead pointer.
        const Platform::ObjectRef<Platform::Button> pressed(button->_button.Get());
        EXPECT_TRUE(RunUntil([&] { return pressed && pressed->IsInteractable() && pressed->GetGameObject().ActiveInHierarchy(); }))
            << "the catalogue button takes touches once the player is back on the map";
        if (!pressed || !TouchButton(*pressed)) {
            ADD_FAILURE() << "the catalogue button is not on the screen";
            return nullptr;
        }
        Game::ItemsCatalogScreen* screen = nullptr;
        // The screen is assigned within the condition, so after the wait the variable holds what
        // was found last.
        EXPECT_TRUE(RunUntil([&] { return (screen = Platform::SceneManager::FindFirstObjectByType<Game::ItemsCatalogScreen>()) && screen->Interactable(); }))
            << "the catalogue opened by the touch";
        // Input is asked for once more, because the wait may also have ended at its frame bound
        // with a screen that is not ready.
        return screen && screen->Interactable() ? screen : nullptr;
    }
};

// A player back on the map after the first level, holding new furniture and decorations: the map's
// catalogue button opens the catalogue on New with badges; the decorations in view are seen at
// once; a tap on a decoration opens its preview and a tap on its close button closes it; a drag
// scrolls more into view and lowers the badge; the Resources tab changes nothing, a preview's
// packs button leads through the packs store to the New tab, and a furniture cell without an object
// opens nothing.
TEST_F(MapCatalogueTest, TheMapsCatalogueButtonOpensNewItemsWhoseBadgeFallsAsTheyAreScrolledIntoView) {
    auto* manager = BackOnTheMapAfterTheFirstLevel();
    ASSERT_NE(manager, nullptr);

    auto* save = Game::GameSaveData::Instance();
    auto& inventory = save->Inventory;
    auto* furniture = Game::RedecorLibrary::Instance();
    auto* items = Game::StuffLibrary::Instance();
    ASSERT_TRUE(furniture && items);
    // Up to 40 pieces are added, only those whose model is on the device and which are no wall or
    // floor material, so the cells have something to show.
    int held = 0;
    for (auto& category : furniture->Categories())
        for (const auto& object : category.Objects())
            if (held < 40 && object->IsDownloaded() && !Game::RedecorLibraryCategory::IsMaterialsCategory(category.CaterogyType())) {
                inventory.AddFurniture(object->GuidHash(), true);
                ++held;
            }
    for (auto& category : items->DecorationCategories())
        for (const auto& slot : category.Slots()) inventory.AddDecorSlot(slot->GuidHash(), -1, true);
    // Has to be well above what fits on the screen, or the later check that some items are still
    // unseen could not hold.
    const int unseen = inventory.GetNotificationCount();
    ASSERT_GT(unseen, 30);

    auto* screen = OpenTheCatalogueByItsButton();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->VisibleCatalog(), screen->_new.Get()) << "unseen items: the New tab";
    auto* newTab = screen->_newTab.Get();
    ASSERT_NE(newTab, nullptr);
    const int opened = newTab->NotificationsCount();
    EXPECT_GT(opened, 0) << "badges for what is not in view yet";
    EXPECT_LT(opened, unseen) << "the items in view were seen at once";
    // The badge and the inventory have to agree, so the tab shows the current count and not the
    // one from before it was opened.
    EXPECT_EQ(opened, inventory.GetNotificationCount());
    EXPECT_EQ(screen->_decorTab->NotificationsCount(), inventory.GetDecorNotificationCount());
    EXPECT_EQ(screen->_furnitureTab->NotificationsCount(), inventory.GetFurnitureNotificationCount());
    EXPECT_TRUE(newTab->_notificationBadge->GetGameObject().ActiveSelf());
    EXPECT_EQ(newTab->_countText->GetText(), std::to_string(opened));

    auto* scroll = screen->_new->_itemsScroll.Get();
    ASSERT_NE(scroll, nullptr);
    // A tap on a decoration whose icon shows opens its preview.
    Game::DecorationUIItem* cell = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        screen->_new->ForeachVisibleUIItem<Game::DecorationUIItem>([&](Game::DecorationUIItem& each) {
            // Both rectangles are in the root canvas's units and can be compared. The upper corner
            // is moved in by one unit, so a cell that ends exactly at the edge still counts as
            // inside.
            const auto area = each.GetComponent<Platform::RectTransform>()->RectInRoot();
            const auto view = scroll->GetComponent<Platform::RectTransform>()->RectInRoot();
            const bool inside = view.Contains(area.Min()) && view.Contains(area.Max() - Platform::Vector2(1, 1));
            if (!cell && inside && each.IsContentLoaded() && each.ItemIcon()->GetGameObject().ActiveSelf()) cell = &each;
        });
        if (!cell) screen->_new->OnScroll();
        return cell != nullptr;
    })) << "a decoration's icon in view";
    // Kept before the touch, as the preview has to show the item of the cell that was touched.
    const auto slot = cell->Slot();
    ASSERT_TRUE(TouchButton(*cell->_button));
    Game::CatalogItemPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<Game::CatalogItemPopup>()) && popup->Interactable(); }));
    EXPECT_EQ(popup->Parameters().DecorationSlot, slot);
    EXPECT_FALSE(popup->IsFurnitureMode());
    ASSERT_TRUE(TouchButton(*popup->_tapToClose));
    EXPECT_TRUE(RunUntil([&] { return Platform::SceneManager::FindFirstObjectByType<Game::CatalogItemPopup>() == nullptr; }));
    // The way back from a preview depends on how it was left: this one was closed by itself, the
    // later one leads through the packs store.
    EXPECT_EQ(screen->VisibleCatalog(), screen->_new.Get()) << "closed without the packs store: the tab stays";

    // A drag up the grid scrolls more cells into view.
    const auto middle = Platform::RectTransformUtility::PixelCenter(*scroll->GetComponent<Platform::RectTransform>());
    ASSERT_TRUE(middle);
    Platform::InputScript touches;
    // The finger goes from 300 pixels below the middle to 500 above it, which moves the grid up by
    // 800 pixels and brings lower rows into view.
    const Platform::Vector2 from = *middle - Platform::Vector2(0, 300), to = *middle + Platform::Vector2(0, 500);
    touches.Touch({{0, from, Platform::TouchPhase::Began}})
        .Next()
        .Touch({{0, (from + to) * 0.5f, Platform::TouchPhase::Moved}})
        .Next()
        .Touch({{0, to, Platform::TouchPhase::Moved}})
        .Next()
        .Touch({{0, to, Platform::TouchPhase::Ended}})
        .Next()
        .Touch({});
    touches.Play();
    ASSERT_TRUE(RunUntil([&] { return touches.Finished(); }));
    // Fewer new items than when the catalogue opened, since those scrolled into view count as
    // seen.
    EXPECT_LT(newTab->NotificationsCount(), opened) << "scrolled into view: seen";
    EXPECT_EQ(newTab->NotificationsCount(), inventory.GetNotificationCount());
    // The finger went down on a cell and up on another place; that must not count as a tap on
    // either.
    EXPECT_EQ(Platform::SceneManager::FindFirstObjectByType<Game::CatalogItemPopup>(), nullptr) << "a drag is no tap";

    // The Resources tab changes nothing; on the Decor tab a preview's packs button leads through
    // the decorations' packs store, closed by its close button, to the New tab.
    ASSERT_TRUE(TouchButton(*screen->_resourcesTab->Button()));
    // The tab takes the touch, but the catalogue on view stays the same.
    EXPECT_EQ(screen->VisibleCatalog(), screen->_new.Get());
    ASSERT_TRUE(TouchButton(*screen->_decorTab->Button()));
    ASSERT_EQ(screen->VisibleCatalog(), screen->_decorations.Get());
    auto* decorScroll = screen->_decorations->_itemsScroll.Get();
    Game::DecorationUIItem* decoration = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        screen->_decorations->ForeachVisibleUIItem<Game::DecorationUIItem>([&](Game::DecorationUIItem& each) {
            const auto area = each.GetComponent<Platform::RectTransform>()->RectInRoot();
            const auto view = decorScroll->GetComponent<Platform::RectTransform>()->RectInRoot();
            const bool inside = view.Contains(area.Min()) && view.Contains(area.Max() - Platform::Vector2(1, 1));
            if (!decoration && inside && each.IsContentLoaded() && each.ItemIcon()->GetGameObject().ActiveSelf()) decoration = &each;
        });
        return decoration != nullptr;
    })) << "a decoration's icon on the Decor tab";
    ASSERT_TRUE(TouchButton(*decoration->_button));
    ASSERT_TRUE(RunUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<Game::CatalogItemPopup>()) && popup->Interactable(); }));
    ASSERT_TRUE(TouchButton(*popup->_packOfferButton));
    EXPECT_TRUE(RunUntil([&] { return Platform::SceneManager::FindFirstObjectByType<Game::CatalogItemPopup>() == nullptr; }));
    Game::PacksStoreScreen* store = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (store = Game::PacksStoreScreen::Current()) && store->Interactable(); }));
    // The message tells the group and the place the store was opened from, so it also shows that
    // the preview passed both on.
    EXPECT_EQ(_console.Count("Store: packs store (group decor, from catalog_item_preview_decor)."), 1u);
    ASSERT_TRUE(TouchButton(*store->_closeButton));
    EXPECT_TRUE(RunUntil([&] { return Game::PacksStoreScreen::Current() == nullptr; }));
    EXPECT_TRUE(RunUntil([&] { return screen->VisibleCatalog() == screen->_new.Get(); })) << "after the packs store: New";

    // On the Furniture tab a cell that holds no object opens nothing: the next touch, on a cell
    // with its object, opens that object's preview and only it.
    ASSERT_TRUE(TouchButton(*screen->_furnitureTab->Button()));
    ASSERT_EQ(screen->VisibleCatalog(), screen->_furniture.Get());
    std::vector<Game::RedecorVariant*> furnitureCells;
    screen->_furniture->ForeachVisibleUIItem<Game::RedecorVariant>([&](Game::RedecorVariant& each) {
        if (each.NullableRedecorLibraryObject() && each.Button()) furnitureCells.push_back(&each);
    });
    ASSERT_GE(furnitureCells.size(), 2u);
    // The cell is emptied and set up with no object, which gives a shown cell without content to
    // touch.
    furnitureCells[0]->ClearContent();
    furnitureCells[0]->InitContent(nullptr, Platform::Vector3::zero, false, false, false, false, false);
    ASSERT_EQ(furnitureCells[0]->NullableRedecorLibraryObject(), nullptr);
    ASSERT_TRUE(TouchButton(*furnitureCells[0]->Button()));
    const auto piece = furnitureCells[1]->NullableRedecorLibraryObject();
    ASSERT_TRUE(TouchButton(*furnitureCells[1]->Button()));
    ASSERT_TRUE(RunUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<Game::CatalogItemPopup>()) && popup->Interactable(); }));
    EXPECT_EQ(popup->Parameters().LibraryObject, piece) << "the preview of the cell with an object";
    // One preview in all: the touch on the empty cell has not opened a second one that only
    // appears later.
    EXPECT_EQ(Platform::SceneManager::FindObjectsByType<Game::CatalogItemPopup>().size(), 1u);
    ASSERT_TRUE(TouchButton(*popup->_tapToClose));
    EXPECT_TRUE(RunUntil([&] { return Platform::SceneManager::FindFirstObjectByType<Game::CatalogItemPopup>() == nullptr; }));

    ASSERT_TRUE(TouchButton(*screen->_closeButton));
    EXPECT_TRUE(RunUntil([&] { return Platform::SceneManager::FindFirstObjectByType<Game::ItemsCatalogScreen>() == nullptr; }));
}

namespace {

/// The pixels of a captured frame of `width` x `height` that a rectangle covers: columns
/// [x0, x1), rows [y0, y1), shrunk by `inset` of its size on each side.
struct FramePixels {
    // The upper limits are not part of the area, so x1 - x0 is the number of columns. A rectangle
    // beyond the frame gives equal limits and thus no pixels.
    int x0, x1, y0, y1;
};

FramePixels PixelsOf(const Platform::RectTransform& rect, int width, int height, float inset = 0.0f) {
    const auto& root = rect.GetComponentInParent<Platform::Canvas>()->RootCanvas();
    auto area = rect.RectInRoot();
    // Takes the same part off each side: with an inset of 0.35 a width of 100 is read from 35 to
    // 65, the middle 30.
    area = {area.x + area.width * inset, area.y + area.height * inset, area.width * (1 - 2 * inset), area.height * (1 - 2 * inset)};
    const float scale = root.ScaleFactor();
    const auto origin = root.PixelRect().Position();
    const float toX = static_cast<float>(width) / static_cast<float>(Platform::Screen::Width());
    const float toY = static_cast<float>(height) / static_cast<float>(Platform::Screen::Height());
    // Rounds to the nearest pixel and keeps the result within the frame, so a loop over the area
    // cannot read outside the picture.
    const auto edge = [](float at, int limit) { return std::clamp(static_cast<int>(std::lround(at)), 0, limit); };
    return {edge((origin.x + area.x * scale) * toX, width), edge((origin.x + (area.x + area.width) * scale) * toX, width),
            edge((origin.y + area.y * scale) * toY, height), edge((origin.y + (area.y + area.height) * scale) * toY, height)};
}

/// How many pixels of `area` differ between two captures.
int ChangedPixels(const Platform::Texture2D& a, const Platform::Texture2D& b, const FramePixels& area) {
    // Both captures need the size that the area was computed for, as the coordinates are used for
    // both without a check.
    int changed = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) changed += a.GetPixel(x, y) == b.GetPixel(x, y) ? 0 : 1;
    return changed;
}

/// Whether a cell lies wholly inside its scroll's viewport.
bool WhollyInView(const Platform::Component& cell, const Platform::ScrollRect& scroll) {
    // Compares the cell with the scroll's own rectangle in the root canvas's units, so cells that
    // are only partly scrolled in do not count.
    const auto area = cell.GetComponent<Platform::RectTransform>()->RectInRoot();
    const auto view = scroll.GetComponent<Platform::RectTransform>()->RectInRoot();
    return view.Contains(area.Min()) && view.Contains(area.Max() - Platform::Vector2(1, 1));
}

}  // namespace

// The shipped catalogue draws what its cells hold: every decoration cell in view, once its icon
// has loaded, shows the icon's picture over its background; a furniture cell's 3D model is drawn
// in the canvas's order, under the cell's new badge.
TEST_F(MapCatalogueTest, EveryCellInViewDrawsItsPictureAndTheNewBadgesStayOverTheModels) {
    auto* manager = BackOnTheMapAfterTheFirstLevel();
    ASSERT_NE(manager, nullptr);
    auto& inventory = Game::GameSaveData::Instance()->Inventory;
    auto* furniture = Game::RedecorLibrary::Instance();
    auto* items = Game::StuffLibrary::Instance();
    ASSERT_TRUE(furniture && items);
    // All downloaded pieces that are no materials are added, without the limit of the test above,
    // so the first rows in view are filled.
    for (auto& category : furniture->Categories())
        for (const auto& object : category.Objects())
            if (object->IsDownloaded() && !Game::RedecorLibraryCategory::IsMaterialsCategory(category.CaterogyType()))
                inventory.AddFurniture(object->GuidHash(), true);
    for (auto& category : items->DecorationCategories())
        for (const auto& slot : category.Slots()) inventory.AddDecorSlot(slot->GuidHash(), -1, true);

    auto* screen = OpenTheCatalogueByItsButton();
    ASSERT_NE(screen, nullptr);
    constexpr int Width = 540, Height = 960;

    ASSERT_TRUE(TouchButton(*screen->_decorTab->Button()));
    ASSERT_EQ(screen->VisibleCatalog(), screen->_decorations.Get());
    auto* decorScroll = screen->_decorations->_itemsScroll.Get();
    ASSERT_NE(decorScroll, nullptr);
    // Each decoration in view loads its icon, or fails for an item whose bundle is not on the
    // device (the test holds every slot of the library).
    std::vector<Game::DecorationUIItem*> decorations;
    // The list is built anew in each frame. An icon that failed is left out, one that still loads
    // keeps the wait going, and at least four cells are needed for the check to mean something.
    ASSERT_TRUE(RunUntil([&] {
        decorations.clear();
        bool waiting = false;
        screen->_decorations->ForeachVisibleUIItem<Game::DecorationUIItem>([&](Game::DecorationUIItem& each) {
            if (!WhollyInView(each, *decorScroll)) return;
            const auto* icon = each.SlotIcon().get();
            if (icon && icon->State() == Game::DecorationSlotIcon::LoadingState::Error) return;
            decorations.push_back(&each);
            waiting = waiting || !each.IsContentLoaded();
        });
        return decorations.size() >= 4 && !waiting;
    })) << "the icons of the decorations in view load";
    for (auto* cell : decorations) {
        SCOPED_TRACE(cell->Slot() ? cell->Slot()->SlotGuid() : std::string("no slot"));
        auto* holder = cell->ItemIcon();
        ASSERT_TRUE(holder && holder->GetGameObject().ActiveInHierarchy()) << "the icon shows";
        // The frame is captured with the icon and again without it; no game frame runs between the
        // two, so the difference is the icon's picture.
        const auto shown = Platform::ScreenFrame::Capture(Width, Height);
        holder->GetGameObject().SetActive(false);
        const auto without = Platform::ScreenFrame::Capture(Width, Height);
        holder->GetGameObject().SetActive(true);
        const auto area = PixelsOf(*cell->GetComponent<Platform::RectTransform>(), Width, Height);
        const int cellPixels = (area.x1 - area.x0) * (area.y1 - area.y0);
        // Multiplied in place of a division, which keeps whole numbers: a cell of 100 by 100
        // pixels has 10000, so more than 500 have to change.
        EXPECT_GT(ChangedPixels(*shown, *without, area) * 20, cellPixels) << "the icon's picture covers a twentieth of its cell at least";
    }

    // A furniture cell's new badge, set over the middle of its model, is drawn over it.
    ASSERT_TRUE(TouchButton(*screen->_furnitureTab->Button()));
    ASSERT_EQ(screen->VisibleCatalog(), screen->_furniture.Get());
    auto* furnitureScroll = screen->_furniture->_itemsScroll.Get();
    ASSERT_NE(furnitureScroll, nullptr);
    Game::RedecorVariant* variant = nullptr;
    Platform::GameObject* model = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        screen->_furniture->ForeachVisibleUIItem<Game::RedecorVariant>([&](Game::RedecorVariant& each) {
            auto* content = dynamic_cast<Game::RedecorObjectContent*>(each._content.Get());
            auto* shownModel = content ? content->ContentView() : nullptr;
            auto* badge = each._newBadge.Get();
            // Takes the first cell that meets each condition: wholly in view, its model shown and
            // made of mesh renderers, and its badge visible.
            if (variant || !WhollyInView(each, *furnitureScroll) || !shownModel || !shownModel->ActiveInHierarchy() || !badge ||
                !badge->GetGameObject().ActiveInHierarchy() || shownModel->GetComponentsInChildren<Platform::MeshRenderer>().empty())
                return;
            variant = &each;
            model = shownModel;
        });
        return variant != nullptr;
    })) << "a new furniture cell in view shows its model";
    auto& badge = *variant->_newBadge.Get();
    // Moves the badge to its anchor so that it covers the model; at its usual place in the corner
    // the two need not overlap.
    badge.GetComponent<Platform::RectTransform>()->SetAnchoredPosition(Platform::Vector2::zero);
    // Only the inner part of the badge is read, away from its edges.
    const auto middle = PixelsOf(*badge.GetComponent<Platform::RectTransform>(), Width, Height, 0.35f);
    ASSERT_GT(middle.x1 - middle.x0, 0);
    ASSERT_GT(middle.y1 - middle.y0, 0);
    // Four captures follow: both, the model alone, neither and the badge alone. Model against
    // neither shows that the model lies there, and both against badge alone shows that the badge
    // hides it.
    const auto both = Platform::ScreenFrame::Capture(Width, Height);
    badge.GetGameObject().SetActive(false);
    const auto modelOnly = Platform::ScreenFrame::Capture(Width, Height);
    model->SetActive(false);
    const auto neither = Platform::ScreenFrame::Capture(Width, Height);
    badge.GetGameObject().SetActive(true);
    const auto badgeOnly = Platform::ScreenFrame::Capture(Width, Height);
    model->SetActive(true);
    EXPECT_GT(ChangedPixels(*modelOnly, *neither, middle), 0) << "the model lies under the badge's middle";
    // No pixel may differ: one that did would let the model show through the badge.
    EXPECT_EQ(ChangedPixels(*both, *badgeOnly, middle), 0) << "the badge's middle reads the badge, whatever lies under it";
}

// With nothing unseen the catalogue opens on Decor. A held decoration pack on the catalogue's
// Decor tab: a touch on its cell opens the shipped
// pack-opening screen, a touch on its open button owns the pack's decorations and reveals them in
// the catalogue's decoration cells, each showing its slot's picture under the screen's texts; the
// continue button goes back to the Decor tab, which lists them.
TEST_F(MapCatalogueTest, ADecorationPackOpenedFromTheCatalogueRevealsItsDecorationsInTheirCells) {
    auto* manager = BackOnTheMapAfterTheFirstLevel();
    ASSERT_NE(manager, nullptr);
    auto& inventory = Game::GameSaveData::Instance()->Inventory;
    // With nothing unseen the catalogue opens on Decor.
    ASSERT_EQ(inventory.GetNotificationCount(), 0);
    auto* screen = OpenTheCatalogueByItsButton();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->VisibleCatalog(), screen->_decorations.Get()) << "nothing unseen: the Decor tab";
    ASSERT_TRUE(TouchButton(*screen->_closeButton));
    // The catalogue has to be gone before it is opened again, or the next opening could find the
    // screen that is just closing.
    ASSERT_TRUE(RunUntil([&] { return Platform::SceneManager::FindFirstObjectByType<Game::ItemsCatalogScreen>() == nullptr; }));

    inventory.AddPack(Game::InventoryPackType::Decor_Gray);
    // The number of decorations before the pack is opened; the pack's content is what comes on top
    // of it.
    const auto slotsBefore = inventory.DecorSlots().size();
    screen = OpenTheCatalogueByItsButton();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(TouchButton(*screen->_decorTab->Button()));
    ASSERT_EQ(screen->VisibleCatalog(), screen->_decorations.Get());

    Game::DecorationPackUIItem* pack = nullptr;
    // The pack's cell stands in the same list as the decorations and is recognised by its own
    // class and by its kind.
    screen->_decorations->ForeachVisibleUIItem<Game::DecorationPackUIItem>([&](Game::DecorationPackUIItem& each) {
        if (each.PackType() == Game::InventoryPackType::Decor_Gray) pack = &each;
    });
    ASSERT_NE(pack, nullptr) << "the held pack's cell";
    ASSERT_TRUE(TouchButton(*pack->_button));
    Game::OpenInventoryPackPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<Game::OpenInventoryPackPopup>()) && popup->Interactable(); }));
    EXPECT_TRUE(popup->CurrentInput().DecorationMode());
    ASSERT_NE(popup->SelectedPack(), nullptr);
    EXPECT_EQ(popup->SelectedPack()->PackType(), Game::InventoryPackType::Decor_Gray);
    ASSERT_NE(popup->_decorCellTemplate.Get(), nullptr) << "the catalogue gave the screen its decoration cell";

    // The one-pack button of the row of open buttons, or the tap-to-open button when the row is off.
    const auto openButton = [&]() -> Wendax::UI::WenButton* {
        // Looks in the row for the shown button that opens one pack; the buttons of the row differ
        // by their count.
        if (auto* row = popup->_multipleOpenButtons.Get())
            for (const auto& each : row->Buttons())
                if (each && each->Count() == 1 && each->Button() && each->Button()->GetGameObject().ActiveInHierarchy()) return each->Button();
        auto* single = popup->_tapToOpenButtons.empty() ? nullptr : popup->_tapToOpenButtons.front().Get();
        return single && single->GetGameObject().ActiveInHierarchy() ? single : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] {
        // The button is asked for in each frame, since it grows in after the popup has opened and
        // its place is fixed only at full size.
        auto* open = openButton();
        return open && open->IsInteractable() && open->GetTransform().LocalScale().x > 0.99f;
    })) << "an open button shows";
    ASSERT_TRUE(TouchButton(*openButton()));
    // Read right after the touch and before the reveal, so the decorations belong to the player
    // even if the reveal were cut short.
    const auto received = inventory.DecorSlots().size() - slotsBefore;
    EXPECT_GT(received, 0u) << "owned at the touch";
    // The opened pack has to be used up; only one of this kind was added, so none may be left.
    EXPECT_TRUE(std::none_of(inventory.Packs().begin(), inventory.Packs().end(),
                             [](Game::InventoryPackType type) { return type == Game::InventoryPackType::Decor_Gray; }));
    ASSERT_TRUE(RunUntil([&] { return !popup->IsRevealing(); }));

    // Each revealed cell shows its slot's picture: the rendered atlas cell, or the slot's icon once loaded.
    std::vector<Game::DecorationUIItem*> revealed;
    for (const auto& each : popup->DecorCells())
        if (auto* cell = dynamic_cast<Game::DecorationUIItem*>(each.Get()); cell && cell->GetGameObject().ActiveSelf()) revealed.push_back(cell);
    ASSERT_EQ(revealed.size(), received) << "a cell for each decoration received";
    const auto pictured = [](const Game::DecorationUIItem& cell) {
        // The atlas picture counts only when its object is shown and has a texture; otherwise the
        // loaded icon has to be visible.
        const auto* atlas = cell._itemIconView.Get();
        if (atlas && atlas->GetGameObject().ActiveInHierarchy() && atlas->GetTexture()) return true;
        return cell.IsContentLoaded() && cell.ItemIcon()->GetGameObject().ActiveInHierarchy();
    };
    EXPECT_TRUE(RunUntil([&] { return std::all_of(revealed.begin(), revealed.end(), [&](auto* cell) { return pictured(*cell); }); }))
        << "every revealed decoration shows its picture";
    // The identifiers are copied, because the popup and its cells are gone by the time the Decor
    // tab is compared with them.
    std::vector<std::string> guids;
    for (auto* cell : revealed) {
        ASSERT_NE(cell->Slot(), nullptr);
        guids.push_back(cell->Slot()->SlotGuid());
        // Asked by the hash the inventory keeps, so each shown decoration is checked against what
        // the player owns.
        EXPECT_TRUE(std::count(inventory.DecorSlots().begin(), inventory.DecorSlots().end(), cell->Slot()->GuidHash()) > 0)
            << cell->Slot()->SlotGuid() << " is owned";
        EXPECT_EQ(cell->GetTransform().Parent(), &popup->_decorGrid->GetTransform()) << "revealed in the grid";
        EXPECT_FLOAT_EQ(cell->GetTransform().LocalScale().x, 1.0f);
    }
    auto* title = popup->_title->GetComponent<Platform::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->GetText().empty());
    // Looks at each text of the popup, not just the title, for a key that was not turned into
    // words.
    for (auto* text : popup->GetGameObject().GetComponentsInChildren<Platform::Text>())
        EXPECT_EQ(text->GetText().find("_key"), std::string::npos) << "a key instead of its words: " << text->GetText();

    // The call to at throws when the popup has no continue button, which fails the test at this
    // line.
    auto& proceed = *popup->_tapToContinueButtons.at(0);
    ASSERT_TRUE(RunUntil([&] { return proceed.GetGameObject().ActiveInHierarchy() && proceed.IsInteractable() &&
                                      proceed.GetTransform().LocalScale().x > 0.99f; }));
    ASSERT_TRUE(TouchButton(proceed));
    ASSERT_TRUE(RunUntil([] { return Platform::SceneManager::FindFirstObjectByType<Game::OpenInventoryPackPopup>() == nullptr; }));
    std::set<std::string> listed;
    screen->_decorations->ForeachVisibleUIItem<Game::DecorationUIItem>([&](Game::DecorationUIItem& each) {
        if (each.Slot()) listed.insert(each.Slot()->SlotGuid());
    });
    // Each received decoration has to be on the tab; others from before may be listed as well, so
    // the set is searched and not compared.
    for (const auto& guid : guids) EXPECT_TRUE(listed.contains(guid)) << guid << " on the Decor tab";

    ASSERT_TRUE(TouchButton(*screen->_closeButton));
    EXPECT_TRUE(RunUntil([&] { return Platform::SceneManager::FindFirstObjectByType<Game::ItemsCatalogScreen>() == nullptr; }));
}

}  // namespace

namespace {

// A proposed offer as the queued proposal opens it on the map: the shipped popup, closed by a touch
// on its close button, leaves the offer's button on the HUD, whose touch opens the popup again.
TEST_F(CompositionTest, AProposedBundleOfferOpensItsPopupWhoseCloseLeavesItsButtonOnTheHud) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    // Past the first level, so that no lesson's shade holds the map's touches.
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevelFromTheMap(*manager));
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto* save = Game::GameSaveData::Instance();
    // The balances are taken after the first level, so that its rewards do not hide a grant made
    // by the popup.
    const auto bucks = save->GetCurrency(Game::Currency::Bucks), gems = save->GetCurrency(Game::Currency::Gems);
    int closed = 0;
    // The link that the queued proposal uses. The callback counts the closings, and the count has
    // to be exactly one.
    const auto& open = Game::NarrativeEnvironment::Current().OpenBundleOfferScreen;
    ASSERT_TRUE(open);
    open("bundle_welcome", [&] { ++closed; });
    Game::BundleOfferScreen* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = Game::BundleOfferScreen::Current()) && popup->Interactable() && !Platform::Tweening::Tweens::IsTweening(popup); }));
    EXPECT_EQ(popup->Parameters().ActionSource, "Store_bundle_offer");
    EXPECT_EQ(popup->RewardRows().size(), 2u);
    EXPECT_EQ(_console.Count("not built yet: closed at once"), 0u);
    RunFrames(30);
    ASSERT_TRUE(TouchButton(*popup->_closeButton));
    ASSERT_TRUE(RunUntil([&] { return closed == 1 && Game::BundleOfferScreen::Current() == nullptr; }));
    // The closed offer is kept in the save as proposed, and this entry is what the HUD's button
    // below stands for.
    EXPECT_EQ(save->StoreOffersData.ProposedBundleOffers, std::vector<std::string>{"bundle_welcome"});
    EXPECT_EQ(save->GetCurrency(Game::Currency::Bucks), bucks) << "closing grants nothing";
    EXPECT_EQ(save->GetCurrency(Game::Currency::Gems), gems);

    Game::UIStoreBundleOfferButton* button = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // More than one controller may be loaded and each may hold buttons, so the search goes
        // through all of them and takes one that is shown.
        for (auto* controller : Platform::SceneManager::FindObjectsByType<Game::UIStoreBundleOffersController>())
            for (auto* shown : controller->Buttons())
                if (shown->OfferData().offerId == "bundle_welcome" && shown->GetGameObject().ActiveInHierarchy()) button = shown;
        return button != nullptr;
    })) << "the offer's button on the HUD";
    RunFrames(30);
    ASSERT_TRUE(TouchButton(*button->_button));
    ASSERT_TRUE(RunUntil([&] { return (popup = Game::BundleOfferScreen::Current()) != nullptr; }));
    // The source differs from that of the proposal, so the two ways into the same popup can be
    // told apart.
    EXPECT_EQ(popup->Parameters().ActionSource, "hud_bundle_offer");
}

}  // namespace

namespace {

// The furniture selector of a kitchen opens the shipped packs store, where a new player buys the
// kitchen's furniture bundle with gems by a touch on its price.
TEST_F(CompositionTest, TheKitchensPacksStoreSellsItsFurnitureBundleByATouchOnItsPrice) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    // Past the first level, so that no lesson's shade holds the map's touches.
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
    ASSERT_TRUE(RunUntil([&] { return _console.Count("PlayButtonTutorial shown") > 0; }));
    ASSERT_TRUE(TouchButton(*Game::RenovationMapScreen::Current()->_playButton));
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::ILevelScene::Current(); }));
    ASSERT_TRUE(Game::ILevelScene::Current()->TryCompleteOnDemand());
    LeaveTheResultScreenByTouches();
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto* save = Game::GameSaveData::Instance();
    save->SetCurrency(Game::Currency::Gems, 500, "test");
    // Counted before the store is opened; the bundle has to add three to it.
    const auto packs = save->Inventory.GetFurniturePacksCount();
    int closed = 0;
    ASSERT_TRUE(Game::PacksStoreOpener::Installed());
    // Calls the opener as the furniture selector of a kitchen does, with the room type and its own
    // name as the source. The callback is called when the store closes.
    Game::PacksStoreOpener::Current()(Game::RoomType::Kitchen, 3, "furniture_selector", [&] { ++closed; });
    Game::PacksStoreScreen* store = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (store = Game::PacksStoreScreen::Current()) && store->Interactable(); }));
    ASSERT_EQ(store->RoomBundles().size(), 2u);
    // The bundle for the asked room has to come first, since the card touched below is taken by
    // its index.
    EXPECT_EQ(store->RoomBundles()[0]->Settings()._offerId, "bundle_kitchen_furniture");
    EXPECT_EQ(store->Bundles().size(), 1u);
    EXPECT_TRUE(store->_roomSpecificPacksContainer->GetGameObject().ActiveSelf());
    EXPECT_EQ(store->_roomSpecificPacksContainer->Products().size(), 2u);
    EXPECT_EQ(store->_packsContainer->Products().size(), 2u);

    auto& card = *store->RoomBundles()[0];
    int bought = 0;
    auto listen = card.BundlePurchaseCompleted().Subscribe([&](const Game::IAPBundleOfferSettings&) { ++bought; });
    // The card may hold several ways to pay. The first one has to be the module that takes a
    // currency of the game, whose button shows the price.
    auto* module = dynamic_cast<Game::CurrencyPurchaseModule*>(card._productPurchaseControl->_modules.at(0).Get());
    ASSERT_TRUE(module && module->_button);
    RunFrames(30);
    ASSERT_TRUE(TouchButton(*module->_button));
    ASSERT_TRUE(RunUntil([&] { return bought == 1; }));
    // 500 - 430 = 70 gems, the price of the bundle.
    EXPECT_EQ(save->GetCurrency(Game::Currency::Gems), 430);
    EXPECT_EQ(save->Inventory.GetFurniturePacksCount(), packs + 3) << "three kitchen furniture packs";

    ASSERT_TRUE(TouchButton(*store->_closeButton));
    // The callback and the end of the screen are asked for together, as whoever opened the store
    // goes on from the callback.
    EXPECT_TRUE(RunUntil([&] { return closed == 1 && Game::PacksStoreScreen::Current() == nullptr; }));
}

// The badges of the running game: the map's buttons and templates name registered kinds, and the
// office's houses and recycling pins carry the kinds the composition root names, the houses one
// New while a house waits to be put up for sale.
TEST_F(CompositionTest, TheMapsButtonsAndTheOfficesHousesAndRecyclingPinsShowTheirBadges) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    // The map screen's object serves twice: for the search for badges and for its scene, which is
    // handed over when the office is opened.
    auto& hub = Game::RenovationMapScreen::Current()->GetGameObject();
    EXPECT_NE(hub.GetComponentInChildren<Game::StoreNotificationBadge>(true), nullptr);
    EXPECT_NE(hub.GetComponentInChildren<Game::InboxNotificationBadge>(true), nullptr);
    EXPECT_NE(hub.GetComponentInChildren<Game::CatalogNotificationBadge>(true), nullptr);
    EXPECT_NE(hub.GetComponentInChildren<Game::ProfileNotificationBadge>(true), nullptr);
    EXPECT_NE(hub.GetComponentInChildren<Game::VoteNotificationBadge>(true), nullptr);
    EXPECT_NE(hub.GetComponentInChildren<Game::MapCellNotificationBadge>(true), nullptr) << "the cell's template";
    EXPECT_NE(hub.GetComponentInChildren<Game::OfficeNotificationBadge>(true), nullptr) << "the office's template";

    // A house of the map unlocked makes the houses pin; its sale waits to be put up.
    Game::RewardsHelper::GiveReward(Game::RewardSettings::Create(Game::EntityType::MapObject, "house_2", 1), "test");
    auto* offers = Game::HouseOffersController::Current();
    ASSERT_NE(offers, nullptr);
    // Makes the state that the houses badge tells: a house is ready for sale and has not been put
    // up yet.
    offers->AddReadyForSaleHouse("house_2");
    auto start = manager->StartHouseLevelAsync("office", "test", &hub.GetScene(), false);
    std::vector<Game::OfficeCharacter*> characters;
    ASSERT_TRUE(RunUntil([&] {
        auto* level = Game::Level::Current();
        if (!manager->IsLevelRunning() || !level || manager->IsLevelTransitionBusy()) return false;
        // The list is built anew in each frame while the office loads. The wait ends when each
        // character has its pin, except the two kinds that are not asked for one.
        characters.clear();
        for (auto* root : level->GetGameObject().GetScene().GetRootGameObjects())
            for (auto* character : root->GetComponentsInChildren<Game::OfficeCharacter>(true)) characters.push_back(character);
        return !characters.empty() && std::all_of(characters.begin(), characters.end(), [](auto* c) {
            return c->_pinType == Game::OfficeCharacter::PinType::Levels || c->_pinType == Game::OfficeCharacter::PinType::Vizevo || c->Pin();
        });
    }));
    int found = 0;
    for (auto* character : characters) {
        using PinType = Game::OfficeCharacter::PinType;
        // Only these two kinds of pin carry a badge that the test knows; the others are skipped
        // and not counted.
        if (character->_pinType != PinType::Houses && character->_pinType != PinType::Recycling) continue;
        SCOPED_TRACE(character->GetGameObject().Name());
        // The badge sits on this object inside the pin, which has to exist before its class can be
        // asked for.
        auto* holder = character->Pin()->GetGameObject().Find("Container/Notification");
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->ActiveSelf());
        Wendax::UI::NotificationBadge* badge = nullptr;
        // The class of the badge depends on the kind of the pin, so a pin with the badge of the
        // other kind gives null and fails.
        if (character->_pinType == PinType::Houses)
            badge = holder->GetComponent<Game::HouseOffersNotificationBadge>();
        else
            badge = holder->GetComponent<Game::UIRecyclingNotificationBadge>();
        ASSERT_NE(badge, nullptr);
        if (character->_pinType == PinType::Houses) {
            // The pin shows (the recycling one waits hidden until recycling opens): its badge wakes.
            ASSERT_TRUE(RunUntil([&] { return badge->Views().size() == 2u; })) << "the template's Free and New views";
            EXPECT_EQ(badge->ActiveNotificationType(), Wendax::UI::NotificationType::New);
            ASSERT_NE(badge->ActiveView(), nullptr);
            EXPECT_TRUE(badge->ActiveView()->GetGameObject().ActiveSelf());
        }
        ++found;
    }
    // Counts the pins that were checked, so an office without them cannot pass by skipping the
    // whole loop.
    EXPECT_EQ(found, 2) << "the houses and the recycling pins";
    EXPECT_EQ(_console.Count("no notification badge kind"), 0u);
}

/// The screen of that class when it is open and takes touches.
template <class TScreen>
TScreen* InteractableScreen() {
    // Stricter than FindScreen, which also finds a screen that is still coming in or going out.
    // Tests use this function to wait for a screen and FindScreen to wait until it is gone.
    auto* screen = Wendax::UIScreenLayout::FindScreen<TScreen>();
    return screen && screen->Interactable() && !Platform::Tweening::Tweens::IsTweening(screen) ? screen : nullptr;
}

TEST_F(CompositionTest, EvAIsStartedPlayedAndCompletedThroughItsShippedScreensByTouches) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(TapThroughTheOpeningDialog().second, 0) << "the opening dialog did not close";
    ASSERT_TRUE(RunUntil([&] { return _console.Count("PlayButtonTutorial shown") > 0; }));
    ASSERT_TRUE(TouchButton(*Game::RenovationMapScreen::Current()->_playButton));
    ASSERT_TRUE(RunUntil([&] { return manager->IsLevelRunning() && Game::ILevelScene::Current(); }));
    ASSERT_TRUE(Game::ILevelScene::Current()->TryCompleteOnDemand());
    LeaveTheResultScreenByTouches();
    auto* events = Game::GameEventsController::Current();
    ASSERT_NE(events, nullptr);
    auto* save = Game::GameSaveData::Instance();
    using Game::Currency;
    using State = Game::GameEvent::State;
    // Gives None when the event has no record, so it can be asked at any time, also after the
    // event was completed.
    const auto state = [&] {
        const auto* record = events->FindEvent("ev_a");
        return record ? record->ActiveState : State::None;
    };

    // The first mission done, ev_a begins; once its bundle is here its start screen opens on the map.
    Game::GameEventStartScreen* start = nullptr;
    const auto startScreen = [&] {
        // The story's dialogs after the first mission are tapped through first.
        if (Game::NarrativeDialogsScreen::Current()) TapThroughTheOpeningDialog();
        return (start = InteractableScreen<Game::GameEventStartScreen>()) != nullptr;
    };
    ASSERT_TRUE(RunUntil(startScreen)) << "the start screen opens";
    EXPECT_EQ(state(), State::ReadyToStart);
    // Back: nothing sent, the event waits, and the next pass queues the screen again.
    auto* back = dynamic_cast<Wendax::BackButtonController*>(Wendax::UserInputService::Instance()->BackButtonController());
    ASSERT_NE(back, nullptr);
    auto seen = NativeSdk::Instance().Journal().size();
    back->PropagateBackButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::GameEventStartScreen>(); }));
    // The back key closes the screen without starting the event and without a report, unlike the
    // close button that is touched later.
    EXPECT_EQ(state(), State::ReadyToStart);
    EXPECT_TRUE(EventsSent("event_start_screen_close", seen).empty());
    // Once its action has completed, the next pass queues it again.
    auto* actions = Game::GameFlowLinks::Actions();
    // The queue does not take the same screen again while its action is active, so the new pass
    // waits for the action's end.
    ASSERT_TRUE(RunUntil([&] { return !actions->IsActionActive(); }));
    // The true asks for a pass at once, in place of waiting for the next regular one.
    events->Sync(true);
    ASSERT_TRUE(RunUntil(startScreen)) << "queued again at the next pass";
    // Its close button reports the close and starts the event; the event's house opens.
    seen = NativeSdk::Instance().Journal().size();
    ASSERT_TRUE(TouchButton(*start->_closeButton));
    EXPECT_EQ(EventsSent("event_start_screen_close", seen).size(), 1u);
    EXPECT_EQ(state(), State::InProgress);
    Game::HomeLevel* house = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // The wait asks for the scene's name as well, since the level running could be another
        // house.
        house = dynamic_cast<Game::HomeLevel*>(Game::ILevelScene::Current());
        return house && house->GetGameObject().GetScene().Name() == "event_house_ev_a" && !manager->IsLevelTransitionBusy();
    })) << "the start opens the event's house";

    // In its house the pass screen is proposed. A first visit with a free reward waiting points
    // at it: its claim opens the preview, whose claim button grants it and ends the hint.
    Game::GameEventScreen* pass = nullptr;
    Game::GameEventRewardsSection* track = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        pass = InteractableScreen<Game::GameEventScreen>();
        // The rewards are one of several sections of the screen, so the cast is null while another
        // one is active.
        track = pass ? dynamic_cast<Game::GameEventRewardsSection*>(pass->_sectionsController->ActiveSection()) : nullptr;
        return track && !track->IsAnimating() && Game::GameFlowLinks::Tutorials()->SomeTutorialIsVisible();
    })) << "the house proposes the pass screen, its hint on the first free reward";
    auto* cell = track->Rows()[0]->Cell(Game::GameEventRewardType::Default);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->CurrentState(), Game::GameEventReward::State::ReadyToClaim);
    EXPECT_TRUE(cell->HasTutorialCallback()) << "the hint points at the first free slot";
    const auto bucks = save->GetCurrency(Currency::Bucks);
    ASSERT_TRUE(TouchButton(*cell->_claimButton));
    Game::GameEventRewardPreviewScreen* preview = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (preview = InteractableScreen<Game::GameEventRewardPreviewScreen>()) != nullptr; }))
        << "the claim opens the preview";
    EXPECT_TRUE(events->IsClaimFreeRewardTutorialCompleted());
    EXPECT_FALSE(Game::GameFlowLinks::Tutorials()->SomeTutorialIsVisible()) << "the hint is gone";
    // The claim only opens the preview. The balance must not move until the preview is closed by
    // its own button.
    EXPECT_EQ(save->GetCurrency(Currency::Bucks), bucks) << "granted when the preview closes";
    ASSERT_TRUE(TouchButton(*preview->_claimButton));
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::GameEventRewardPreviewScreen>(); }));
    // 300 and not 600: the claim on the pass screen and the one on the preview belong to the same
    // reward.
    EXPECT_EQ(save->GetCurrency(Currency::Bucks), bucks + 300) << "the first free slot's bucks, once";
    EXPECT_TRUE(RunUntil([&] { return cell->CurrentState() == Game::GameEventReward::State::Claimed; }));
    // In the event's own house its level button only closes the screen.
    ASSERT_NE(pass->_levelButton.Get(), nullptr);
    ASSERT_TRUE(TouchButton(*pass->_levelButton->_button));
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::GameEventScreen>(); }));
    EXPECT_TRUE(RunUntil([&] { return events->FindEvent("ev_a")->IsPassScreenProposed; })) << "marked shown once closed";
    // The button in the event's own house must not start the house again. The same message is
    // counted later, when the screen is opened from the map, and has to be there once by then.
    EXPECT_EQ(_console.Count("Level start: event_house_ev_a (event_screen)"), 0u) << "the house is not started again";
    EXPECT_EQ(Game::ILevelScene::Current(), house);

    // A room finished in the house flies a token to the HUD and adds a point.
    auto* stage = house->HomeStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_FALSE(stage->Rooms().empty());
    // A room can be opened only on the selected floor, so the floor comes before the click on the
    // room's pin.
    stage->OnSelectFloor(0, false);
    auto& room = *stage->Rooms()[0];
    room.Pin()->Click();
    // Waits until the room is being edited and its stage is the active one; finishing the room
    // earlier would have no stage to act on.
    ASSERT_TRUE(RunUntil([&] { return stage->EditRoom() == &room && room.RenovationStage() && room.RenovationStage()->IsActiveStage; }));
    RunFrames(10);
    // The progress before the room is finished, since what the level and the story brought is in
    // it already.
    const auto points = events->FindEvent("ev_a")->ProgressData->LevelProgress;
    int flights = 0;
    auto flight = events->EventProgressChangedWithFeedback().Subscribe([&](const Game::GameEvent&, std::int32_t, Platform::Vector3) { ++flights; });
    // Finishes the room without working on its tasks. The call stands for the player's press and
    // the end of the effects after it.
    room.RenovationStage()->CallUserPressFinishRoomAndRoomFxFinished();
    ASSERT_TRUE(RunUntil([&] { return room.IsRoomCompleted(); }));
    EXPECT_EQ(events->FindEvent("ev_a")->ProgressData->LevelProgress, points + 1) << "a point for the room";
    EXPECT_EQ(flights, 1) << "the token flies to the HUD";
    // The subscription ends here, so the change of the progress below does not count as a further
    // flight.
    flight.Reset();

    // Two levels more: the pass screen's bar fills twice, then the track moves to the level reached.
    events->ChangeEventProgressValue("ev_a", 10, true);
    events->ShowEventScreen("ev_a", &house->GetGameObject().GetScene(), {});
    ASSERT_TRUE(RunUntil([&] { return (pass = InteractableScreen<Game::GameEventScreen>()) != nullptr; }));
    auto* bar = pass->_progressControl.Get();
    track = dynamic_cast<Game::GameEventRewardsSection*>(pass->_sectionsController->ActiveSection());
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(events->FindEvent("ev_a")->RewardsData->Level, -1) << "the track waits for the bar";
    // The bar moves first and the track follows, so the wait asks for both. The bar counts from
    // zero: 2 is level 3, and the highest level reached on the track is 1.
    ASSERT_TRUE(RunUntil([&] { return bar->CurrentLevel() == 2 && events->FindEvent("ev_a")->RewardsData->Level == 1; }))
        << "the bar reaches level 3 and the track the level reached";
    ASSERT_TRUE(RunUntil([&] { return !track->IsAnimating(); }));
    // The row for level 1 is the last one reached and the next is not, so the track stopped at the
    // right place.
    EXPECT_TRUE(track->Rows()[3]->IsReached()) << "level 1's row";
    EXPECT_FALSE(track->Rows()[4]->IsReached());
    // The hint at the highest reached level reward holds the screen until it is claimed.
    int claimedGems = 0, claimedBucks = 0;
    Game::GameEventReward* pointed = nullptr;
    // The loop has no early end, so the last match stays, which is the hint on the highest row.
    for (const auto& row : track->Rows())
        for (auto type : {Game::GameEventRewardType::Default, Game::GameEventRewardType::Premium})
            if (auto* candidate = row->Cell(type); candidate && candidate->HasTutorialCallback() && candidate->ClaimButtonShown()) pointed = candidate;
    ASSERT_NE(pointed, nullptr) << "the level reward's hint";
    // The hint may stand on gems or on bucks. What is claimed here is remembered by currency, so
    // that the sum at the event's end can leave it out.
    const auto* resource = dynamic_cast<const Game::ResourceEntity*>(pointed->Entity());
    ASSERT_NE(resource, nullptr);
    (resource->ResourceType == Currency::Gems ? claimedGems : claimedBucks) = resource->Amount();
    const auto held = save->GetCurrency(resource->ResourceType);
    {
        // The preview's caption, reward and tap-to-continue button come in at 0.2, 0.3 and 0.4 s,
        // on frames of 10 ms from the one its entrance starts on.
        const auto* rect = pointed->_claimButton->GetComponent<Platform::RectTransform>();
        // The tap is played by hand and not by TouchButton, whose frames of 100 ms would step over
        // the times that are measured here.
        const auto at = rect ? VisibleCenter(*rect) : std::nullopt;
        ASSERT_TRUE(at);
        Platform::InputScript touches;
        touches.Touch({{0, *at, Platform::TouchPhase::Began}}).Next().Touch({{0, *at, Platform::TouchPhase::Ended}}).Next().Touch({});
        touches.Play();
        const auto frame = [&] {
            NativeSdk::Instance().WaitIdle();
            Advance(10);
        };
        // Finds the first frame of the entrance: the preview is there and its caption still has
        // the size zero.
        const auto entering = [&] {
            preview = Wendax::UIScreenLayout::FindScreen<Game::GameEventRewardPreviewScreen>();
            return preview && preview->_caption && preview->_caption->GetTransform().LocalScale().x == 0.0f;
        };
        for (int i = 0; i < 3000 && !entering(); ++i) frame();
        ASSERT_TRUE(entering()) << "the claim opens the preview";
        // The value -1 means not seen yet. A part that does not appear at all keeps it and fails
        // the lower limit below.
        double shownAt[3] = {-1, -1, -1};
        const Platform::Component* parts[3] = {preview->_caption.Get(), preview->_rewardContainer.Get(), preview->_tapToContinueButton.Get()};
        bool backTried = false;
        // Steps of 10 ms up to one second; the loop ends earlier when the entrance is over.
        for (int ms = 10; ms <= 1000 && !preview->EntranceEnded(); ms += 10) {
            frame();
            for (int part = 0; part < 3; ++part)
                if (parts[part] && shownAt[part] < 0 && parts[part]->GetTransform().LocalScale().x > 0.0f) shownAt[part] = ms / 1000.0;
            // Falls between the caption at 0.2 s and the reward at 0.3 s, so the press comes in
            // the middle of the entrance.
            if (!backTried && ms >= 250) {
                // Back during the entrance does nothing, and reaches nothing below.
                backTried = true;
                back->PropagateBackButtonPressed();
            }
        }
        ASSERT_TRUE(preview->EntranceEnded());
        ASSERT_TRUE(backTried);
        const double expected[3] = {0.2, 0.3, 0.4};
        for (int part = 0; part < 3; ++part) {
            // A part may come one frame too early, 0.011 s, and up to 0.05 s late: for the caption
            // that is from 0.189 to 0.25 s.
            EXPECT_GE(shownAt[part], expected[part] - 0.011) << "part " << part;
            EXPECT_LE(shownAt[part], expected[part] + 0.05) << "part " << part;
        }
        EXPECT_NE(Wendax::UIScreenLayout::FindScreen<Game::GameEventRewardPreviewScreen>(), nullptr) << "back was held during the entrance";
        EXPECT_NE(Wendax::UIScreenLayout::FindScreen<Game::GameEventScreen>(), nullptr);
        // Neither the touch on the claim nor the back press during the entrance may have granted
        // the reward.
        EXPECT_EQ(save->GetCurrency(resource->ResourceType), held) << "nothing granted yet";
    }
    // Once it has come in, back claims like its button.
    back->PropagateBackButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::GameEventRewardPreviewScreen>(); }));
    // The amount is added a single time, although back was pressed twice in all.
    EXPECT_EQ(save->GetCurrency(resource->ResourceType), held + resource->Amount()) << "granted once by back";
    EXPECT_NE(Wendax::UIScreenLayout::FindScreen<Game::GameEventScreen>(), nullptr) << "the pass screen stays";
    EXPECT_TRUE(events->IsClaimFirstRewardTutorialCompleted());
    ASSERT_TRUE(TouchButton(*pass->_closeButton));
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::GameEventScreen>(); }));

    // Past its end, on the map: the complete screen grants what was earned and not claimed.
    manager->ExitFromLevelToMap();
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelRunning() && !manager->IsLevelTransitionBusy(); }));
    // The HUD's event button, now shown, points the player at the pass screen: its touch opens it.
    ASSERT_TRUE(RunUntil([&] { return _console.Count("Tutorial hint: OpenEventPassScreenTutorialAction") > 0; }));
    Game::ActiveGameEventButton* eventButton = nullptr;
    // The buttons can be in any loaded scene, since the HUD has a scene of its own beside the
    // map's, so all of them are searched.
    for (auto* scene : Platform::SceneManager::GetLoadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            for (auto* column : root->GetComponentsInChildren<Game::ActiveGameEventsController>())
                if (auto* found = column->FindButton("ev_a")) eventButton = found;
    ASSERT_NE(eventButton, nullptr);
    // The button moves when it appears, and its place has to be fixed before it is touched.
    ASSERT_TRUE(RunUntil([&] { return !Platform::Tweening::Tweens::IsTweening(eventButton); }));
    // Its touch opens the pass screen through the shade's hole, and the hint goes with its action.
    ASSERT_TRUE(TouchButton(*eventButton->_button));
    ASSERT_TRUE(RunUntil([&] { return (pass = InteractableScreen<Game::GameEventScreen>()) != nullptr; })) << "the HUD button opens the pass screen";
    EXPECT_TRUE(RunUntil([] { return !Game::GameFlowLinks::Tutorials()->SomeTutorialIsVisible(); })) << "the hint goes with its action";
    back->PropagateBackButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::GameEventScreen>(); })) << "the back key closes it";
    // The event's action ends after its screen has closed. Until then the queue is busy and the
    // hint could still be seen.
    ASSERT_TRUE(RunUntil([&] { return !actions->IsActionActive(); }));
    EXPECT_FALSE(Game::GameFlowLinks::Tutorials()->SomeTutorialIsVisible());
    // Opened from the map, its level button shades the screen, closes it and opens the house in
    // place of the map.
    ASSERT_TRUE(TouchButton(*eventButton->_button));
    ASSERT_TRUE(RunUntil([&] { return (pass = InteractableScreen<Game::GameEventScreen>()) != nullptr; }));
    ASSERT_TRUE(TouchButton(*pass->_levelButton->_button));
    auto* hud = Game::GameHudManager::Instance();
    ASSERT_NE(hud, nullptr);
    // Checked right after the touch, as the shade is there only while the house is being opened.
    EXPECT_TRUE(hud->TransitionSplashVisible()) << "the shade";
    ASSERT_TRUE(RunUntil([&] {
        house = dynamic_cast<Game::HomeLevel*>(Game::ILevelScene::Current());
        return house && manager->IsLevelRunning() && !manager->IsLevelTransitionBusy();
    })) << "the level button opens the event's house";
    EXPECT_EQ(house->GetGameObject().GetScene().Name(), "event_house_ev_a");
    // One start in the whole test: the touch inside the house added none, this one from the map
    // added one.
    EXPECT_EQ(_console.Count("Level start: event_house_ev_a (event_screen)"), 1u);
    EXPECT_EQ(Wendax::UIScreenLayout::FindScreen<Game::GameEventScreen>(), nullptr) << "closed";
    EXPECT_EQ(Game::RenovationMapScreen::Current(), nullptr) << "the map it was opened over is left";
    EXPECT_NE(hud, nullptr);
    // The same object as before the change of scenes, so the HUD was kept and not built again.
    EXPECT_EQ(Game::GameHudManager::Instance(), hud) << "the HUD's scene stays";
    manager->ExitFromLevelToMap();
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelRunning() && !manager->IsLevelTransitionBusy(); }));

    const auto gems = save->GetCurrency(Currency::Gems);
    // Read before the event is ended, so the difference at the end is what the complete screen
    // grants.
    const auto bucksBefore = save->GetCurrency(Currency::Bucks);
    // Ends the event now, in place of running the time until its end; the rewards not claimed yet
    // stay due.
    events->ForceStopGameEvent("ev_a");
    EXPECT_EQ(state(), State::ReadyToComplete);
    Game::GameEventCompleteScreen* complete = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (complete = InteractableScreen<Game::GameEventCompleteScreen>()) != nullptr; }));
    back->PropagateBackButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::GameEventCompleteScreen>(); }));
    // As at the start screen, the back key only puts the matter off, and the next pass brings the
    // screen again.
    EXPECT_EQ(state(), State::ReadyToComplete) << "back leaves it waiting";
    ASSERT_TRUE(RunUntil([&] { return !actions->IsActionActive(); }));
    events->Sync(true);
    ASSERT_TRUE(RunUntil([&] { return (complete = InteractableScreen<Game::GameEventCompleteScreen>()) != nullptr; }));
    ASSERT_TRUE(TouchButton(*complete->_completeButton));
    // The record is removed on completion, which is why the lookup gives null and not a finished
    // state.
    EXPECT_EQ(events->FindEvent("ev_a"), nullptr) << "completed";
    // Earned and unclaimed: the second free slot (2 gems, 5 premium gems) and levels 0 and 1
    // (500 bucks, 3 gems; 800 bucks, 5 gems).
    EXPECT_EQ(save->GetCurrency(Currency::Gems) - gems, 2 + 5 + 3 + 5 - claimedGems);
    // The due rewards are 15 gems and 1300 bucks, less what the hint's claim has taken. If that
    // was the 5 gems of level 1, then 10 gems and 1300 bucks are granted here.
    EXPECT_EQ(save->GetCurrency(Currency::Bucks) - bucksBefore, 500 + 800 - claimedBucks);
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::GameEventCompleteScreen>(); }));
}

}  // namespace

namespace {

// Tried as a new user would, on the shipped packs store of a kitchen: a touch on a room bundle's
// contents button opens its contents, whose list scrolls once the entrance is over, and a touch
// on its price buys the bundle there: the gems go, the packs come, the purchase is reported and
// the contents close over the store.
TEST_F(CompositionTest, ABundlesContentsOpenFromItsCardInTheShippedPacksStoreAndATouchOnTheirPriceBuysIt) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevelFromTheMap(*manager));
    ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
    auto* save = Game::GameSaveData::Instance();
    // More than the bundle costs, so the purchase does not end in a shortage.
    save->SetCurrency(Game::Currency::Gems, 500, "test");
    const auto packs = save->Inventory.GetFurniturePacksCount();
    int closed = 0;
    ASSERT_TRUE(Game::PacksStoreOpener::Installed());
    Game::PacksStoreOpener::Current()(Game::RoomType::Kitchen, 3, "furniture_selector", [&] { ++closed; });
    Game::PacksStoreScreen* store = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (store = Game::PacksStoreScreen::Current()) && store->Interactable(); }));
    ASSERT_FALSE(store->RoomBundles().empty());
    // The first card has to be the kitchen's bundle; the check on the next line makes a change in
    // the order visible.
    auto& card = *store->RoomBundles()[0];
    ASSERT_EQ(card.Settings()._offerId, "bundle_kitchen_furniture");
    ASSERT_TRUE(card._contentButton);
    RunFrames(30);
    ASSERT_TRUE(TouchButton(*card._contentButton));

    Game::BundleOfferContentScreen* contents = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (contents = Game::BundleOfferContentScreen::Current()) != nullptr; }));
    // The list stays locked during the entrance, so a list that can scroll tells that the contents
    // have come in fully.
    ASSERT_TRUE(RunUntil([&] { return contents->Interactable() && contents->_itemsScroll->Vertical(); }));
    EXPECT_EQ(contents->Parameters().Placement, "packs_store_screen");
    // The screen writes its name before its messages, so none of them means that it found all it
    // needed to show the bundle.
    EXPECT_EQ(_console.Count("BundleOfferContentScreen:"), 0u);
    auto* module = dynamic_cast<Game::CurrencyPurchaseModule*>(contents->_productPurchaseControl->_modules.at(0).Get());
    ASSERT_TRUE(module && module->_button);
    // The size of the journal before the purchase, so the report below can only come from this
    // touch.
    const auto seen = NativeSdk::Instance().Journal().size();
    ASSERT_TRUE(TouchButton(*module->_button));
    ASSERT_TRUE(RunUntil([&] { return Game::BundleOfferContentScreen::Current() == nullptr; })) << "the purchase closes the contents";
    // 500 - 70 leaves 430, and the report below has to carry the same 70 as its value.
    EXPECT_EQ(save->GetCurrency(Game::Currency::Gems), 430);
    EXPECT_EQ(save->Inventory.GetFurniturePacksCount(), packs + 3) << "three kitchen furniture packs";
    const auto reports = EventsSent("bundle_offer_purchased", seen);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("bundle_kitchen_furniture"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("\"value\": 70"), std::string::npos) << reports[0];
    // The same store object as before: buying in the contents neither closes it nor opens a new
    // one.
    EXPECT_EQ(Game::PacksStoreScreen::Current(), store) << "the store stays";

    ASSERT_TRUE(TouchButton(*store->_closeButton));
    EXPECT_TRUE(RunUntil([&] { return closed == 1 && Game::PacksStoreScreen::Current() == nullptr; }));
}

}  // namespace

// A house room's decoration by touches: the room's decoration opens the catalogue, touched cells
// fly into the box until its popup opens, and the popup's confirm places the box in the room; the
// written record no longer lists the box's slots. Backing out of a second catalogue gives its
// picks back.
TEST_F(CompositionTest, AHouseRoomsCatalogueFillsItsBoxByTouchedCellsAndThePopupsConfirmPlacesIt) {
    auto* manager = Launch();
    ASSERT_NE(manager, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevelFromTheMap(*manager));
    auto* save = Game::GameSaveData::Instance();
    // The house's own tutorials are not the subject.
    save->Tutorials().ShowUnlockRoomTutorial = false;
    // Enters the house as one whose lesson was shown, so no shade holds the touches in the room.
    save->Tutorials().ShowedHouseOutfitTutorials().Add("house_2");
    manager->LoadHouseScene("house_2", "test", false);
    Game::HomeLevel* level = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        level = dynamic_cast<Game::HomeLevel*>(Game::ILevelScene::Current());
        return level && level->HomeStage() && !manager->IsLevelTransitionBusy();
    }));
    // The stage holds the floors and rooms of the house; its presence was part of the wait above.
    auto* house = level->HomeStage();
    house->OnSelectFloor(0, false);
    auto& kitchen = *house->Rooms()[0];
    kitchen.Pin()->Click();
    ASSERT_TRUE(RunUntil([&] { return house->EditRoom() == &kitchen; }));
    // The room counts as being edited before the camera has arrived, so the console line is waited
    // for as the later of the two.
    ASSERT_TRUE(RunUntil([&] { return _console.Count("House: room " + kitchen.GetGameObject().Name() + " opened") > 0; })) << "the room's camera has come";
    auto* decoration = kitchen.GetGameObject().GetComponentInChildren<Game::HouseRoomDecoration>(true);
    ASSERT_NE(decoration, nullptr);
    decoration->Activate();
    // A copy and not a reference, because the inventory changes with each pick and the number is
    // compared at the end.
    const auto owned = save->Inventory.DecorSlots();
    ASSERT_GE(owned.size(), static_cast<std::size_t>(decoration->BoxSlots())) << "a new player holds a box's worth of slots";

    // The room's decoration, activated for its last phase (the room's earlier work is not the
    // subject), shows the HUD's decoration button, whose touch opens the catalogue.
    auto* controls = dynamic_cast<Game::DecorationControls*>(level->Hud()->DecorationControls());
    ASSERT_NE(controls, nullptr);
    const auto openCatalogue = [&]() -> Game::DecorationCatalogScreen* {
        auto* button = controls->decorationsButton.Get();
        if (!button) return nullptr;
        // Shown at full size and at rest: the row lays its buttons out after one is shown.
        std::optional<Platform::Vector2> last;
        if (!RunUntil([&] {
                const auto at = Platform::RectTransformUtility::PixelCenter(*button->GetComponent<Platform::RectTransform>());
                const bool still = at && last && at->x == last->x && at->y == last->y;
                // Keeps the place from this frame for the next one: the button counts as still
                // when two frames in a row show it at the same point.
                last = at;
                return still && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable() &&
                       button->GetTransform().LocalScale().x > 0.99f;
            }))
            return nullptr;
        if (!TouchButton(*button)) return nullptr;
        Game::DecorationCatalogScreen* screen = nullptr;
        RunUntil([&] { return (screen = InteractableScreen<Game::DecorationCatalogScreen>()) != nullptr; });
        return screen;
    };
    // Touches the first cell that is shown, loaded and enabled. It is looked for anew for each
    // pick, because the cells change when an item has gone into the box.
    const auto touchACell = [&](Game::DecorationCatalogScreen& screen) {
        Game::DecorationUIItem* cell = nullptr;
        if (!RunUntil([&] {
                cell = nullptr;
                screen._catalogView->ForeachUIItem<Game::DecorationUIItem>([&](Game::DecorationUIItem& each) {
                    if (!cell && each.GetGameObject().ActiveInHierarchy() && each.IsContentLoaded() && each._button->IsInteractable()) cell = &each;
                });
                return cell != nullptr;
            }))
            return false;
        return TouchButton(*cell->_button);
    };

    // A shown cell's item is drawn in it: the frame changes inside the cell, and only there, when
    // its icon's holder is hidden.
    const auto expectTheItemDrawnIn = [&](Game::DecorationUIItem& cell) {
        SCOPED_TRACE(cell.Slot() ? cell.Slot()->SlotGuid() : std::string("no slot"));
        constexpr int Width = 270, Height = 480, Step = 4;
        const auto& rect = *cell.GetComponent<Platform::RectTransform>();
        auto& root = cell.GetComponentInParent<Platform::Canvas>()->RootCanvas();
        const auto inRoot = rect.RectInRoot();
        const float scale = root.ScaleFactor();
        const auto origin = root.PixelRect().Position();
        const float x0 = (origin.x + inRoot.x * scale) / Step, x1 = (origin.x + (inRoot.x + inRoot.width) * scale) / Step;
        const float y0 = (origin.y + inRoot.y * scale) / Step, y1 = (origin.y + (inRoot.y + inRoot.height) * scale) / Step;
        auto& holder = cell.ItemIcon()->GetGameObject();
        // Captured with the icon's holder shown and again with it hidden; no game frame lies
        // between, so what differs is the item's picture.
        const auto shown = Platform::ScreenFrame::Capture(Width, Height);
        holder.SetActive(false);
        const auto hidden = Platform::ScreenFrame::Capture(Width, Height);
        holder.SetActive(true);
        int inside = 0, outside = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                if (shown->GetPixel(x, y) == hidden->GetPixel(x, y)) continue;
                const bool within = x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1;
                ++(within ? inside : outside);
            }
        // A quarter of the cell at least, at a quarter of the screen's size.
        EXPECT_GT(inside, static_cast<int>((x1 - x0) * (y1 - y0) / 16)) << "the item is drawn in its cell";
        EXPECT_EQ(outside, 0) << "nothing of it outside the cell";
    };

    auto* screen = openCatalogue();
    ASSERT_NE(screen, nullptr) << "the decoration button opens the catalogue";
    {
        Game::DecorationUIItem* first = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            screen->_catalogView->ForeachUIItem<Game::DecorationUIItem>([&](Game::DecorationUIItem& each) {
                if (!first && each.GetGameObject().ActiveInHierarchy() && each.IsContentLoaded()) first = &each;
            });
            return first != nullptr;
        })) << "a cell shows its icon";
        expectTheItemDrawnIn(*first);
    }
    Game::DecorationBoxPopup* popup = nullptr;
    // One touch for each place in the box; the last one fills it, and that opens the popup without
    // another button.
    for (int picks = 0; picks < decoration->BoxSlots(); ++picks) ASSERT_TRUE(touchACell(*screen)) << "pick " << picks;
    ASSERT_TRUE(RunUntil([&] { return (popup = InteractableScreen<Game::DecorationBoxPopup>()) != nullptr; })) << "the full box's popup";
    ASSERT_TRUE(RunUntil([&] { return popup->_confirmButton->GetTransform().LocalScale().x > 0.99f; }));
    // Faded in, the popup shows each item of the box in its cell.
    ASSERT_EQ(popup->Cells().size(), static_cast<std::size_t>(decoration->BoxSlots()));
    ASSERT_TRUE(RunUntil([&] {
        // The popup fades in, so the transparency over all its parents is asked for, and each cell
        // has to have its picture before the frame is read.
        return Platform::CanvasGroup::AlphaInHierarchy(popup->_confirmButton->GetGameObject()) > 0.99f &&
               std::all_of(popup->Cells().begin(), popup->Cells().end(), [](const auto& cell) { return cell && cell->IsContentLoaded(); });
    })) << "the popup shows every item of the box";
    expectTheItemDrawnIn(*popup->Cells().front());
    ASSERT_TRUE(TouchButton(*popup->_confirmButton));
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::DecorationCatalogScreen>(); }));
    // The box stands in the room only after the confirm; the filling alone has placed nothing.
    ASSERT_EQ(decoration->Boxes().size(), 1u) << "the box is placed in the room";
    EXPECT_EQ(decoration->Boxes()[0]->DecorSlotsCount, decoration->BoxSlots());
    EXPECT_EQ(_console.Count("HouseRoomDecoration: box dbox_0 of " + std::to_string(decoration->BoxSlots()) + " slots"), 1);
    // What a restart reads: the record written now lists none of the placed box's slots.
    const auto written = Platform::RecordSerializer::FromJson<Game::InventorySaveData>(Platform::RecordSerializer::ToJson(save->Inventory));
    ASSERT_TRUE(written);
    // Written and read back at once, so the comparison shows what the file would hold and not only
    // what is in memory.
    EXPECT_EQ(written->DecorSlots(), save->Inventory.DecorSlots());
    // No item is lost or doubled: with 20 owned and a box of 6 the record lists 14.
    EXPECT_EQ(written->DecorSlots().size() + static_cast<std::size_t>(decoration->BoxSlots()), owned.size());

    // An extra box's catalogue, left by its back button after two picks: they come back.
    const auto before = save->Inventory.DecorSlots();
    decoration->AddExtraDecorButtonClicked();
    Game::DecorationCatalogScreen* extra = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (extra = InteractableScreen<Game::DecorationCatalogScreen>()) != nullptr; }));
    ASSERT_TRUE(touchACell(*extra));
    ASSERT_TRUE(touchACell(*extra));
    // The picks leave the inventory at once, while the box is still being filled, so the count is
    // two lower before anything is confirmed.
    EXPECT_EQ(save->Inventory.DecorSlots().size() + 2, before.size());
    ASSERT_TRUE(TouchButton(*extra->_backButton));
    ASSERT_TRUE(RunUntil([&] { return !Wendax::UIScreenLayout::FindScreen<Game::DecorationCatalogScreen>(); }));
    // Compares the whole list and not just its size, so the items also have to be back in their
    // old order.
    EXPECT_EQ(save->Inventory.DecorSlots(), before);
    // The box given up must leave nothing in the room; the one placed earlier stays the only one.
    EXPECT_EQ(decoration->Boxes().size(), 1u);
}
