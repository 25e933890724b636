// Every shipped screen, popup and HUD opened in the real composition (the game started as the
// executable starts it, against the local server) at 1080 x 1920 and 1440 x 2560: no two touch
// targets of a shown screen overlap unless one holds the other, nothing drawn leaves the safe
// area, every text reads on what lies under it, and every picture named is one the build made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <optional>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/AppHost.h"
#include "bootstrap/Bootstrap.h"
#include "bootstrap/BootstrapScene.h"
#include "bootstrap/LocalGameServerSupport.h"
#include "bootstrap/ScreenAuditSupport.h"
#include "contests/liveops/LeaderboardScreen.h"
#include "contests/liveops/LiveOpsModel.h"
#include "contests/liveops/LiveOpsLevelTimer.h"
#include "contests/liveops/LiveOpsScreens.h"
#include "contests/liveops/LiveOpsScreenshotPreview.h"
#include "contests/liveops/LiveOpsStartPopup.h"
#include "contests/profile/ProfileScreen.h"
#include "contests/vote/VotePopup.h"
#include "decor/OpenInventoryPackPopup.h"
#include "economy/EntitiesHelper.h"
#include "events/GameEventRewardTrack.h"
#include "events/GameEventScreens.h"
#include "events/GameEventsController.h"
#include "events/GameEventsHud.h"
#include "framework/BootstrapLogger.h"
#include "framework/UserInputService.h"
#include "framework/records/WenGameSettings.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "gameplay/renovation/hud/RenovationTaskItemsListUI.h"
#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "map/HouseSalePopups.h"
#include "map/MapObjectsController.h"
#include "map/RenovationMapScreen.h"
#include "map/UIHouseOffersController.h"
#include "map/ui/MapButtons.h"
#include "map/ui/MapPins.h"
#include "recycling/UIRecyclingController.h"
#include "catalogue/CatalogItemPopups.h"
#include "catalogue/ItemsCatalogScreen.h"
#include "decor/StuffLibrary.h"
#include "narrative/story/NarrativeDialogsScreen.h"
#include "narrative/tutorials/TutorialShade.h"
#include "platform/core/Application.h"
#include "platform/data/JsonText.h"
#include "platform/device/Screen.h"
#include "platform/frame/SpritePictures.h"
#include "platform/input/InputScript.h"
#include "platform/nativesdk/NativeSdk.h"
#include "platform/math/Rect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/input/Touch.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/EnergyPopups.h"
#include "screens/NoInternetConnectionPopup.h"
#include "screens/NoticePopups.h"
#include "screens/ResultScreen.h"
#include "screens/SaveSelectionScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/StartScreens.h"
#include "state/GameSaveData.h"
#include "store/EnergyStoreContent.h"
#include "store/EnergyStoreScreen.h"
#include "store/BundleOfferScreen.h"
#include "store/UIStoreBundleOffersController.h"
#include "store/StoreOffers.h"
#include "store/StoreScreen.h"
#include "store/inbox/InboxPopup.h"
#include "sdk/ZentrikApp.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/BackButtonController.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using Platform::NativeSdk::NativeSdk;

/// The sizes a phone shows the game at.
constexpr Platform::Resolution Sizes[] = {{1080, 1920, {60, 1}}, {1440, 2560, {60, 1}}};

/// The screen's input type, from its base.
template <class TScreen, class TParameters, class TResult>
TParameters ParametersOf(const Wendax::UIScreen<TScreen, TParameters, TResult>*);
template <class TScreen>
using Parameters = decltype(ParametersOf(static_cast<const TScreen*>(nullptr)));

class ScreenLayoutTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        _server.Start();
        const auto remote = (_folder / "remote-config.json").string();
        std::ofstream(remote) << Platform::Resources::LoadText("sdk/remote-config.json").value();
        TestSupport::PointTheGameAt(_server, _folder, remote);
    }

    void TearDown() override {
        FrameLoopTest::TearDown();
        _server.Stop();
    }

    /// The executable's start, frames of a tenth of a second until the host's run is over; the
    /// game controller once it is up, else null.
    Game::GameManager* Launch() {
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSettings<>::InstallBootstrapLoggerSettingsProvider();
        Game::BootstrapScene::StartSdk();
        Game::BootstrapScene::Load();
        const bool ran = RunUntil([] { return Game::Bootstrap::HostRun() && Game::Bootstrap::HostRun()->IsCompleted(); });
        auto* manager = Game::GameManager::Instance();
        return ran && Game::Bootstrap::HostRun()->IsCompletedSuccessfully() && manager && manager->IsInited() ? manager : nullptr;
    }

    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            if (!NativeSdk::Instance().WaitIdle()) return false;
            Advance(100);
        }
        return done();
    }

    /// The screen's faults at each size, each line led by the screen and the size. A tutorial's
    /// shade, a layer of its own over the game, is set aside while the screen is measured.
    void Audit(const std::string& name, const std::function<std::vector<Platform::GameObject*>()>& roots,
               TestSupport::AuditDepth depth = TestSupport::AuditDepth::TouchTargets) {
        std::vector<Platform::GameObject*> shades;
        for (auto* shade : Platform::SceneManager::FindObjectsByType<Game::TutorialShade>()) {
            shades.push_back(&shade->GetGameObject());
            shade->GetGameObject().SetActive(false);
        }
        for (const auto& size : Sizes) {
            Platform::Screen::SetCurrentResolution(size);
            // The canvases take the new size, and what moves with it comes to rest.
            RunFrames(3);
            Advance(500);
            for (const auto& fault : TestSupport::AuditScreen(roots(), depth))
                _faults.push_back(name + " at " + std::to_string(size.width) + " x " + std::to_string(size.height) + ": " + fault);
        }
        Platform::Screen::SetCurrentResolution(Sizes[0]);
        for (auto* shade : shades) shade->SetActive(true);
        RunFrames(2);
    }

    /// The objects of the scene the component's object is in.
    static std::vector<Platform::GameObject*> SceneOf(const Platform::Component* component) {
        if (!component) return {};
        return component->GetGameObject().GetScene().GetRootGameObjects();
    }

    /// Opens the screen through its own showing, audits it once it has loaded and come to rest,
    /// and closes it as the back key does (its scene is unloaded when it does not answer it).
    template <class TScreen>
    void AuditScreen(const std::string& name, const std::function<void()>& open, const std::function<void(TScreen&)>& inspect = {}) {
        open();
        TScreen* screen = nullptr;
        const bool shown = RunUntil([&] {
            screen = Platform::SceneManager::FindFirstObjectByType<TScreen>();
            return screen && screen->Interactable();
        }, 100);
        if (!shown) {
            _faults.push_back(name + ": did not open");
            return;
        }
        RunFrames(5);
        Advance(2000);
        Audit(name, [&] { return SceneOf(Platform::SceneManager::FindFirstObjectByType<TScreen>()); });
        if (inspect)
            if (auto* open = Platform::SceneManager::FindFirstObjectByType<TScreen>()) inspect(*open);
        if (auto* input = Wendax::UserInputService::Instance())
            if (auto* controller = dynamic_cast<Wendax::BackButtonController*>(input->BackButtonController())) controller->PropagateBackButtonPressed();
        if (!RunUntil([] { return Platform::SceneManager::FindFirstObjectByType<TScreen>() == nullptr; }, 30)) {
            if (auto* left = Platform::SceneManager::FindFirstObjectByType<TScreen>()) Platform::SceneManager::UnloadScene(left->GetGameObject().GetScene());
            RunFrames(3);
        }
    }

    template <class TScreen>
    void AuditShown(const std::string& name) {
        AuditScreen<TScreen>(name, [] { TScreen::Show(Parameters<TScreen>{}); });
    }

    /// A map popup of the sale's kind, opened as the map opens it.
    template <class TScreen>
    void AuditOpened(const std::string& name, typename TScreen::Input input) {
        AuditScreen<TScreen>(name, [input] { TScreen::Open(input, {}); });
    }

    /// The game launched and on its map, the story's first dialog over it audited, then tapped
    /// through at its skip area as a player does.
    Game::GameManager* OnTheMap() {
        Platform::Screen::SetCurrentResolution(Sizes[0]);
        auto* manager = Launch();
        if (!manager || !RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); })) return nullptr;
        if (!RunUntil([] { return Game::NarrativeDialogsScreen::Current() && Game::NarrativeDialogsScreen::Current()->Interactable(); }, 50))
            return manager;
        Advance(2000);
        Audit("NarrativeDialogsScreen", [] { return SceneOf(Game::NarrativeDialogsScreen::Current()); });
        Platform::InputScript touches;
        RunUntil([&] {
            auto* dialogs = Game::NarrativeDialogsScreen::Current();
            if (!dialogs) return true;
            if (!touches.Finished() || !dialogs->Interactable() || !dialogs->IsSkipAvailable()) return false;
            const auto at = Platform::RectTransformUtility::PixelCenter(*dialogs->_fullScreenSkipButton->GetComponent<Platform::RectTransform>());
            if (!at) return false;
            touches.Touch({{0, *at, Platform::TouchPhase::Began}}).Next().Touch({{0, *at, Platform::TouchPhase::Ended}}).Next().Touch({});
            touches.Play();
            return false;
        });
        Advance(2000);
        return manager;
    }

    /// Opens the screen, changes it as `spoil` does, and gives the audit's faults at 1080 x 1920;
    /// the screen is closed again.
    template <class TScreen>
    std::vector<std::string> SpoiledFaults(const std::function<void()>& open, const std::function<void(Platform::GameObject& root)>& spoil) {
        open();
        TScreen* screen = nullptr;
        if (!RunUntil([&] { return (screen = Platform::SceneManager::FindFirstObjectByType<TScreen>()) && screen->Interactable(); }, 100))
            return {"did not open"};
        RunFrames(5);
        Advance(2000);
        spoil(screen->GetGameObject());
        RunFrames(2);
        const auto faults = TestSupport::AuditScreen(SceneOf(screen));
        Platform::SceneManager::UnloadScene(screen->GetGameObject().GetScene());
        RunFrames(3);
        return faults;
    }

    /// The rectangle's display pixels, as its root canvas draws it; none outside a canvas.
    static std::optional<Platform::Rect> PixelBox(const Platform::RectTransform& rect) {
        const auto* canvas = rect.GetComponentInParent<Platform::Canvas>(true);
        if (!canvas) return std::nullopt;
        const auto full = rect.RectInRoot();
        const float scale = canvas->RootCanvas().ScaleFactor();
        const auto origin = canvas->RootCanvas().PixelRect().Position();
        return Platform::Rect{origin.x + full.x * scale, origin.y + full.y * scale, full.width * scale, full.height * scale};
    }

    /// Whether the two rectangles share more than a pixel each way.
    static bool Cover(const Platform::Rect& a, const Platform::Rect& b) {
        const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        return width > 1.0f && height > 1.0f;
    }

    /// Each shown bundle card's reward amount lies clear of the pictures of its reward: its own
    /// picture, or the reward's own drawn view, stands above it.
    void ExpectBundleAmountsClearOfTheirPictures(const std::string& name, Platform::GameObject& root) {
        std::size_t amounts = 0;
        for (auto* offer : root.GetComponentsInChildren<Game::StoreScreenBundleOffer>(false))
            for (const auto& reference : offer->RewardCells()) {
                auto* cell = reference.Get();
                auto* amount = cell ? cell->_amount.Get() : nullptr;
                if (!amount || !amount->IsActiveAndEnabled()) continue;
                ++amounts;
                const auto text = PixelBox(*amount->GetComponent<Platform::RectTransform>());
                for (const auto* graphic : cell->GetGameObject().GetComponentsInChildren<Platform::Graphic>(false)) {
                    if (graphic == amount || !graphic->IsActiveAndEnabled()) continue;
                    const auto picture = PixelBox(*graphic->GetComponent<Platform::RectTransform>());
                    if (text && picture && Cover(*text, *picture))
                        _faults.push_back(name + ": the bundle amount '" + amount->GetText() + "' lies on " + graphic->GetGameObject().Name());
                }
            }
        if (amounts == 0) _faults.push_back(name + ": no bundle card shows a reward's amount");
    }

    static bool Names(const std::vector<std::string>& faults, const std::string& kind, const std::string& what) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
            return fault.find(kind) != std::string::npos && fault.find(what) != std::string::npos;
        });
    }

    void ExpectNoFault() {
        // Every fault on a line of its own: a printed list stops at its 32nd element.
        std::string lines;
        for (const auto& fault : _faults) lines += "\n  " + fault;
        EXPECT_TRUE(_faults.empty()) << _faults.size() << " faults:" << lines;
        EXPECT_TRUE(Platform::SpritePictures::Missing().empty())
            << "sprites drawn without a picture: " << ::testing::PrintToString(Platform::SpritePictures::Missing());
    }

    TestSupport::TempDataFolder _data;
    std::filesystem::path _folder{_data.Path()};
    Server::LocalServer _server{TestSupport::GameContentServerOptions(_folder)};
    std::vector<std::string> _faults;
};

// Suites of their own, each a test process of its own: every test starts the whole game.
class ScreenLayoutPopupsTest : public ScreenLayoutTest {};
class ScreenLayoutContestsTest : public ScreenLayoutTest {};
class ScreenLayoutNoticesTest : public ScreenLayoutTest {};
class ScreenAuditTest : public ScreenLayoutTest {};
class ScreenLayoutStoreTest : public ScreenLayoutTest {};
class ScreenLayoutLevelsTest : public ScreenLayoutTest {};
class ScreenLayoutEventsTest : public ScreenLayoutTest {
protected:
    /// ev_a started and its screens closed, back on the map with the event's buttons on the HUD.
    void StartTheEventAndComeBackToTheMap(Game::GameManager* manager) {
        auto* events = Game::GameEventsController::Current();
        ASSERT_NE(events, nullptr);
        Game::GameSaveData::Instance()->MissionsData.CompletedMissionsCount = 1;
        events->Sync(true);
        ASSERT_TRUE(RunUntil([events] { return events->IsEventContentAvailable("ev_a"); })) << "the event's bundle";
        // The event started and its pass screen proposed, as its start screen's button does.
        events->TryStartEvent("ev_a");
        Game::GameEvent* event = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (event = events->FindEvent("ev_a")) && event->ActiveState == Game::GameEvent::State::InProgress; }));
        events->SetEventPassScreenProposed(*event, true);
        // A started event opens its house; the player comes back to the map.
        if (RunUntil([&] { return Game::RenovationMapScreen::Current() == nullptr; }, 100)) {
            ASSERT_TRUE(RunUntil([&] { return !manager->IsLevelTransitionBusy(); }));
            manager->ExitFromLevelToMap();
            ASSERT_TRUE(RunUntil([&] { return Game::RenovationMapScreen::Current() && !manager->IsLevelTransitionBusy(); }));
        }
        // The event's start screen the map queued at launch comes up; the player closes it.
        const auto eventScreen = [] {
            return Platform::SceneManager::FindFirstObjectByType<Game::GameEventStartScreen>() != nullptr ||
                   Platform::SceneManager::FindFirstObjectByType<Game::GameEventScreen>() != nullptr;
        };
        for (int shown = 0; shown < 3 && RunUntil(eventScreen, 50); ++shown) {
            Advance(2000);
            if (auto* input = Wendax::UserInputService::Instance())
                if (auto* back = dynamic_cast<Wendax::BackButtonController*>(input->BackButtonController())) back->PropagateBackButtonPressed();
            RunUntil([&] { return !eventScreen(); }, 50);
        }
        ASSERT_FALSE(eventScreen()) << "the event's screens closed";
        Advance(2000);
        ASSERT_TRUE(RunUntil([] { return EventsColumn() != nullptr; })) << "ev_a's buttons on the HUD";
    }
    /// The column that holds ev_a's buttons, or none.
    static Game::ActiveGameEventsController* EventsColumn() {
        for (auto* controller : Platform::SceneManager::FindObjectsByType<Game::ActiveGameEventsController>())
            if (controller->FindButton("ev_a") && controller->FindStoreButton("ev_a")) return controller;
        return nullptr;
    }
};

/// A contest of the shipped contest room, running for an hour, with a reward of each kind a
/// screen shows (one hidden).
std::shared_ptr<Game::Contests::LiveOpsEvent> Contest() {
    auto contest = std::make_shared<Game::Contests::LiveOpsEvent>(nullptr, 1, Game::LiveOpsEventSettings{"Living_M_Contest"},
                                                                 Platform::DateTime::UtcNow(), Platform::TimeSpan::FromMinutes(60));
    std::vector<Game::LiveOpsEventRewardSettings> rewards;
    for (const auto& [id, value, hidden] : {std::tuple{"Gems", 5, false}, std::tuple{"Bucks", 300, true}}) {
        Game::LiveOpsEventRewardSettings entry;
        entry.Reward = Game::RewardSettings::Create(Game::EntityType::Resource, id, value);
        entry.IsHiden = hidden;
        rewards.push_back(std::move(entry));
    }
    contest->SetEventRewards(std::move(rewards));
    return contest;
}

TEST_F(ScreenLayoutTest, TheOpeningDialogTheMapAndItsHudRead) {
    auto* manager = OnTheMap();
    ASSERT_NE(manager, nullptr);
    const auto mapAndHud = [&] {
        auto roots = SceneOf(Game::RenovationMapScreen::Current());
        if (auto* hud = manager->HudManager()) roots.push_back(&hud->GetGameObject());
        return roots;
    };
    Audit("the map with its HUD", mapAndHud, TestSupport::AuditDepth::WithDrawnOverlaps);
    // The map's button panels, as they stand once the first missions are done.
    auto* map = Game::RenovationMapScreen::Current();
    ASSERT_NE(map, nullptr);
    for (auto* panel : {map->_bottomPanel.Get(), map->_rightPanel.Get(), map->_leftPanel.Get()}) {
        ASSERT_NE(panel, nullptr);
        panel->GetGameObject().SetActive(true);
    }
    Audit("the map with its button panels and HUD", mapAndHud, TestSupport::AuditDepth::WithDrawnOverlaps);
    ExpectNoFault();

    // The HUD's columns of houses on sale and bundle offers stand on the screen's side edges,
    // clear of every button of the map's panels (at 1080 x 1920 a unit is a pixel).
    const auto world = [](const Platform::RectTransform& rect) {
        const auto at = Platform::RectTransformUtility::PixelCenter(rect).value_or(Platform::Vector2{-1e4f, -1e4f});
        const auto size = rect.GetRect();
        return Platform::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    };
    auto* hud = manager->HudManager();
    ASSERT_NE(hud, nullptr);
    auto* houses = hud->GetGameObject().GetComponentInChildren<Game::UIHouseOffersController>(true);
    auto* bundles = hud->GetGameObject().GetComponentInChildren<Game::UIStoreBundleOffersController>(true);
    ASSERT_TRUE(houses && bundles);
    const float width = static_cast<float>(Platform::Screen::Width());
    for (const auto& [name, column] : {std::pair{"the houses on sale", houses->GetComponent<Platform::RectTransform>()},
                                       std::pair{"the bundle offers", bundles->GetComponent<Platform::RectTransform>()}}) {
        SCOPED_TRACE(name);
        ASSERT_NE(column, nullptr);
        const auto box = world(*column);
        EXPECT_TRUE(box.XMax() <= width * 0.25f || box.XMin() >= width * 0.75f) << "on a side edge: " << box.XMin() << " to " << box.XMax();
        for (auto* button : map->GetGameObject().GetComponentsInChildren<Wendax::UI::WenButton>(false)) {
            const auto other = world(*button->GetComponent<Platform::RectTransform>());
            const bool apart = box.XMax() <= other.XMin() + 1 || other.XMax() <= box.XMin() + 1 || box.YMax() <= other.YMin() + 1 ||
                               other.YMax() <= box.YMin() + 1;
            EXPECT_TRUE(apart) << "on " << button->GetGameObject().Name();
        }
    }
}

TEST_F(ScreenLayoutTest, TheSettingsPauseProfileAndSaveSelectionScreensRead) {
    ASSERT_NE(OnTheMap(), nullptr);
    using Game::SettingsScreenMode;
    AuditScreen<Game::SettingsScreen>("SettingsScreen", [] { Game::SettingsScreen::Open(SettingsScreenMode::Settings); });
    AuditScreen<Game::SettingsScreen>("SettingsScreen (pause)", [] { Game::SettingsScreen::Open(SettingsScreenMode::Pause); });
    AuditScreen<Game::ProfileScreen>("ProfileScreen", [] { Game::ProfileScreen::Open({}); });
    // The gallery's designs are drawn only inside the gallery, however many rows it has.
    Game::ProfileScreen::Open({});
    Game::ProfileScreen* profile = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (profile = Platform::SceneManager::FindFirstObjectByType<Game::ProfileScreen>()) && profile->Interactable(); }, 100));
    Advance(2000);
    RunFrames(3);
    auto* gallery = profile->GetGameObject().Find("Window/Gallery");
    ASSERT_NE(gallery, nullptr);
    const auto frame = gallery->GetComponent<Platform::RectTransform>()->RectInRoot();
    int drawn = 0;
    for (auto* graphic : gallery->GetComponentsInChildren<Platform::Graphic>(false)) {
        const auto shown = graphic->VisibleRectInRoot();
        if (!shown || !graphic->IsActiveAndEnabled()) continue;
        ++drawn;
        EXPECT_TRUE(shown->x >= frame.x - 1 && shown->y >= frame.y - 1 && shown->x + shown->width <= frame.x + frame.width + 1 &&
                    shown->y + shown->height <= frame.y + frame.height + 1)
            << graphic->GetGameObject().Name() << " drawn outside the gallery";
    }
    EXPECT_GT(drawn, 0) << "the gallery's cells";
    Platform::SceneManager::UnloadScene(profile->GetGameObject().GetScene());
    RunFrames(3);
    AuditScreen<Game::SaveSelectionScreen>("SaveSelectionScreen", [] {
        const Platform::DateTime made(2024, 5, 1, 12, 0, 0);
        Game::SaveSelectionScreen::Show(Game::SaveSelectionScreenInput{Game::SavePreview::Data(4, 3, 1200, 35, made, false),
                                                                       Game::SavePreview::Data(6, 4, 2300, 80, made, true)});
    });
    ExpectNoFault();
}

TEST_F(ScreenAuditTest, ALabelMadeWhiteOnItsPanelOrAButtonMovedOntoAnotherIsNamed) {
    ASSERT_NE(OnTheMap(), nullptr);
    const auto white = SpoiledFaults<Game::SettingsScreen>([] { Game::SettingsScreen::Open(Game::SettingsScreenMode::Settings); },
                                                           [](Platform::GameObject& root) {
                                                               auto* label = root.Find("Panel/Content/Music/Label");
                                                               ASSERT_NE(label, nullptr);
                                                               label->GetComponent<Platform::Text>()->SetColor(Platform::Color::white);
                                                           });
    EXPECT_TRUE(Names(white, "contrast: text 'Music'", "Music/Label")) << ::testing::PrintToString(white);
    EXPECT_FALSE(Names(white, "contrast", "Sound/Label")) << "only the spoiled label: " << ::testing::PrintToString(white);

    const auto moved = SpoiledFaults<Game::ResultScreen>([] { Game::ResultScreen::Show(Parameters<Game::ResultScreen>{}); },
                                                         [](Platform::GameObject& root) {
                                                             auto* open = root.Find("Stages/GiftRewards/OpenButton");
                                                             auto* next = root.Find("Stages/GiftRewards/NextButton");
                                                             ASSERT_TRUE(open && next);
                                                             next->GetComponent<Platform::RectTransform>()->SetAnchoredPosition(
                                                                 open->GetComponent<Platform::RectTransform>()->AnchoredPosition());
                                                         });
    EXPECT_TRUE(Names(moved, "overlap: ResultScreen/Stages/GiftRewards/OpenButton", "GiftRewards/NextButton") ||
                Names(moved, "overlap: ResultScreen/Stages/GiftRewards/NextButton", "GiftRewards/OpenButton"))
        << ::testing::PrintToString(moved);
}

TEST_F(ScreenLayoutPopupsTest, TheResultStartAndMapPopupsRead) {
    ASSERT_NE(OnTheMap(), nullptr);
    AuditShown<Game::ResultScreen>("ResultScreen");
    AuditShown<Game::StartScreen>("StartScreen");
    AuditShown<Game::OpenPremiumBoxScreen>("OpenPremiumBoxScreen");
    AuditOpened<Game::PurchaseHousePopup>("PurchaseHousePopup", {.HouseId = "house_2"});
    AuditOpened<Game::PurchaseHouseInfoPopup>("PurchaseHouseInfoPopup", {});
    ExpectNoFault();
}

TEST_F(ScreenLayoutPopupsTest, TheMapCatalogueAndItsItemPreviewRead) {
    ASSERT_NE(OnTheMap(), nullptr);
    auto* items = Game::StuffLibrary::Instance();
    ASSERT_NE(items, nullptr);
    std::shared_ptr<Game::DecorationLibrarySlot> first;
    for (auto& category : items->DecorationCategories())
        for (const auto& slot : category.Slots()) {
            Game::GameSaveData::Instance()->Inventory.AddDecorSlot(slot->GuidHash(), -1, true);
            if (!first) first = slot;
        }
    Game::GameSaveData::Instance()->Inventory.AddPack(Game::InventoryPackType::Decor_Gray);
    AuditScreen<Game::ItemsCatalogScreen>("ItemsCatalogScreen", [] { Game::ItemsCatalogScreen::Open({}); });
    AuditScreen<Game::CatalogItemPopup>("CatalogItemPopup", [first] { Game::CatalogItemPopup::Show(Game::CatalogItemPopup::Input{nullptr, first}); });
    ExpectNoFault();
}

TEST_F(ScreenLayoutContestsTest, TheVoteLeaderboardAndContestScreensRead) {
    ASSERT_NE(OnTheMap(), nullptr);
    AuditScreen<Game::VotePopup>("VotePopup", [] { Game::VotePopup::Open({}); });
    AuditScreen<Game::LeaderboardScreen>("LeaderboardScreen", [] { Game::LeaderboardScreen::Show(Game::LeaderboardScreenInput{Contest()}); });
    AuditScreen<Game::LiveopsEventStartPopup>("LiveopsEventStartPopup",
                                              [] { Game::LiveopsEventStartPopup::Show(Game::LiveopsEventStartPopupInput{nullptr, Contest(), nullptr}); });
    AuditScreen<Game::LiveOpsAddExtraTimePopup>("LiveOpsAddExtraTimePopup", [] {
        Game::LiveOpsAddExtraTimePopup::Show(
            Game::LiveOpsAddExtraTimePopupInput{Contest(), Game::ExtraTimeData{Game::ResourceValue(Game::Currency::Gems, 10), 15}, "layout"});
    });
    AuditScreen<Game::LiveOpsTutorialScreen>("LiveOpsTutorialScreen", [] { Game::LiveOpsTutorialScreen::Open({}); });
    AuditScreen<Game::LiveOpsRewardScreen>("LiveOpsRewardScreen", [] { Game::LiveOpsRewardScreen::Open(Contest(), {}); });
    AuditShown<Game::LiveOpsScreenshotPreviewPopup>("LiveOpsScreenshotPreviewPopup");
    ExpectNoFault();
}

TEST_F(ScreenLayoutNoticesTest, ThePackOpeningNoticeAndEnergyPopupsRead) {
    ASSERT_NE(OnTheMap(), nullptr);
    using Game::InventoryPackType;
    AuditScreen<Game::OpenInventoryPackPopup>("OpenInventoryPackPopup", [] {
        for (int i = 0; i < 3; ++i) Game::GameSaveData::Instance()->Inventory.AddPack(InventoryPackType::Furniture_Gray);
        Game::OpenInventoryPackPopup::ShowIfNotShown({.PackType = InventoryPackType::Furniture_Gray}, {});
    });
    AuditScreen<Game::NoInternetConnectionPopup>("NoInternetConnectionPopup", [] { Game::NoInternetConnectionPopup::Open({}, {}); });
    AuditScreen<Game::InvalidBoosterPopup>("InvalidBoosterPopup", [] { Game::InvalidBoosterPopup::Open(InventoryPackType::Decor_Gray, {}); });
    AuditScreen<Game::ResultBonusInfoPopup>("ResultBonusInfoPopup", [] { Game::ResultBonusInfoPopup::Open(); });
    AuditScreen<Game::WallPaintingInfoPopup>("WallPaintingInfoPopup", [] { Game::WallPaintingInfoPopup::Open(); });
    AuditScreen<Game::NotEnoughEnergyPopup>("NotEnoughEnergyPopup", [] { Game::NotEnoughEnergyPopup::Open({}); });
    AuditScreen<Game::EnergyLossPopup>("EnergyLossPopup", [] { Game::EnergyLossPopup::Open(); });
    AuditScreen<Game::EnergyTutorialPopup>("EnergyTutorialPopup", [] { Game::EnergyTutorialPopup::Open(30); });
    AuditScreen<Game::EnergyStoreScreen>("EnergyStoreScreen", [] {
        Game::EnergyStoreScreen::Show(Game::EnergyStoreScreen::Input{"layout", Game::ActionInitiator::Undefined, Game::EnergyStoreContent::FromHub()},
                                      [](const Game::EnergyStoreScreen::Output&) {});
    });
    ExpectNoFault();
}

// The store of a player past its level, its four sections and their cards, opened on the gems as
// the HUD's counter opens it; a bundle offer's popup.
TEST_F(ScreenLayoutStoreTest, TheStoreAndABundleOffersPopupRead) {
    ASSERT_NE(OnTheMap(), nullptr);
    Game::GameSaveData::Instance()->LevelNumber = 4;
    AuditScreen<Game::StoreScreen>(
        "StoreScreen", [] { Game::StoreScreen::TryOpenScreen({.focusedSection = Game::StoreSectionType::Gems, .actionSource = "layout"}); },
        [this](Game::StoreScreen& screen) { ExpectBundleAmountsClearOfTheirPictures("StoreScreen", screen.GetGameObject()); });
    AuditScreen<Game::BundleOfferScreen>("BundleOfferScreen", [] {
        Game::BundleOfferScreen::Open({.OfferId = "bundle_welcome", .ActionSource = "layout"}, {});
    });
    ExpectNoFault();
}

// ev_a's start, pass and complete screens and the reward preview, each opened as the event opens
// it, once the first mission is done and the event's bundle is here.
TEST_F(ScreenLayoutEventsTest, TheEventsStartPassPreviewAndCompleteScreensRead) {
    ASSERT_NE(OnTheMap(), nullptr);
    auto* events = Game::GameEventsController::Current();
    ASSERT_NE(events, nullptr);
    Game::GameSaveData::Instance()->MissionsData.CompletedMissionsCount = 1;
    events->Sync(true);
    ASSERT_TRUE(RunUntil([events] { return events->IsEventContentAvailable("ev_a"); })) << "the event's bundle";
    AuditScreen<Game::GameEventStartScreen>("GameEventStartScreen_ev_a", [events] { events->ShowStartEventScreen("ev_a", {}); });
    ASSERT_NE(events->FindEvent("ev_a"), nullptr);
    AuditScreen<Game::GameEventScreen>("GameEventScreen_ev_a", [events] {
        auto* map = Game::RenovationMapScreen::Current();
        events->ShowEventScreen("ev_a", map ? &map->GetGameObject().GetScene() : nullptr, {});
    });
    AuditScreen<Game::GameEventRewardPreviewScreen>("GameEventRewardPreviewScreen", [] {
        std::shared_ptr<Game::IEntity> bucks = Game::EntitiesHelper::GetEntity(Game::RewardSettings::Create(Game::EntityType::Resource, "Bucks", 300));
        Game::GameEventRewardPreviewScreen::Show(Game::GameEventRewardPreviewInput{bucks, {}});
    });
    AuditScreen<Game::GameEventCompleteScreen>("GameEventCompleteScreen_ev_a", [events] { events->ShowCompleteEventScreen("ev_a", {}); });
    ExpectNoFault();
}

// The map as a player in ev_a sees it: the HUD's events column (the event's location, its button
// and its store button with their timers) under the recycling button, beside the map's profile
// button, and the map's pins with timers and values shown.
TEST_F(ScreenLayoutEventsTest, TheMapWithTheEventsColumnAndTimedPinsReads) {
    auto* manager = OnTheMap();
    ASSERT_NE(manager, nullptr);
    StartTheEventAndComeBackToTheMap(manager);
    if (HasFatalFailure()) return;
    const auto column = [] { return EventsColumn(); };
    auto* map = Game::RenovationMapScreen::Current();
    ASSERT_NE(map, nullptr);
    map->_rightPanel->GetGameObject().SetActive(true);
    // The recycling button, as it stands once recycling is unlocked.
    auto* recycling = Game::UIRecyclingController::Instance();
    ASSERT_TRUE(recycling && recycling->ButtonRect());
    recycling->ButtonRect()->GetGameObject().SetActive(true);
    recycling->ButtonRect()->SetAnchoredPosition({0, 0});
    // The first plot a player rebuilds, under reconstruction: its timer and skip price under its
    // pin, between the office's pin and the next plots'.
    auto* entry = map->PinContainers().TryGetValue("cell_1");
    auto* plot = entry ? entry->Get() : nullptr;
    ASSERT_NE(plot, nullptr);
    auto* objects = Game::MapObjectsController::Current();
    ASSERT_NE(objects, nullptr);
    ASSERT_TRUE(objects->TryReconstructObject("cell_1", true, false));
    const auto reconstructing = static_cast<std::int32_t>(Game::MapObjectStateType::Reconstructing);
    ASSERT_TRUE(RunUntil([&] { return plot->ActivePin() == reconstructing; }, 100)) << "cell_1's timer pin";
    Advance(2000);
    RunFrames(3);
    const auto mapAndHud = [&] {
        auto roots = SceneOf(Game::RenovationMapScreen::Current());
        if (auto* hud = manager->HudManager()) roots.push_back(&hud->GetGameObject());
        return roots;
    };
    auto* store = column()->FindStoreButton("ev_a");
    ASSERT_TRUE(store->GetGameObject().ActiveInHierarchy() && column()->FindButton("ev_a")->GetGameObject().ActiveInHierarchy());
    Audit("the map with ev_a's column", mapAndHud, TestSupport::AuditDepth::WithDrawnOverlaps);
    ExpectNoFault();

    // The profile button brought back up where it stood, into the column: the event button's
    // picture and number lie on it.
    auto& profile = *map->_rightPanel->GetGameObject().Find("Profile")->GetComponent<Platform::RectTransform>();
    profile.SetAnchoredPosition({0, 200});
    RunFrames(2);
    const auto spoiled = TestSupport::AuditScreen(mapAndHud(), TestSupport::AuditDepth::WithDrawnOverlaps);
    EXPECT_TRUE(Names(spoiled, "drawn over: Hub/RightPanel/Profile", "EventButton_ev_a/Content/Level '0'")) << ::testing::PrintToString(spoiled);
    EXPECT_TRUE(Names(spoiled, "drawn over: Hub/RightPanel/Profile", "EventButton_ev_a/Content/View")) << ::testing::PrintToString(spoiled);
}



// The inbox opened over the map while ev_a runs: its message stands in the panel with the event's
// picture, name and line, each text within its place.
TEST_F(ScreenLayoutEventsTest, TheInboxShowsTheRunningEventsMessageInItsPanel) {
    auto* manager = OnTheMap();
    ASSERT_NE(manager, nullptr);
    StartTheEventAndComeBackToTheMap(manager);
    if (HasFatalFailure()) return;
    auto* map = Game::RenovationMapScreen::Current();
    ASSERT_NE(map, nullptr);
    auto* inboxButton = map->GetGameObject().GetComponentInChildren<Game::RenovationMapInboxButton>(true);
    auto* inbox = map->GetGameObject().GetComponentInChildren<Game::InboxPopup>(true);
    ASSERT_TRUE(inboxButton && inboxButton->_button.Get() && inbox);
    inboxButton->_button->OnClick().Raise();
    ASSERT_TRUE(inbox->IsShown());
    ASSERT_EQ(inbox->CurrentMessagesCount(), 1u) << "ev_a's message";
    Advance(2000);
    RunFrames(3);
    auto* message = inbox->Messages().front();
    auto* view = inbox->_view.Get();
    ASSERT_TRUE(message && view);
    auto* messageRect = message->GetGameObject().GetComponent<Platform::RectTransform>();
    auto* panelRect = view->GetComponent<Platform::RectTransform>();
    ASSERT_TRUE(messageRect && panelRect);
    const auto world = [](const Platform::RectTransform& rect) {
        Platform::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return Platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    };
    const auto messageBox = world(*messageRect);
    const auto panel = world(*panelRect);
    EXPECT_GE(messageRect->GetRect().width, 600.0f) << "the message spans the panel";
    auto* listRect = inbox->_messagesRoot.Get();
    ASSERT_NE(listRect, nullptr);
    const auto list = listRect->RectInRoot(), first = messageRect->RectInRoot();
    EXPECT_NEAR(list.y + list.height, first.y + first.height, 1) << "the first message at the list's top, as drawn";
    EXPECT_TRUE(messageBox.XMin() >= panel.XMin() - 1 && messageBox.XMax() <= panel.XMax() + 1 && messageBox.YMin() >= panel.YMin() - 1 &&
                messageBox.YMax() <= panel.YMax() + 1)
        << "the message inside the panel";
    std::vector<std::string> texts;
    for (auto* text : message->GetGameObject().GetComponentsInChildren<Platform::Text>(false))
        if (!text->GetText().empty()) texts.push_back(text->GetText());
    EXPECT_EQ(texts.size(), 2u) << "the event's name and its line";
    // The popup alone: what the map shows under its panel is covered by it.
    const auto popup = [&] { return std::vector<Platform::GameObject*>{&inbox->GetGameObject()}; };
    Audit("the inbox with ev_a's message", popup, TestSupport::AuditDepth::WithDrawnOverlaps);
    ExpectNoFault();
}

// The first mission's level started from the map's play button as the player starts it: its HUD
// (the counters, the pause button, the stars and the room's task row) with what is drawn over a
// button audited; then the row as wide as a shipped mission's makes it, six tasks with the old
// furniture's sale current, which stands clear of the energy counter and the pause button.
TEST_F(ScreenLayoutLevelsTest, TheLevelsHudAndItsWidestTaskRowRead) {
    auto* manager = OnTheMap();
    ASSERT_NE(manager, nullptr);
    auto* map = Game::RenovationMapScreen::Current();
    ASSERT_TRUE(map && map->_playButton.Get());
    map->_playButton->OnClick().Raise();
    Game::RenovationTasksMenu* menu = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        menu = Platform::SceneManager::FindFirstObjectByType<Game::RenovationTasksMenu>();
        return menu && menu->IsVisible() && !menu->Rows().empty() && !manager->IsLevelTransitionBusy() &&
               Game::RenovationMapScreen::Current() == nullptr;
    })) << "the level with its task row";
    Advance(2000);
    RunFrames(3);
    const auto levelAndHud = [&] {
        auto roots = SceneOf(Platform::SceneManager::FindFirstObjectByType<Game::RenovationTasksMenu>());
        if (auto* hud = manager->HudManager()) roots.push_back(&hud->GetGameObject());
        return roots;
    };
    Audit("the level with its HUD", levelAndHud, TestSupport::AuditDepth::WithDrawnOverlaps);
    // The task items' panel ends before the right column, where the event buttons stand.
    {
        auto* items = Platform::SceneManager::FindFirstObjectByType<Game::RenovationTaskItemsListUI>(true);
        auto* hud = manager->HudManager();
        auto* column = hud ? hud->GetGameObject().GetComponentInChildren<Game::ActiveGameEventsController>(true) : nullptr;
        ASSERT_TRUE(items && column) << "the task items' panel and the event buttons' column";
        const auto panel = PixelBox(*items->GetComponent<Platform::RectTransform>());
        const auto buttons = PixelBox(*column->GetComponent<Platform::RectTransform>());
        ASSERT_TRUE(panel && buttons);
        EXPECT_LE(panel->x + panel->width, buttons->x) << "the task items' panel reaches under the event buttons";
    }

    // Rows beside the level's own, made from it as the menu makes them, one per kind.
    using Kind = Game::RenovationTaskType;
    const auto kinds = static_cast<Kind>(static_cast<std::int32_t>(Kind::Trash) | static_cast<std::int32_t>(Kind::Sell_Furniture) |
                                         static_cast<std::int32_t>(Kind::Stains) | static_cast<std::int32_t>(Kind::Wall_Wallpaper) |
                                         static_cast<std::int32_t>(Kind::Floor) | static_cast<std::int32_t>(Kind::Furniture));
    auto tasks = Game::RenovationTask::CreateAllTasks(kinds);
    ASSERT_EQ(tasks.size(), 6u);
    auto* level = menu->Rows().front();
    std::vector<Platform::GameObject*> added;
    for (auto& task : tasks) {
        task->Total = 4;
        task->SetCurrent(task->TaskType() == Kind::Sell_Furniture);
        auto& row = Platform::Object::Instantiate(*level, level->GetTransform().Parent());
        row.Init(*task);
        added.push_back(&row.GetGameObject());
    }
    level->GetGameObject().SetActive(false);
    if (auto* row = level->GetComponent<Platform::RectTransform>(); row && row->ParentRect())
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*row->ParentRect());
    RunFrames(3);
    Audit("the level with six tasks", levelAndHud, TestSupport::AuditDepth::WithDrawnOverlaps);
    for (auto* row : added) Platform::Object::DestroyImmediate(row);
    level->GetGameObject().SetActive(true);
    ExpectNoFault();
}

}  // namespace
