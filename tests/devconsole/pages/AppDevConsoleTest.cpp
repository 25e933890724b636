// The game's console on the game's own save, HUD, level and services: its pages and windows,
// the pause around an open console, the cheat windows and the HUD's stage buttons.
#include "devconsole/pages/AppDevConsole.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ConsoleWidgetLookup.h"
#include "RecordingStage.h"
#include "app/CommonAppHostSceneObject.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "devconsole/host/ConsoleView.h"
#include "devconsole/host/EngineLogConsolePage.h"
#include "devconsole/host/SystemInfoWindow.h"
#include "devconsole/pages/DebugControls.h"
#include "devconsole/pages/GameEventConsoleWindow.h"
#include "devconsole/pages/GameplayConsoleWindow.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "devconsole/ui/Dropdowns.h"
#include "economy/EconomyTestSupport.h"
#include "economy/EnergyController.h"
#include "framework/DeferredBehaviour.h"
#include "game/GameHudManager.h"
#include "game/GameHudTemplate.h"
#include "game/level/AbstractStage.h"
#include "game/level/Level.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSceneTypes.h"
#include "recycling/RecyclingTestSupport.h"
#include "services/ads/AdsServiceConfig.h"
#include "services/ads/AdsServiceStub.h"
#include "services/ads/CommonAdsService_DevBuild.h"
#include "services/audio/AudioServiceStub.h"
#include "services/haptics/CommonHapticService.h"
#include "state/EnergySaveData.h"
#include "state/EnergySettings.h"
#include "state/GameSaveData.h"
#include "ui/screens/BackButtonController.h"
#include "ui/screens/CommonUserInputService.h"

namespace {

using Game::Currency;
using Game::InventoryPackType;
using Wendax::AppDevConsole;
namespace ConsoleUI = Vornis::DevConsole::UI;

using ConsoleRecordingStage = ConsoleTests::RecordingStage;

// Binds an existing instance as a singleton under T. Callers name the interface explicitly, since
// deduction would bind the service under its concrete type. The chain depends on T, which is why
// ExclusivelyBindTo needs the template keyword.
template <class T>
void RegisterService(Vornis::IAppHost& host, std::shared_ptr<T> service) {
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(host.ServiceContainer())
        .SetImplementationInstance(std::move(service))
        .template ExclusivelyBindTo<T>()
        .AsSingleton();
}

// Adds the audio, haptic and input services to the economy fixture's host and keeps a pointer to
// each, so a test can change a service behind the console's back and see what the console writes
// to it. Each test makes its console itself, after any further service it needs has been
// registered.
class AppDevConsoleTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Platform::UiSceneTypes::Register();
        ConsoleUI::DevConsoleSceneTypes::Register();
        UseSettings(R"({"_iapSettings": {"_hideEmptyTicketCounter": false}})");
        Save();
        RegisterService<Wendax::IAudioService>(*_host, audio);
        RegisterService<Wendax::IHapticService>(*_host, haptics);
        Wendax::UserInputServiceConfig config;
        config.BackButtonController = backButton;
        // The input service is started on the fixture's own back button controller, so tests can
        // count the console's entry there and send a press through it.
        input->Run(config);
        RegisterService<Wendax::IUserInputService>(*_host, std::static_pointer_cast<Wendax::IUserInputService>(input));
    }
    void TearDown() override {
        // The frame loop is shared by the whole process, so a test that changes the scale or
        // leaves a console open would otherwise pass its time scale on to whatever runs next.
        Platform::FrameLoop::Instance().SetTimeScale(1);
        EconomyTest::TearDown();
    }

    // Init builds the pages and windows but leaves the console closed. Services that decide which
    // rows exist, such as ads, must be registered before this call.
    std::shared_ptr<AppDevConsole> MakeConsole() {
        auto console = std::make_shared<AppDevConsole>();
        console->Init({});
        return console;
    }
    // Looks only at the direct widgets of page 1, "General". A widget of another type fails the
    // cast and is skipped, and an unknown caption throws, so the reference returned is valid.
    static ConsoleUI::CustomConsoleWindow& Window(const AppDevConsole& console, const std::string& caption) {
        for (auto* widget : console.Dashboard()->Pages()[1]->Widgets())
            if (auto* window = dynamic_cast<ConsoleUI::CustomConsoleWindow*>(widget); window && window->Caption() == caption) return *window;
        throw std::runtime_error("no window " + caption);
    }
    // The assertion for a missing button leaves only this helper; the calling test carries on with
    // the failure recorded.
    static void Press(const Vornis::DevConsole::IConsoleWidget& root, const std::string& caption) {
        auto* button = ConsoleTests::ButtonOf(root, caption);
        ASSERT_NE(nullptr, button) << caption;
        EXPECT_TRUE(ConsoleTests::Click(*button)) << caption;
    }
    /// The resources window's row of the currency dropdown.
    static ConsoleUI::ConsoleHorizontalLayout& ChangeRow(const AppDevConsole& console) {
        // The row has no caption to look for, so it is recognised by having a currency dropdown
        // among its direct children.
        auto* row = ConsoleTests::FindWidget<ConsoleUI::ConsoleHorizontalLayout>(Window(console, "Resources"), [](auto& candidate) {
            for (auto* child : candidate.Widgets())
                if (dynamic_cast<ConsoleUI::EnumDropdown<Currency>*>(child)) return true;
            return false;
        });
        if (!row) throw std::runtime_error("no currency row");
        return *row;
    }
    // Sets the index on the underlying dropdown, so the change travels up through the view as a
    // user's pick would. The index is the currency's position in the item list, which need not
    // equal its enum value; the assertion confirms that the wrapper followed.
    static void Choose(ConsoleUI::EnumDropdown<Currency>& dropdown, Currency currency) {
        dropdown.View().Dropdown().SetValue(dropdown.Items().IndexOf(currency));
        ASSERT_EQ(currency, dropdown.Value());
    }
    /// A running level whose one stage records the requests.
    ConsoleRecordingStage& StartLevel() {
        auto& scene = Platform::SceneManager::CreateScene("level_1");
        Platform::SceneManager::SetActiveScene(scene);
        auto& root = Platform::GameObject::Create("Level", scene);
        // The stage exists before the Level component is added. The deferred events and one frame
        // then run, so that Level::Current() is set by the time a test uses it.
        auto& stage = root.CreateChild("Stage").AddComponent<ConsoleRecordingStage>();
        root.AddComponent<Game::Level>();
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(1);
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // records the failure.
        EXPECT_EQ(Game::Level::Current(), root.GetComponent<Game::Level>());
        return stage;
    }
    /// The HUD with the four counters; the save's gems, bucks and tickets shown.
    Game::GameHudManager& MakeHud() {
        auto& root = Platform::GameObject::Create("GameHud");
        // The root stays inactive until the manager has its parts, so the manager is not live
        // while they are missing. Init follows once the object is active.
        root.SetActive(false);
        auto& resources = Game::GameHudTemplate::Child(root, "Resources");
        for (auto [currency, name] : {std::pair{Currency::Gems, "Gems"}, std::pair{Currency::Keys, "Keys"},
                                      std::pair{Currency::Tickets, "Tickets"}, std::pair{Currency::Bucks, "Bucks"}})
            counters[currency] = &Game::GameHudTemplate::Counter(resources, name);
        Game::GameHudManager::Parts parts;
        parts.ResourcesContainer = resources.GetComponent<Platform::RectTransform>();
        parts.LoadingSplash = &Game::SplashTransition::Build(Game::GameHudTemplate::Child(root, "Splash"));
        parts.DebugControls = &Game::GameHudTemplate::Child(root, "Debug").AddComponent<Platform::CanvasGroup>();
        // The descriptors point to the same controls as the counters map, so what a test reads
        // from the map is what the manager is counting.
        for (const auto& [currency, control] : counters) parts.CurrencyDescriptors.push_back({currency, control});
        auto& hud = root.AddComponent<Game::GameHudManager>();
        hud.SetParts(parts);
        root.SetActive(true);
        hud.Init();
        return hud;
    }
    // Advances in steps of 50 ms. The small tolerance absorbs rounding in the sum: 0.45 seconds
    // should take nine steps, and a total falling a hair short would otherwise add a tenth.
    void Wait(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) Advance(50);
    }

    std::shared_ptr<Wendax::AudioServiceStub> audio = std::make_shared<Wendax::AudioServiceStub>();
    std::shared_ptr<Wendax::CommonHapticService> haptics = std::make_shared<Wendax::CommonHapticService>();
    std::shared_ptr<Wendax::BackButtonController> backButton = std::make_shared<Wendax::BackButtonController>();
    std::shared_ptr<Wendax::CommonUserInputService> input = std::make_shared<Wendax::CommonUserInputService>();
    // Empty until MakeHud fills it. The pointers are not owned here; the controls belong to the
    // HUD's game objects.
    std::map<Currency, Wendax::CurrencyControl*> counters;
};

TEST_F(AppDevConsoleTest, PagesStandLogGeneralMiscAndTheSystemInformationWithGeneralShownFirst) {
    auto console = MakeConsole();
    const auto& pages = console->Dashboard()->Pages();
    ASSERT_EQ(4u, pages.size());
    auto* log = dynamic_cast<Vornis::DevConsole::EngineLog::EngineLogConsolePage*>(pages[0]);
    ASSERT_NE(nullptr, log) << "the log page stands first";
    EXPECT_TRUE(log->ShowErrors());
    EXPECT_EQ("General", pages[1]->Title());
    // Indices start at 0, so the selected page is the second one, although the log page stands
    // before it.
    EXPECT_EQ(1, console->Dashboard()->SelectedPageIndex());
    EXPECT_EQ("Misc", pages[2]->Title());
    EXPECT_EQ("", pages[3]->Title());

    const auto& general = pages[1]->Widgets();
    ASSERT_EQ(7u, general.size());
    // Gives "?" for anything that is not a custom window, so a wrong widget shows up as a failed
    // comparison and not as a null dereference.
    auto caption = [](Vornis::DevConsole::IConsoleWidget* widget) {
        auto* window = dynamic_cast<ConsoleUI::CustomConsoleWindow*>(widget);
        return window ? window->Caption() : std::string("?");
    };
    EXPECT_EQ("General", caption(general[0]));
    EXPECT_EQ("Resources", caption(general[1]));
    EXPECT_NE(nullptr, dynamic_cast<Wendax::GameplayConsoleWindow*>(general[2]));
    EXPECT_NE(nullptr, dynamic_cast<Wendax::GameEventConsoleWindow*>(general[3]));
    EXPECT_EQ("Inventory Packs", caption(general[4]));
    EXPECT_EQ("Vote Settings", caption(general[5]));
    EXPECT_EQ("Energy Settings", caption(general[6]));

    auto* info = dynamic_cast<ConsoleUI::SystemInfoWindow*>(pages[3]->Widgets().at(0));
    ASSERT_NE(nullptr, info);
    // Compares names and order together, so an added, missing or moved row fails the test.
    std::vector<std::string> project;
    for (const auto& record : info->GetSection("Project")->Records()) project.push_back(record->Name());
    EXPECT_EQ((std::vector<std::string>{"Version", "App id", "Engine version", "Zentrik version", "Commit id"}), project);
}

TEST_F(AppDevConsoleTest, AnOpenConsoleStopsTimeAndTheLevelsInputAndTheBackButtonClosesIt) {
    auto& stage = StartLevel();
    auto* level = Game::Level::Current();
    auto console = MakeConsole();
    auto& frames = Platform::FrameLoop::Instance();
    // Starts from 0.5 and not the usual 1, so that restoring the scale found at opening can be
    // told from resetting it.
    frames.SetTimeScale(0.5f);

    console->Open();
    EXPECT_EQ(0.0f, frames.TimeScale());
    EXPECT_FALSE(level->IsUserInputEnable());
    ASSERT_EQ(1u, backButton->Count()) << "the console answers the back button";
    // Closes through the back button rather than Close(), which also proves that the entry counted
    // above belongs to the console. The entry has to be gone afterwards, or a later press would
    // still reach a closed console.
    backButton->PropagateBackButtonPressed();
    EXPECT_FALSE(console->IsOpen());
    EXPECT_EQ(0.5f, frames.TimeScale()) << "the time scale it found, not 1";
    EXPECT_TRUE(level->IsUserInputEnable());
    EXPECT_EQ(0u, backButton->Count());

    // The console has to remember whether input was on when it opened. Simply enabling input at
    // closing would undo this call.
    level->DisableUserInput();
    console->Open();
    console->Close();
    EXPECT_FALSE(level->IsUserInputEnable()) << "input off before the console stays off";
    EXPECT_TRUE(stage.requests.empty());
}

// No level is started, so opening and closing must cope with having no input to switch off or
// restore.
TEST_F(AppDevConsoleTest, WithoutALevelOpeningAndClosingOnlyPauseTime) {
    auto console = MakeConsole();
    console->Open();
    EXPECT_EQ(0.0f, Platform::FrameLoop::Instance().TimeScale());
    console->Close();
    EXPECT_EQ(1.0f, Platform::FrameLoop::Instance().TimeScale());
}

TEST_F(AppDevConsoleTest, AConsoleLeftOpenGoesQuietlyAfterTheHostsSceneObject) {
    auto console = MakeConsole();
    console->Open();
    auto* hostObject = Platform::SceneManager::FindFirstObjectByType<Vornis::ApplicationHost::CommonAppHostSceneObject>();
    ASSERT_NE(nullptr, hostObject) << "the open windows refresh on the host's routines";
    // The host's object goes first and the view second, while the console is still open, so the
    // view is torn down when the object running its refresh routines no longer exists.
    Platform::GameObject::DestroyImmediate(&hostObject->GetGameObject());
    Platform::GameObject::DestroyImmediate(&console->View()->GetGameObject());
    // The shared pointer keeps the console object itself alive after its view is destroyed;
    // Dashboard() must then give null and not a stale pointer.
    EXPECT_EQ(nullptr, console->Dashboard());
}

TEST_F(AppDevConsoleTest, TheSoundAndHapticSwitchesAreReReadAtEachOpeningAndWriteThroughWhenSwitched) {
    auto& save = Save();
    auto console = MakeConsole();
    auto& window = Window(*console, "General");
    auto* music = ConsoleTests::PropertyValue<ConsoleUI::ConsoleToggle>(window, "Music");
    auto* sfx = ConsoleTests::PropertyValue<ConsoleUI::ConsoleToggle>(window, "SFX");
    auto* vibro = ConsoleTests::PropertyValue<ConsoleUI::ConsoleToggle>(window, "Vibro");
    ASSERT_TRUE(music && sfx && vibro);
    EXPECT_EQ(nullptr, ConsoleTests::Property(window, "Ads simulation")) << "no development interface of ads";
    EXPECT_EQ(nullptr, ConsoleTests::Property(window, "Localization")) << "localization is not enabled";

    // The switches show the opposite of mute: muted music gives a toggle that is off. The save is
    // set to disagree with the audio service, so if opening wrote the shown value back, the save's
    // MuteMusic would turn true and be noticed.
    audio->SetMuteMusic(true);
    audio->SetMuteSfx(false);
    haptics->SetIsEnabled(false);
    save.SetMuteMusic(false);
    console->Open();
    EXPECT_FALSE(music->Value());
    EXPECT_TRUE(sfx->Value());
    EXPECT_FALSE(vibro->Value());
    EXPECT_FALSE(save.MuteMusic()) << "re-reading writes nothing back";
    console->Close();

    // Changed on the service while the console is closed, so only a fresh read at the next opening
    // can turn the toggle on.
    audio->SetMuteMusic(false);
    console->Open();
    EXPECT_TRUE(music->Value()) << "read again at the next opening";
    // The toggle was on, so this click mutes the effects. The change must reach both the running
    // service and the save.
    ASSERT_TRUE(ConsoleTests::Click(*sfx));
    EXPECT_TRUE(audio->MuteSfx());
    EXPECT_TRUE(save.MuteSfx());
    // Haptics were off, so here the click turns them on. This switch is not inverted, unlike the
    // two for sound.
    ASSERT_TRUE(ConsoleTests::Click(*vibro));
    EXPECT_TRUE(haptics->IsEnabled());
    EXPECT_TRUE(save.IsHapticEnabled());
    auto* ui = ConsoleTests::PropertyValue<ConsoleUI::ConsoleToggle>(window, "UI");
    ASSERT_NE(nullptr, ui);
    EXPECT_TRUE(ui->Value());
    ASSERT_TRUE(ConsoleTests::Click(*ui));
    EXPECT_FALSE(console->IsOverlayVisible()) << "the overlay goes with the game's interface";
    ASSERT_TRUE(ConsoleTests::Click(*ui));
    EXPECT_TRUE(console->IsOverlayVisible());
    console->Close();
}

TEST_F(AppDevConsoleTest, AdsSimulationIsThereOnlyWithTheDevelopmentInterfaceAndSetsAllThreeFlags) {
    // Registered before the console is made, because the window decides while it is built whether
    // the row exists; the previous test has no such service and finds no row.
    auto ads = std::make_shared<Wendax::CommonAdsService_DevBuild>(Wendax::AdsServiceConfig{}, false);
    // Turns on one flag of three, enough for the toggle to start on. The first click must then
    // clear that flag, and the second must set all three, including the two that were never on.
    ads->SetSimulateBannerImpressions(true);
    RegisterService<Wendax::IAdsService>(*_host, std::static_pointer_cast<Wendax::IAdsService>(ads));
    auto console = MakeConsole();
    auto* toggle = ConsoleTests::PropertyValue<ConsoleUI::ConsoleToggle>(Window(*console, "General"), "Ads simulation");
    ASSERT_NE(nullptr, toggle);
    EXPECT_TRUE(toggle->Value()) << "on when any simulation is on";
    ASSERT_TRUE(ConsoleTests::Click(*toggle));
    EXPECT_FALSE(ads->SimulateInterstitialImpressions() || ads->SimulateRewardedVideoImpressions() || ads->SimulateBannerImpressions());
    ASSERT_TRUE(ConsoleTests::Click(*toggle));
    EXPECT_TRUE(ads->SimulateInterstitialImpressions() && ads->SimulateRewardedVideoImpressions() && ads->SimulateBannerImpressions());
}

TEST_F(AppDevConsoleTest, ClearZeroesGemsBucksTicketsAndKeysInThatOrder) {
    auto& save = Save();
    // Every balance starts at 7, so each clearing is a real change. Likes is the control that must
    // keep its 7.
    for (auto currency : {Currency::Gems, Currency::Keys, Currency::Tickets, Currency::Bucks, Currency::Likes}) save.SetCurrency(currency, 7, "test");
    std::vector<std::tuple<std::int32_t, std::int32_t, std::string>> changes;
    // Subscribed after the balances are set, so the list holds only what the button does.
    auto watch = save.CurrencyChanged.Subscribe([&](std::int32_t index, std::int32_t value, std::int32_t, const std::string& placement) {
        changes.emplace_back(index, value, placement);
    });
    auto console = MakeConsole();
    console->Open();
    Press(Window(*console, "Resources"), "Clear Resources");
    using Change = std::tuple<std::int32_t, std::int32_t, std::string>;
    // The first number is the currency's index: Gems 0, Bucks 3, Tickets 2, Keys 1. The vectors
    // are compared in order, so clearing the same currencies in another sequence fails.
    EXPECT_EQ((std::vector<Change>{{0, 0, "dev_console"}, {3, 0, "dev_console"}, {2, 0, "dev_console"}, {1, 0, "dev_console"}}), changes);
    EXPECT_EQ(7, save.GetCurrency(static_cast<std::int32_t>(Currency::Likes)));
}

TEST_F(AppDevConsoleTest, AddAndRemoveGoThroughRecyclingOrTheSaveAndCountOnlyHudCounters) {
    auto& save = Save();
    RecyclingTests::InstalledRecycling recycling;
    std::vector<std::pair<Currency, std::int32_t>> recycled;
    auto watch = recycling.Controller().RecyclingResourceAdded().Subscribe([&](Currency c, std::int32_t diff) { recycled.emplace_back(c, diff); });
    std::vector<std::string> placements;
    auto changes = save.CurrencyChanged.Subscribe([&](std::int32_t, std::int32_t, std::int32_t, const std::string& placement) {
        placements.push_back(placement);
    });
    // These two calls also raise CurrencyChanged, which is why placements is cleared below before
    // the console does anything.
    save.SetCurrency(Currency::Gems, 20, "test");
    save.SetCurrency(Currency::Likes, 5, "test");
    auto& hud = MakeHud();
    // Brings the counter level with the save's 20, so that the later checks have a known starting
    // point for the count to 120.
    hud.SetCurrency(Currency::Gems, 20, 0);
    placements.clear();

    auto console = MakeConsole();
    console->Open();
    auto& row = ChangeRow(*console);
    // The predicate accepts the first widget of the requested type, which is enough because the
    // row was already picked out by its dropdown.
    auto* dropdown = ConsoleTests::FindWidget<ConsoleUI::EnumDropdown<Currency>>(row, [](auto&) { return true; });
    EXPECT_EQ(Currency::Gems, dropdown->Value()) << "filled at the first opening, the first chosen";
    auto* amount = ConsoleTests::FindWidget<ConsoleUI::IntInputField>(row, [](auto&) { return true; });
    ASSERT_EQ(10, amount->Value());

    // The amount is still the default 10. The addition must be announced by recycling and also end
    // up in the save.
    Choose(*dropdown, Currency::Paper);
    Press(row, "Add");
    EXPECT_EQ((std::vector<std::pair<Currency, std::int32_t>>{{Currency::Paper, 10}}), recycled) << "a recyclable goes through recycling";
    EXPECT_EQ(10, save.GetCurrency(static_cast<std::int32_t>(Currency::Paper)));

    Choose(*dropdown, Currency::Gems);
    amount->SetValue(100);
    Press(row, "Add");
    EXPECT_EQ(120, save.GetCurrency(0));
    // Still the single entry for Paper: Gems went straight to the save, from 20 to 20 + 100 = 120.
    EXPECT_EQ(1u, recycled.size());
    // An open console holds the time scale at 0, so it is closed before waiting for the counter to
    // move.
    console->Close();
    Wait(0.1);
    EXPECT_GT(counters[Currency::Gems]->Value(), 20);
    EXPECT_LT(counters[Currency::Gems]->Value(), 120) << "counting over half a second";
    // Together with the 0.1 seconds above this makes 0.55, just past the half second that the
    // count takes.
    Wait(0.45);
    EXPECT_EQ(120, counters[Currency::Gems]->Value());

    console->Open();
    amount->SetValue(10);
    // Likes has 5, so removing 10 leaves -5. The HUD has no counter for it, and the loop below
    // checks that the other counters stayed where they were.
    Choose(*dropdown, Currency::Likes);
    Press(row, "Remove");
    EXPECT_EQ(-5, save.GetCurrency(static_cast<std::int32_t>(Currency::Likes))) << "no floor at zero";
    console->Close();
    Wait(0.6);
    for (auto [currency, shown] : {std::pair{Currency::Gems, 120}, std::pair{Currency::Bucks, 0}, std::pair{Currency::Keys, 0}})
        EXPECT_EQ(shown, counters[currency]->Value()) << Game::CurrencyInfo::Name(currency);
    // One entry each for Paper, Gems and Likes: no change was written twice, not even the one that
    // went through recycling.
    EXPECT_EQ((std::vector<std::string>{"dev_console", "dev_console", "dev_console"}), placements);

    console->Open();
    Choose(*dropdown, Currency::None);
    // A copy and not a reference, so it keeps the balances as they were before the two presses.
    const auto balances = save.Currencies();
    Press(row, "Add");
    Press(row, "Remove");
    console->Close();
    EXPECT_EQ(balances, save.Currencies()) << "None changes no balance";
    EXPECT_EQ(3u, placements.size());
}

TEST_F(AppDevConsoleTest, ChangeAndSetCurrencyCountTheHudCounterOverHalfASecond) {
    auto& save = Save();
    save.SetCurrency(Currency::Bucks, 100, "test");
    // Made after the save has 100 Bucks, so the counter starts from that balance.
    MakeHud();
    std::vector<std::string> placements;
    auto changes = save.CurrencyChanged.Subscribe([&](std::int32_t, std::int32_t, std::int32_t, const std::string& placement) {
        placements.push_back(placement);
    });
    struct Case {
        bool set;
        std::int32_t value, balance;
    };
    // The cases build on each other: adding 50 to 100 gives 150, and setting 40 then starts from
    // 150. Counting is thereby checked both upwards and downwards. No console is made, since both
    // functions are static and work on the save and HUD directly.
    for (const Case c : {Case{false, 50, 150}, Case{true, 40, 40}}) {
        SCOPED_TRACE(c.set ? "SetCurrency" : "ChangeCurrency");
        const auto before = counters[Currency::Bucks]->Value();
        if (c.set) AppDevConsole::SetCurrency(Currency::Bucks, c.value);
        else AppDevConsole::ChangeCurrency(Currency::Bucks, c.value);
        EXPECT_EQ(c.balance, save.GetCurrency(static_cast<std::int32_t>(Currency::Bucks)));
        // After 0.1 seconds the counter must have left its old value without reaching the new one,
        // while the save already holds the final balance.
        Wait(0.1);
        EXPECT_NE(before, counters[Currency::Bucks]->Value());
        EXPECT_NE(c.balance, counters[Currency::Bucks]->Value()) << "still counting";
        Wait(0.45);
        EXPECT_EQ(c.balance, counters[Currency::Bucks]->Value());
    }
    EXPECT_EQ((std::vector<std::string>{"dev_console", "dev_console"}), placements);
}

TEST_F(AppDevConsoleTest, PackTypeAddsTheAmountOfTheChosenTypeAndAddAlwaysAddsGrayDecorPacks) {
    auto& inventory = Save().Inventory;
    int added = 0;
    auto watch = inventory.PackAdded().Subscribe([&](InventoryPackType) { ++added; });
    auto console = MakeConsole();
    console->Open();
    auto& window = Window(*console, "Inventory Packs");
    auto* amount = ConsoleTests::PropertyValue<ConsoleUI::IntInputField>(window, "Amount");
    auto* type = ConsoleTests::PropertyValue<ConsoleUI::StringDropdown>(window, "Pack Type");
    ASSERT_TRUE(amount && type);
    EXPECT_EQ(5, amount->Value());
    EXPECT_EQ("Decor_Gray", type->Value());
    EXPECT_EQ("Decor_Gray", type->Items()[0]->Value()) << "None is not listed";
    EXPECT_EQ("Decor_WallPictures", type->Items()[type->Items().Count() - 1]->Value());
    // Filling the dropdown selects Decor_Gray, and choosing a type is itself what adds packs, so
    // the initial selection must not count as a choice.
    EXPECT_EQ(0, added) << "the initial choice adds nothing";

    amount->SetValue(3);
    // Choosing from the list adds the packs at once, three here, with no button pressed.
    type->View().Dropdown().SetValue(type->Items().IndexOf("Furniture_Gold"));
    EXPECT_EQ(std::vector<InventoryPackType>(3, InventoryPackType::Furniture_Gold), inventory.Packs());
    // The dropdown still shows Furniture_Gold, yet the button adds three Decor_Gray; it takes only
    // the amount from the window and ignores the chosen type.
    Press(window, "Add");
    std::vector<InventoryPackType> expected(3, InventoryPackType::Furniture_Gold);
    expected.insert(expected.end(), 3, InventoryPackType::Decor_Gray);
    EXPECT_EQ(expected, inventory.Packs());
    EXPECT_EQ(6, added) << "one call per pack";

    amount->SetValue(0);
    Press(window, "Add");
    AppDevConsole::AddPack(InventoryPackType::Decor_Blue, -2);
    EXPECT_EQ(6u, inventory.Packs().size()) << "no packs for 0 or less";
}

TEST_F(AppDevConsoleTest, VoteAndEnergyButtonsResetTheCooldownAndChangeEnergy) {
    auto& save = Save();
    save.VotingSaveData.CoolDownTimeStarted = 123456;
    Game::EnergySaveData data;
    Game::EnergySettings settings;
    settings._isEnergyEnabled = true;
    settings._energyMaxCount = 10;
    settings._restoreEnergyCount = 1;
    settings._restoreIntervalSeconds = 600;
    Game::EnergyController energy(data, settings);
    // The flow holds a plain pointer to a local controller, so it is cleared at the end of the
    // test, before the controller is destroyed.
    _flow.energy = &energy;
    RunFrames(2);
    ASSERT_EQ(10, energy.EnergyCount());

    auto console = MakeConsole();
    console->Open();
    Press(Window(*console, "Vote Settings"), "Reset TIMER");
    EXPECT_EQ(0, save.VotingSaveData.CoolDownTimeStarted);

    auto& window = Window(*console, "Energy Settings");
    auto* amount = ConsoleTests::PropertyValue<ConsoleUI::IntInputField>(window, "Amount");
    auto* minutes = ConsoleTests::PropertyValue<ConsoleUI::IntInputField>(window, "Minutes");
    ASSERT_TRUE(amount && minutes);
    EXPECT_EQ(5, amount->Value());
    EXPECT_EQ(10, minutes->Value());
    // Emptied from the full 10 first, so the limited addition below starts at 0 and gives exactly
    // 3.
    Press(window, "Reset ENERGY");
    EXPECT_EQ(0, energy.EnergyCount());
    amount->SetValue(3);
    Press(window, "Add Limited");
    EXPECT_EQ(3, energy.EnergyCount());
    Press(window, "Add Unlimited");
    EXPECT_TRUE(energy.IsUnlimited());
    Press(window, "Reset ENERGY");
    EXPECT_FALSE(energy.IsUnlimited()) << "unlimited energy ended";
    EXPECT_EQ(0, energy.EnergyCount());
    console->Close();
    _flow.energy = nullptr;
}

TEST_F(AppDevConsoleTest, TheHudsStageButtonsCompleteWithSpaceAndTheDigitsAndDoNothingWithoutALevel) {
    auto& root = Platform::GameObject::Create("DebugControls");
    // Kept inactive until the four button references are set, so the component does not start with
    // empty fields.
    root.SetActive(false);
    auto& controls = root.AddComponent<Wendax::DebugControls>();
    // Pointers to the fields themselves, so the loop can assign a new button to each. Their order
    // sets the order of the presses and so the expected requests "0" to "3".
    Platform::ObjectRef<Wendax::UI::WenButton>* fields[] = {&controls._completeStage, &controls._v1, &controls._v2, &controls._v3};
    std::vector<Wendax::UI::WenButton*> buttons;
    for (auto* field : fields) {
        auto& button = root.CreateChild("Button").AddComponent<Wendax::UI::WenButton>();
        *field = &button;
        buttons.push_back(&button);
    }
    root.SetActive(true);
    RunFrames(1);
    // Press returns true because the button itself took the press; without a level there is just
    // nothing for it to complete.
    for (auto* button : buttons) EXPECT_TRUE(button->Press()) << "no level: nothing happens";

    // The level starts after the controls were activated and pressed once, so they have to look it
    // up at each press and not keep what they found at the start.
    auto& stage = StartLevel();
    for (auto* button : buttons) button->Press();
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3"}), stage.requests) << "Space, then Digit1 to Digit3";
}

}  // namespace
