// The dialogs screen over the shipped scene document: entrance and typing times, the speakers,
// the line kinds with their rewards, the tap hint's target, hold-to-skip and closing.
#include "narrative/story/NarrativeDialogsScreen.h"

#include <gtest/gtest.h>

#include "platform/render/GpuResources.h"
#include "platform/render/RenderSceneTypes.h"
#include "platform/ui/RawImage.h"

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyLinks.h"
#include "narrative/story/NarrativeDialogsContent.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/LayerMask.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"

namespace {

using Game::NarrativeDialogType;
using Game::NarrativeDialogsScreen;
using Platform::Tweening::Tweens;
using Type = NarrativeDialogType;

// One dialog line in short form. The defaults make `{Type::Simple}` a whole line: Sarah saying
// "Hi" with no reward.
struct Line {
    Type type = Type::Simple;
    Game::CharacterType character = Game::CharacterType::Sarah;
    std::string text = "Hi";
    std::optional<Game::RewardSettings> reward;
};

Game::RewardSettings Gems(std::int32_t amount) { return Game::RewardSettings::Create(Game::EntityType::Resource, "Gems", amount); }

// Opens the real screen over a real dialogs step and drives it frame by frame. Times are seconds
// since the screen's load, so a frame spent on loading does not shift the expected values.
class NarrativeDialogsScreenTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        // The speakers' meshes, as the game registers them.
        Platform::RenderSceneTypes::Register();
        Game::NarrativeDialogsContent::Register();
    }
    void TearDown() override {
        // Tweens are static state, so they are killed here before the base fixture takes its part
        // down; otherwise one could run on into the next test.
        Tweens::KillAll();
        ResultScreenTest::TearDown();
    }
    /// Opens the screen over the lines and steps to its load; times are then seconds since it.
    NarrativeDialogsScreen& OpenLines(const std::vector<Line>& lines) {
        _settings.StepType = Game::NarrativeActionStepType::Dialog;
        // A test may open the screen more than once; without this the lines of the earlier opening
        // would come first.
        _settings.Dialogs.clear();
        for (const auto& line : lines) {
            Game::NarrativeDialogSettings dialog;
            dialog.DialogType = line.type;
            dialog.Character = line.character;
            dialog.Text = line.text;
            dialog.Reward = line.reward;
            _settings.Dialogs.push_back(dialog);
        }
        // The step is given the address of the fixture's settings, which therefore must not be a
        // local of this method. It gets no stored record.
        _step = std::make_shared<Game::NarrativeActionDialogsStep>(&_settings, nullptr);
        _completion = _step->Completed().Subscribe([this](Game::NarrativeActionStep&) { _completedAt = Since(); });
        NarrativeDialogsScreen::Open(_step, [this] { ++_closedScreens; });
        // EXPECT rather than ASSERT, because ASSERT returns void and this method returns a
        // reference.
        EXPECT_TRUE(StepUntil([] { return NarrativeDialogsScreen::Current() != nullptr; }));
        _loadedAt = Platform::FrameLoop::Instance().UnscaledTime();
        return *NarrativeDialogsScreen::Current();
    }
    double Since() const { return Platform::FrameLoop::Instance().UnscaledTime() - _loadedAt; }
    // Runs whole frames, so it may end up to a frame late. The small margin keeps a rounding error
    // from adding another frame, and a time already past runs none.
    void Until(double seconds) {
        while (Since() < seconds - 1e-6) Step();
    }
    /// The first time since the load at which `done` holds, stepping at most to `limit`.
    double When(const std::function<bool()>& done, double limit) {
        while (!done() && Since() < limit) Step();
        // The condition is tested again after the last step. The -1 for a timeout lies outside any
        // time since the load, so both the EXPECT_NEAR and the greater-than-zero checks fail on
        // it.
        return done() ? Since() : -1.0;
    }
    static NarrativeDialogsScreen& Screen() { return *NarrativeDialogsScreen::Current(); }
    // Raises the click on the button itself, without a pointer position. The tests read the step's
    // index straight afterwards, with no frame in between.
    void TapScreen() { Screen()._fullScreenSkipButton->OnClick().Raise(); }

    Game::NarrativeActionStepSettings _settings;
    std::shared_ptr<Game::NarrativeActionDialogsStep> _step;
    Platform::Subscription _completion;
    double _loadedAt = 0;
    // Negative until the step completes, which is how the tests tell "not yet" from a time.
    double _completedAt = -1;
    int _closedScreens = 0;
};

// The entrance is pinned from both sides: still closed to input at 0.75 s, open at 0.82 s. Typing
// 50 letters then takes 50 / 25 = 2 s, which gives 0.8 + 2 = 2.8 s.
TEST_F(NarrativeDialogsScreenTest, TheScreenOpensTypesItsFirstLineAndShowsTheSpeaker) {
    auto& screen = OpenLines({{Type::Simple, Game::CharacterType::Sarah, std::string(50, 'a')}});
    EXPECT_FALSE(screen.Interactable());
    Until(0.75);
    EXPECT_FALSE(screen.Interactable());
    EXPECT_EQ(0, screen.TypedLength());
    Until(0.82);
    EXPECT_TRUE(screen.Interactable());
    EXPECT_NEAR(2.8, When([&] { return screen.TypedLength() == 50; }, 4.0), 0.03) << "25 characters a second from 0.8 s";
    // With the last letter typed no colour tag is left, so the text equals the plain line.
    EXPECT_EQ(std::string(50, 'a'), screen._dialogText->GetText());

    ASSERT_NE(nullptr, screen.ActiveCharacter());
    const auto& character = screen.ActiveCharacter()->GetGameObject();
    // Just the first five letters are compared, so a suffix on the object's name does not matter.
    EXPECT_EQ("Sarah", character.Name().substr(0, 5));
    // The layer is read from a child, since setting it on the root alone would leave the meshes
    // below it on their old layer.
    EXPECT_EQ(Platform::LayerMask::NameToLayer("3D to 2D"), character.Find("Body")->Layer()) << "the whole object moves to the layer";
    EXPECT_EQ(&screen._characterScene->GetTransform(), character.GetTransform().Parent());
    EXPECT_EQ("character_sarah_name", screen._characterName->Key());

    // The view shows the character camera's picture of the speaker: the body in the middle over a
    // clear background.
    const auto* view = screen._characterView->GetComponent<Platform::RawImage>();
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, screen._characterCamera.Get());
    const auto portrait = std::dynamic_pointer_cast<Platform::RenderTexture>(view->GetTexture());
    ASSERT_NE(nullptr, portrait);
    EXPECT_EQ(screen._characterCamera->TargetTexture(), portrait);
    // Turns fractions of the picture into an index of the row-by-row pixels. In a picture 100 wide
    // and 200 high, u 0.5 and v 0.25 give row 50 and column 50, so index 50 * 100 + 50 = 5050.
    // Both fractions must stay below 1.
    const auto at = [&](float u, float v) {
        return portrait->PixelData()[static_cast<std::size_t>(v * portrait->Height()) * static_cast<std::size_t>(portrait->Width()) +
                                     static_cast<std::size_t>(u * portrait->Width())];
    };
    EXPECT_EQ(255, at(0.5f, 0.35f).a) << "the speaker";
    EXPECT_EQ(0, at(0.05f, 0.95f).a) << "the background";
}

TEST_F(NarrativeDialogsScreenTest, TheUntypedRestOfTheLineIsWrittenInTheSpeechBoxColour) {
    auto& screen = OpenLines({{Type::Simple, Game::CharacterType::Sarah, "Hello"}});
    // The channels times 255 are 51, 102 and 153, in hex 33, 66 and 99. Being unequal, they would
    // show a swapped order; the alpha does not appear in the tag.
    screen._dialogBack->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    ASSERT_GT(When([&] { return screen.TypedLength() == 2; }, 2.0), 0.0);
    EXPECT_EQ("He<color=#336699>llo</color>", screen._dialogText->GetText());
}

TEST_F(NarrativeDialogsScreenTest, ATapAdvancesAfterTheSameOrANewSpeakerAndASecondTapWaitsForTheLine) {
    // The same speaker goes on after 0.3 s. A new one needs 1.6 s, of which the first 0.8 s pass
    // until the old speaker's object is gone.
    struct Case {
        Game::CharacterType second;
        double typesFrom;  // seconds after the tap
    };
    for (const Case& c : {Case{Game::CharacterType::Sarah, 0.3}, Case{Game::CharacterType::Wai, 1.6}}) {
        SCOPED_TRACE(static_cast<int>(c.second));
        // Three lines, so that a second tap wrongly accepted would show as index 2 instead of
        // closing the screen.
        auto& screen = OpenLines({{Type::Simple, Game::CharacterType::Sarah, "First"}, {Type::Simple, c.second, "Second"},
                                  {Type::Simple, c.second, "Third"}});
        // "First" is typed by 0.8 + 5 / 25 = 1.0 s, so the tap falls on a finished line.
        Until(1.5);
        auto* first = screen.ActiveCharacter();
        ASSERT_NE(nullptr, first);
        // The reference can be asked whether the object still lives after its destruction. The
        // plain pointer `first` is later compared as an address and not followed.
        const Platform::ObjectRef<Platform::GameObject> firstObject(&first->GetGameObject());
        TapScreen();
        const double tap = Since();
        // The step's index moves with the tap itself; the screen's text follows later.
        EXPECT_EQ(1, _step->ActiveDialogIndex());
        EXPECT_FALSE(screen.IsSkipAvailable());
        TapScreen();
        EXPECT_EQ(1, _step->ActiveDialogIndex()) << "a second tap before the line does nothing";
        if (c.second != Game::CharacterType::Sarah) {
            Until(tap + 0.78);
            EXPECT_TRUE(firstObject.IsAlive());
            Until(tap + 0.85);
            EXPECT_FALSE(firstObject.IsAlive()) << "the old speaker is gone at 0.8 s";
        }
        // The new line's first letter typed.
        const double typing = When([&] { return screen._dialogText->GetText().rfind("S", 0) == 0; }, tap + 3.0) - tap;
        // The first letter takes 1 / 25 = 0.04 s after typing begins, so the expected times are
        // 0.34 s and 1.64 s.
        EXPECT_NEAR(c.typesFrom + 0.04, typing, 0.03);
        ASSERT_NE(nullptr, screen.ActiveCharacter());
        EXPECT_EQ(c.second == Game::CharacterType::Sarah, screen.ActiveCharacter() == first);
        EXPECT_TRUE(screen.IsSkipAvailable());
        screen.Close({});
        // The next case waits for a current screen to appear; one left over from this case would
        // satisfy that wait at once.
        ASSERT_TRUE(StepUntil([&] { return NarrativeDialogsScreen::Current() == nullptr; }));
    }
}

TEST_F(NarrativeDialogsScreenTest, ATapOnTheLastLineClosesAndCompletesTheStepAfterTheFade) {
    OpenLines({{Type::Simple, Game::CharacterType::Sarah, "Only"}});
    // The four letters are typed by 0.8 + 4 / 25 = 0.96 s.
    Until(1.0);
    TapScreen();
    const double tap = Since();
    ASSERT_TRUE(StepUntil([&] { return _completedAt >= 0; }));
    EXPECT_NEAR(1.1, _completedAt - tap, 0.03);
    ASSERT_TRUE(StepUntil([&] { return _closedScreens == 1; }));
    EXPECT_EQ(nullptr, NarrativeDialogsScreen::Current());
}

TEST_F(NarrativeDialogsScreenTest, ARewardLineShowsItsAmountGivesItWhenTakenAndGoesOnByItself) {
    auto* save = Game::GameSaveData::Instance();
    ASSERT_NE(nullptr, save);
    auto& screen = OpenLines({{Type::CurrencyReward, Game::CharacterType::Sarah, "Take", Gems(50)},
                              {Type::Simple, Game::CharacterType::Sarah, "Next"}});
    Until(1.2);
    EXPECT_EQ("x50", screen._rewardAmount->GetText());
    EXPECT_TRUE(screen._rewardContainer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.IsSkipAvailable()) << "a reward line waits for its reward";
    TapScreen();
    EXPECT_EQ(0, _step->ActiveDialogIndex());
    // The balance is read first and compared by difference, so the test does not depend on what
    // the save starts with.
    const auto gems = save->GetCurrency(Game::Currency::Gems);
    screen._takeRewardButton->OnClick().Raise();
    const double taken = Since();
    // The gems arrive with the press, before another frame runs; the 1.5 s below is the wait until
    // the next line, which needs no tap.
    EXPECT_EQ(gems + 50, save->GetCurrency(Game::Currency::Gems));
    screen._takeRewardButton->OnClick().Raise();
    EXPECT_EQ(gems + 50, save->GetCurrency(Game::Currency::Gems)) << "once";
    EXPECT_NEAR(1.5, When([&] { return _step->ActiveDialogIndex() == 1; }, taken + 3.0) - taken, 0.03);
}

TEST_F(NarrativeDialogsScreenTest, ARewardLineWithoutAnEntityIsLoggedAndPassedLikeAPlainLine) {
    // The line is of the reward kind but its reward is left empty. It must not block as a real
    // reward line does, or the dialog could not go on.
    auto& screen = OpenLines({{Type::CurrencyReward, Game::CharacterType::Sarah, "Take"}, {Type::Simple, Game::CharacterType::Sarah, "Next"}});
    EXPECT_EQ(1u, _console.Count("Narrative Dialogs Screen does not support IEntity view"));
    Until(1.0);
    TapScreen();
    EXPECT_EQ(1, _step->ActiveDialogIndex());
    (void)screen;
}

TEST_F(NarrativeDialogsScreenTest, AHeldSkipButtonSkipsThePlainLinesUpToTheNextOtherLine) {
    auto& screen = OpenLines({{Type::Simple}, {Type::Simple}, {Type::CurrencyReward, Game::CharacterType::Sarah, "R", Gems(5)}, {Type::Simple}});
    Until(1.0);
    screen.SkipButton_OnPressedDown();
    const double press = Since();
    EXPECT_NEAR(2.4, When([&] { return _step->ActiveDialogIndex() == 2; }, press + 4.0) - press, 0.03);
    EXPECT_EQ(Type::CurrencyReward, screen.ActiveDialog()->DialogType);

    // A release before the hold completes skips nothing.
    Until(Since() + 2.0);
    screen.SkipButton_OnPressedDown();
    Until(Since() + 1.0);
    screen.SkipButton_OnGoesUp();
    // Three seconds are longer than the 2.4 s a full skip took above, so a hold that had survived
    // its release would show here.
    Until(Since() + 3.0);
    EXPECT_EQ(2, _step->ActiveDialogIndex());
    EXPECT_EQ(0.0f, screen.SkipProgress());
}

TEST_F(NarrativeDialogsScreenTest, ASpeakerWithoutADescriptorSaysTheLineAsNoOne) {
    auto& screen = OpenLines({{Type::Simple, Game::CharacterType::None, "Nobody"}});
    // The library is asked by number, and `None` is number 0. The line is still typed, with an
    // empty name and no character.
    EXPECT_EQ(1u, _console.Count("the characters library has no character 0"));
    EXPECT_EQ(nullptr, screen.ActiveCharacter());
    EXPECT_EQ("", screen._characterName->Key());
    EXPECT_GT(When([&] { return screen.TypedLength() == 6; }, 3.0), 0.0);
}

TEST_F(NarrativeDialogsScreenTest, ADestroyedScreenLeavesNoTweenOrDelayedCallBehind) {
    auto& screen = OpenLines({{Type::Simple}, {Type::Simple, Game::CharacterType::Wai}});
    Until(1.0);
    // The screen is destroyed with as much pending as possible: a hold in progress and a change of
    // speaker just begun by the tap.
    screen.SkipButton_OnPressedDown();
    TapScreen();
    Platform::Object::Destroy(&screen.GetGameObject());
    Step();
    // The screen's address serves here as the key of its tweens; the destroyed object is not read.
    EXPECT_FALSE(Tweens::IsTweening(&screen));
    for (int i = 0; i < 400; ++i) Step();
    EXPECT_EQ(1, _step->ActiveDialogIndex()) << "nothing moved the step after the screen went";
    EXPECT_LT(_completedAt, 0.0);
}

}  // namespace
