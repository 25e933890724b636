/*
 * Follows a screen through its whole life: Show or ReloadAndShow, loading, entering the layout and
 * the back button stack, Close, unloading, and delivery of the result to the opener. Callbacks
 * write into a shared journal, so a test can check the order of steps as well as their outcome.
 * Loads and unloads need frames, hence the pattern of acting, running until a condition holds and
 * then checking. Other tests cover failed loads, missing cameras, canvases or groups, tweens, and
 * the opening sound.
 */
#include "ui/screens/UIScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "framework/host/UICamera.h"
#include "framework/records/AudioLibrary.h"
#include "platform/audio/AudioResources.h"
#include "platform/core/Console.h"
#include "platform/scene/SceneErrors.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/RectTransform.h"
#include "services/audio/SoundTestSupport.h"
#include "services/audio/SoundTovikgerPrefab.h"

namespace {

using namespace Wendax;
using namespace ScreensTests;
using Platform::GameObject;
using Platform::ObjectRef;
using Platform::SceneManager;

class UIScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Makes the default scene of ResultScreen loadable in every test here. Tests that need
        // another class, scene name or set of components register more.
        RegisterScreen<ResultScreen>();
    }
    // Waits for interactability as well as existence, because a screen object can be found before
    // its load has finished. The search is repeated on each pass, so the result is the screen
    // present at the end of the wait.
    template <class T>
    T& Loaded() {
        T* screen = nullptr;
        RunUntil([&] { return (screen = Find<T>()) && screen->Interactable(); });
        EXPECT_NE(nullptr, screen);
        return *screen;
    }
    bool SceneLoaded(const std::string& name) { return SceneManager::GetSceneByName(name) != nullptr; }
};

TEST_F(UIScreenTest, AShownScreenTakesItsInputAndItsCallerGetsTheResultAfterTheUnload) {
    // A reference that turns null once its object is destroyed. The result callback runs after the
    // unload, when a raw pointer would dangle.
    ObjectRef<ResultScreen> seen;
    ResultScreen::Show(
        "", 7,
        [&](const std::string& result) {
            journal.push_back("result " + result);
            EXPECT_FALSE(seen.Get()) << "the screen's objects are gone";
            EXPECT_FALSE(SceneLoaded("ResultScreen"));
            EXPECT_TRUE(UIScreenLayout::Screens().empty());
        },
        false, [&] { journal.push_back("transit"); },
        [&](ResultScreen& screen) {
            journal.push_back(std::string("shown, interactable ") + (screen.Interactable() ? "yes" : "no"));
            seen = &screen;
        });
    // No frame has run since Show, so the transit callback was called inside Show itself. With the
    // shadow on, it waits until the shadow covers the screen.
    EXPECT_EQ(std::vector<std::string>{"transit"}, journal) << "without the shadow the scene is asked for at once";

    auto& screen = Loaded<ResultScreen>();
    EXPECT_EQ(7, screen.input);
    EXPECT_EQ(std::vector<HapticFeedbackType>{HapticFeedbackType::RigidImpact}, Haptics().feedback);
    EXPECT_EQ(1u, UIScreenLayout::Screens().size());
    screen.Close("bought");
    EXPECT_FALSE(screen.Interactable());
    // The journal grows from "transit" at Show, through the shown entry at the end of the load, to
    // the result after the unload, which makes three.
    RunUntil([&] { return journal.size() == 3; });
    EXPECT_EQ((std::vector<std::string>{"transit", "shown, interactable yes", "result bought"}), journal);
}

TEST_F(UIScreenTest, FormsWithoutInputPassTheDefaultValueAndResultsKeepTheirType) {
    RegisterScreen<PlainScreen>();
    RegisterScreen<OfferScreen>();
    std::vector<Choice> choices;
    OfferScreen::Show([&](const Choice& choice) { choices.push_back(choice); });
    PlainScreen::Show();
    auto& offer = Loaded<OfferScreen>();
    auto& plain = Loaded<PlainScreen>();
    EXPECT_EQ(0, offer.input.price) << "a zeroed record";
    EXPECT_EQ("", offer.input.title);
    EXPECT_FALSE(plain.input.has_value()) << "no object";

    OfferScreen::Show("OfferScreen", Offer{120, "Sofa"}, [&](const Choice& choice) { choices.push_back(choice); });
    // Both offer screens use the same scene name, so the second cannot be found by scene. It is
    // taken as the last object of its type, and its load is awaited separately because the object
    // appears first.
    RunUntil([&] { return SceneManager::FindObjectsByType<OfferScreen>().size() == 2; });
    auto* second = SceneManager::FindObjectsByType<OfferScreen>().back();
    RunUntil([&] { return second->Interactable(); });
    EXPECT_EQ(120, second->input.price);
    EXPECT_EQ(&offer, UIScreenLayout::FindScreen<OfferScreen>()) << "the layout still finds the older one";
    EXPECT_GT(second->Order(), offer.Order());

    // Both openers push into one list, so the list shows the order in which results were delivered
    // as well as their values.
    offer.Close(Choice::Buy);
    second->Close(Choice::Cancel);
    RunUntil([&] { return choices.size() == 2; });
    EXPECT_EQ((std::vector<Choice>{Choice::Buy, Choice::Cancel}), choices);
}

TEST_F(UIScreenTest, ASecondCloseRaisesTheAlreadyClosedErrorAndTheFirstCloseStillDelivers) {
    std::vector<std::string> results;
    ResultScreen::Show(1, [&](const std::string& r) { results.push_back(r); });
    auto& screen = Loaded<ResultScreen>();
    screen.Close("first");
    // Written as try and catch because the message is checked too. It carries the qualified type
    // name, unlike the scene name, which is the simple one.
    try {
        screen.Close("second");
        ADD_FAILURE() << "no error";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ("Screen 'ScreensTests.ResultScreen' is already closed.", error.what());
    }
    RunUntil([&] { return !results.empty(); });
    EXPECT_EQ(std::vector<std::string>{"first"}, results);
}

TEST_F(UIScreenTest, WithoutAScreenManagerShowAndCloseFailAndTheOpenScreenStaysAsItWas) {
    std::vector<std::string> results;
    ResultScreen::Show(1, [&](const std::string& r) { results.push_back(r); });
    auto& screen = Loaded<ResultScreen>();
    // Kept so that the manager in use when the screen was opened can be put back for the second
    // attempt to close.
    auto manager = UIScreenLayout::ScreenManager();
    UIScreenLayout::SetScreenManager(nullptr);
    EXPECT_THROW(ResultScreen::Show(2), Platform::InvalidOperationException);
    // Close has to notice the missing manager before it changes any state. Had it marked the
    // screen as closed first, the retry below would raise the already closed error and the opener
    // would get no result.
    EXPECT_THROW(screen.Close("lost"), Platform::InvalidOperationException);
    EXPECT_TRUE(screen.Interactable()) << "closing did not start";

    UIScreenLayout::SetScreenManager(manager);
    screen.Close("kept");
    RunUntil([&] { return !results.empty(); });
    EXPECT_EQ(std::vector<std::string>{"kept"}, results) << "the screen still had its handle";
}

TEST_F(UIScreenTest, ReloadAndShowClosesTheOpenScreenWithTheDefaultResultThenShowsItAgain) {
    // A second scene name for the same class, which shows whether the reload takes the name from
    // the open screen or from the class.
    RegisterScreen<ResultScreen>({}, "Shop");
    ResultScreen::ReloadAndShow(1, [&](const std::string& r) { journal.push_back("first opener: '" + r + "'"); });
    auto& first = Loaded<ResultScreen>();
    EXPECT_TRUE(SceneLoaded("ResultScreen")) << "with none open: the default scene name";
    first.Close("done");
    RunUntil([&] { return !journal.empty(); });

    ResultScreen::Show("Shop", 2, [&](const std::string& r) { journal.push_back("shop opener: '" + r + "'"); });
    RunUntil([&] { return Find<ResultScreen>() && Find<ResultScreen>()->input == 2; });
    // The shop screen with input 2 is open, so this call closes it first. Its opener gets the
    // default result, and then a new screen loads with input 3.
    ResultScreen::ReloadAndShow(
        3, [&](const std::string& r) { journal.push_back("reloaded: '" + r + "'"); }, false, {},
        [&](ResultScreen& screen) { journal.push_back("shown " + std::to_string(screen.input)); });
    // Three entries are expected in total: the first opener's, the shop opener's and the shown
    // callback's. The reloaded screen stays open, so its own result callback adds nothing.
    RunUntil([&] { return journal.size() == 3; });
    EXPECT_EQ((std::vector<std::string>{"first opener: 'done'", "shop opener: ''", "shown 3"}), journal)
        << "the old opener hears the default result first";
    EXPECT_TRUE(SceneLoaded("Shop")) << "under the old screen's scene name";
    EXPECT_FALSE(SceneLoaded("ResultScreen"));
}

TEST_F(UIScreenTest, ReloadAndShowOfAClosingScreenRaisesButShowsAgainOnceTheCloseCompletes) {
    ResultScreen::Show(1, [&](const std::string& r) { journal.push_back("opener: '" + r + "'"); });
    auto& screen = Loaded<ResultScreen>();
    screen.Close("closing");
    // The error reports that the screen is already closing, yet the request to show is kept. A
    // caller that catches it must still expect a new screen, here the one with input 2.
    EXPECT_THROW(ResultScreen::ReloadAndShow(2), Platform::InvalidOperationException);
    RunUntil([&] { return Find<ResultScreen>() && Find<ResultScreen>()->input == 2; });
    // The opener hears the result of the Close that was already under way, and no default result
    // from the reload on top of it.
    EXPECT_EQ(std::vector<std::string>{"opener: 'closing'"}, journal);
}

TEST_F(UIScreenTest, ClosedSubscribersJoinedDuringTheUnloadAreCalledAfterTheScreenIsGoneThenDropped) {
    ResultScreen::Show(1, [&](const std::string& r) { journal.push_back("opener " + r); });
    auto& screen = Loaded<ResultScreen>();
    ObjectRef<ResultScreen> ref(&screen);
    screen.Close("late");
    // Subscribes after Close has returned. This still works because the result is raised once the
    // unload is done, not inside Close. The opener's callback was joined earlier, by Show, so it
    // runs first.
    screen.ScreenClosed().SubscribeForever([&](const std::string& r) {
        journal.push_back("joined " + r);
        EXPECT_FALSE(ref.Get());
    });
    RunUntil([&] { return journal.size() == 2; });
    EXPECT_EQ((std::vector<std::string>{"opener late", "joined late"}), journal) << "in the order they subscribed";
    // Further frames would show a second delivery, if a subscriber were called again.
    RunFrames(3);
    EXPECT_EQ(2u, journal.size());
}

// The virtual destructor gives this base storage of its own. An empty base could share its address
// with the base after it, and the test below needs the two to differ.
struct Mixin {
    virtual ~Mixin() = default;
};
/// A screen class whose first base is not the screen base, so its address differs from it.
class MixedScreen : public Mixin, public UIScreen<MixedScreen> {
public:
    using UIScreen::Close;
};

TEST_F(UIScreenTest, TheScreensTweensDieUncompletedWithItsObjects) {
    RegisterScreen<MixedScreen>();
    bool closed = false;
    MixedScreen::Show([&](const std::any&) { closed = true; });
    auto& screen = Loaded<MixedScreen>();
    // Checks the premise of the test. The pointers are compared as void pointers because a typed
    // comparison would first convert one to the other's type and find them equal.
    ASSERT_NE(static_cast<const void*>(&screen), static_cast<const void*>(static_cast<UIScreenCore*>(&screen)));
    std::vector<float> written;
    float value = 0;
    auto record = [&](float v) { written.push_back(value = v); };
    // Two tweens on the same screen, one targeted through the class pointer and one through the
    // core base. The addresses differ, so ending just the tweens filed under one of them would
    // leave the other running.
    Platform::Tweening::Tweens::To<float>([&] { return value; }, record, 1.0f, 10.0f).SetTarget(&screen);
    Platform::Tweening::Tweens::To<float>([&] { return value; }, record, 1.0f, 10.0f)
        .SetTarget(static_cast<UIScreenCore*>(&screen));
    Advance(100);
    ASSERT_FALSE(written.empty());
    screen.Close({});
    RunUntil([&] { return closed; });  // the screen's objects are gone
    // Writes made before the screen was gone do not count. From here on, a tween that survived
    // would show up as new entries.
    written.clear();
    Advance(20000);
    EXPECT_TRUE(written.empty()) << "killed, and not completed";
}

TEST_F(UIScreenTest, ABackPressReachesTheNewestScreenAndOneThatDoesNotAnswerIsHeld) {
    RegisterScreen<ResultScreen>(
        [this](ResultScreen& screen, GameObject&) {
            // Closes on the first press that finds the screen interactable. The journal entry
            // comes before that check, so it counts the presses that reach this handler.
            screen.onBack = [this](ResultScreen& s, IBackButtonPressedEventArgs& args) {
                journal.push_back("closable");
                if (s.Interactable())
                    s.Close("back");
                else
                    args.SetResult(BackButtonPressedEventResult::Suppress);
            };
        },
        "Closable");
    RegisterScreen<PlainScreen>();
    ResultScreen::Show("Closable", 0, [&](const std::string& r) { journal.push_back("result " + r); });
    Loaded<ResultScreen>();
    PlainScreen::Show();
    // Loaded after the closable screen, so it sits above it on the stack and is asked first.
    Loaded<PlainScreen>();

    BackButton().PropagateBackButtonPressed();
    BackButton().PropagateBackButtonPressed();
    EXPECT_TRUE(journal.empty()) << "the plain screen swallows every press while it stays";

    Find<PlainScreen>()->Close({});
    // Leaving the stack takes frames. Until the count falls from 2 to 1, presses would still go to
    // the plain screen.
    RunUntil([&] { return BackButton().Count() == 1; });
    BackButton().PropagateBackButtonPressed();
    BackButton().PropagateBackButtonPressed();
    // The first press closes the screen. The second does not reach onBack, or "closable" would be
    // in the journal twice.
    EXPECT_EQ(std::vector<std::string>{"closable"}, journal) << "held while it unloads";
    RunUntil([&] { return journal.size() == 2; });
    EXPECT_EQ("result back", journal.back());
    EXPECT_EQ(0u, BackButton().Count());
}

TEST_F(UIScreenTest, AFailedLoadHidesTheTransitShadowAndRunsNoCallback) {
    auto& hud = CreateHud(0.5f);
    auto* shade = hud.GetComponentInChildren<UIShadow>();
    RegisterScreen<PlainScreen>({}, "Empty");
    // This scene loads without trouble but holds no screen, so the failure comes after the load.
    // "Missing" fails earlier, because nothing is registered under that name.
    SceneManager::RegisterSceneBuilder("NoScreen", [](Platform::Scene& scene) { GameObject::Create("Decor", scene); });
    struct Case {
        const char* scene;
        const char* error;
    };
    const Case cases[] = {
        {"Missing", "Scene 'Missing' couldn't be loaded because no builder is registered for it."},
        {"NoScreen", "Missing component derived from UIScreen on scene 'NoScreen'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new capture per case keeps the messages of one case out of the count of the next.
        Platform::ConsoleCapture console;
        bool called = false;
        ResultScreen::Show(
            c.scene, 1, [&](const std::string&) { called = true; }, true, [&] { journal.push_back("transit"); },
            [&](ResultScreen&) { called = true; });
        ASSERT_TRUE(RunUntil([&] { return !journal.empty(); })) << "the shadow covered the screen";
        // Emptied so that the wait for "transit" in the next case does not end on the entry of
        // this one.
        journal.clear();
        ASSERT_TRUE(RunUntil([&] { return console.Count(c.error) > 0; }));
        // The error can be logged while the shadow is still fading out, so its end is awaited
        // separately.
        RunUntil([&] { return !shade->Shadow()->Enabled(); });
        EXPECT_FALSE(shade->Shadow()->Enabled()) << "the shadow went away";
        EXPECT_FLOAT_EQ(0.0f, shade->FadeValue());
        EXPECT_FALSE(called);
    }
    EXPECT_TRUE(SceneLoaded("NoScreen")) << "a scene without its screen stays loaded";
}

TEST_F(UIScreenTest, WithoutAUICameraTheScreenStaysOutOfTheLayoutAndTheBackButtonStack) {
    Platform::Object::Destroy(&UICamera::Instance()->GetGameObject());
    // Gives the destruction a frame to take effect before the screen loads and looks for the
    // camera.
    RunFrames(1);
    Platform::ConsoleCapture console;
    ResultScreen::Show(1);
    // The screen still finishes loading and becomes interactable. What it lacks is its place in
    // the layout and on the stack, and it can be closed as usual.
    auto& screen = Loaded<ResultScreen>();
    EXPECT_EQ(1u, console.Count("Screen 'ScreensTests.ResultScreen' needs a UICamera in the loaded scenes"));
    EXPECT_TRUE(UIScreenLayout::Screens().empty());
    EXPECT_EQ(0u, BackButton().Count());
    screen.Close("x");
    RunUntil([&] { return !Find<ResultScreen>(); });
    EXPECT_EQ(0u, BackButton().Count());
}

TEST_F(UIScreenTest, ExcludedAndLockedScreensKeepTheirOwnPlacement) {
    RegisterScreen<ResultScreen>(
        [](ResultScreen& screen, GameObject& root) {
            auto& canvas = root.AddComponent<Platform::Canvas>();
            // Values the layout would not hand out itself: the first screen to enter gets order 1,
            // not -5.
            canvas.SetSortingOrder(-5);
            canvas.SetPlaneDistance(50);
            screen.SetExcludeFromLayout(true);
        },
        "Excluded");
    ResultScreen::Show("Excluded", 1);
    auto& excluded = Loaded<ResultScreen>();
    EXPECT_EQ(-5, excluded.Order());
    EXPECT_FLOAT_EQ(50, excluded.PlaneDistance());
    EXPECT_EQ(nullptr, UIScreenLayout::FindScreen<ResultScreen>());
    EXPECT_EQ(0u, BackButton().Count());

    // The reload finds its old screen through the layout, where the excluded one is absent. It
    // closes nothing and opens the default scene, which leaves two screens.
    ResultScreen::ReloadAndShow(2);
    RunUntil([&] { return SceneManager::FindObjectsByType<ResultScreen>().size() == 2; });
    EXPECT_TRUE(SceneLoaded("Excluded")) << "a second screen opens beside the excluded one";

    excluded.SetLockPlaneDistance(true);
    excluded.SetPlaneDistance(1);
    EXPECT_FLOAT_EQ(50, excluded.PlaneDistance()) << "a locked distance ignores the write";
}

TEST_F(UIScreenTest, InteractableDrivesTheRootGroupAndWarnsWithoutOne) {
    // The registered root already has a CanvasGroup when this callback runs, so it is removed here
    // to get a screen without one.
    RegisterScreen<PlainScreen>(
        [](PlainScreen&, GameObject& root) { Platform::Object::Destroy(root.GetComponent<Platform::CanvasGroup>()); },
        "Bare");
    ResultScreen::Show(1);
    auto& screen = Loaded<ResultScreen>();
    auto* group = screen.GetComponent<Platform::CanvasGroup>();
    screen.SetInteractable(false);
    EXPECT_FALSE(group->Interactable());
    screen.SetInteractable(true);
    EXPECT_TRUE(group->Interactable());

    Platform::ConsoleCapture console;
    PlainScreen::Show("Bare");
    // Interactable() turns true even without a group, so the flag is kept by the screen and not
    // read back from the group.
    RunUntil([&] { return Find<PlainScreen>() && Find<PlainScreen>()->Interactable(); });
    EXPECT_EQ(2u, console.Count("Bare doesn't have root CanvasGroup! Please, fix!"))
        << "made not interactable, then interactable";
}

TEST_F(UIScreenTest, ALayoutRebuildLaysOutTheCanvasOrLogsWhenItHasNone) {
    RegisterScreen<PlainScreen>([](PlainScreen&, GameObject& root) {
        root.AddComponent<Platform::RectTransform>().SetSizeDelta({1080, 1920});
        auto& picture = root.CreateChild("Picture");
        picture.AddComponent<Platform::RectTransform>();
        picture.AddComponent<Platform::AspectRatioFitter>();
    });
    PlainScreen::Show();
    auto& screen = Loaded<PlainScreen>();
    auto& picture = *screen.GetGameObject().Find("Picture");
    // The mode is set and the size spoilt after loading, so that a correct size can come only from
    // the rebuild that follows.
    picture.GetComponent<Platform::AspectRatioFitter>()->SetAspectMode(
        Platform::AspectRatioFitter::AspectMode::FitInParent);
    picture.GetComponent<Platform::RectTransform>()->SetSizeDelta({1, 1});
    screen.ForceRebuildLayoutImmediate();
    // The parent is 1080 by 1920 and the picture is square, so the narrower side decides: 1080 by
    // 1080.
    EXPECT_EQ(Platform::Vector2(1080, 1080), picture.GetComponent<Platform::RectTransform>()->GetRect().Size());

    Platform::Object::Destroy(screen.GetCanvas());
    RunFrames(1);
    Platform::ConsoleCapture console;
    screen.ForceRebuildLayoutImmediate();
    EXPECT_EQ(1u, console.Count("Failed to find canvas of screen 'PlainScreen' in scene 'PlainScreen'."));
}

TEST_F(UIScreenTest, ALoadedScreenPlaysItsOpeningSoundOnTheMusicDuckingSource) {
    // The framework's default opening sound. It is found by its path, while the clip's name is the
    // last part, "screen_open", as the final check shows.
    Platform::AudioResources::RegisterClip("Audio/Sfx/screen_open", 0.6f);
    Tovik::Audio::SoundTovikgerSetup setup;
    setup.Mixer = std::make_shared<Platform::AudioMixer>(SoundTestSupport::ManagerMixer());
    auto& sound = Tovik::Audio::SoundTovikgerPrefab::Instantiate(std::move(setup));
    auto& duckMusic = *sound.GetGameObject().Find("DuckBgm")->GetComponent<Platform::AudioSource>();
    auto custom = std::make_shared<Platform::AudioClip>("fanfare", 1.0f);
    // The clip is captured by value, so the registered callback shares ownership of it and can run
    // later, when the scene loads.
    RegisterScreen<PlainScreen>([custom](PlainScreen& s, GameObject&) { s.SetOpenedSfx(custom); }, "Custom");
    RegisterScreen<PlainScreen>([](PlainScreen& s, GameObject&) { s.SetMuteOpenSfx(true); }, "Muted");
    RegisterScreen<PlainScreen>();
    for (const char* scene : {"Custom", "Muted", "PlainScreen"}) PlainScreen::Show(scene);
    RunUntil([] { return SceneManager::FindObjectsByType<PlainScreen>().size() == 3; });
    // The wait ends as soon as the third object exists. One more frame lets its load finish, which
    // is when the sound is played.
    RunFrames(1);
    std::vector<std::string> played;
    for (const auto& clip : duckMusic.OneShots()) played.push_back(clip->Name());
    // Three screens give two sounds, listed in the order in which the screens were shown.
    EXPECT_EQ((std::vector<std::string>{"fanfare", "screen_open"}), played)
        << "its own sound, none when muted, else the framework's default";
}

}  // namespace
