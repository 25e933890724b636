// The result screen's paying stages on the shipped layout: the currency stage's timeline and its
// payments, the keys bar, the gift stage's gifts, bar layout and opening, and the cup stage.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "economy/Entities.h"
#include "economy/RewardViews.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/KeysProgressController.h"
#include "screens/ResultScreenCupReward.h"
#include "screens/ResultScreenCurrencyReward.h"
#include "screens/ResultScreenCurrencyRewardContainer.h"
#include "screens/ResultScreenGiftReward.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/LinearMultipleGradientImage.h"

namespace {

using Game::Currency;
using Game::ResultScreenInput;
using Game::ResultScreenStageType;
using Stages = std::set<ResultScreenStageType>;

/// The screen tests' settings with ten stars a key; gifts of 3 and 5 levels, then 4 each of
/// A (gems), B (tickets), C (bucks); pile pictures for paper and wood.
constexpr const char* RewardBlocks = R"(
    "_resourcesSettings": {"_resourcesSettings": [
        {"resourceType": 3, "packsSettings": [{"packType": 0, "value": 100}]},
        {"resourceType": 10, "packsSettings": [{"packType": 0, "value": 1}, {"packType": 1, "value": 5}]},
        {"resourceType": 14, "packsSettings": [{"packType": 0, "value": 1}, {"packType": 1, "value": 5}]}]},
    "_levelRewardsSettings": {
        "_defaultCurrencyReward": {"reward": {"currency": 3, "value": 25}, "rewardMultiplier": 1.5},
        "_currencyRewardAdsLimit": 5,
        "_starsToKeysConvertCoeff": 10,
        "_predefinedGiftRewards": [{"levelsToUnlock": 3, "rewardSettings": {"_rewardType": 1, "_id": "Keys", "_value": 1}},
                                   {"levelsToUnlock": 5, "rewardSettings": {"_rewardType": 1, "_id": "Gems", "_value": 3}}],
        "_levelsToUnlockGiftReward": 4,
        "_giftRewardsSequence": [{"_rewardType": 1, "_id": "Gems", "_value": 7},
                                 {"_rewardType": 1, "_id": "Tickets", "_value": 2},
                                 {"_rewardType": 1, "_id": "Bucks", "_value": 90}]}})";

// Cuts the shared settings just before their level rewards section and appends the blocks above,
// which bring that section and the closing brace of the whole object. The shared text must contain
// the key, and whatever it holds after the key is dropped.
std::string RewardSettings() {
    std::string text = ResultScreenTests::Settings;
    return text.substr(0, text.find(R"("_levelRewardsSettings")")) + RewardBlocks;
}

// Returns the first stage of the wanted type in the screen's own list, or null when there is none.
// The tests dereference the result directly, so they should ask for a stage type that the layout
// has.
template <class Stage>
Stage* StageOf(const Game::ResultScreen& screen) {
    for (const auto& stage : screen._stages)
        if (auto* found = dynamic_cast<Stage*>(stage.Get())) return found;
    return nullptr;
}

// A stage counts as live while its canvas group takes input. A stage without a canvas group counts
// as not live instead of failing.
bool Live(const Game::ResultScreenStageBase& stage) { return stage._canvasGroup && stage._canvasGroup->Interactable(); }

// Hands a left click straight to the button's handler. No hit testing takes place, so the button's
// position and anything drawn over it make no difference.
void Click(Wendax::UI::WenButton& button) {
    Platform::PointerEventData pointer;
    pointer.Button = Platform::InputButton::Left;
    button.OnPointerClick(pointer);
}

// Reads the x scale alone. The tests take exactly 1 as the sign that an element has finished
// coming in.
float Scale(const Platform::Component& element) { return element.GetTransform().LocalScale().x; }

// One recorded change of a balance. The delta is the amount added or taken, not the new balance,
// and the defaulted equality lets the tests compare whole lists, placement included.
struct Grant {
    Currency currency;
    std::int32_t delta;
    std::string placement;
    friend bool operator==(const Grant&, const Grant&) = default;
};

// Opens result screens on the reward settings above and records the currency changes the save
// reports, so a test can check both the amount and the placement of a payment. The save outlives a
// single screen, so tests that open several screens reset balances and gift progress themselves.
class ResultScreenRewardStagesTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        // The settings instance is dropped before the new text is registered, so that the next use
        // reads this text and not an instance made earlier.
        Wendax::WenGameSettings<>::ResetForTests();
        Platform::Resources::RegisterText("GameSettings", RewardSettings());
        Progress(0, 10);
        // Subscribed last, so changes made while the fixture is being set up are not recorded.
        _grants = Game::GameSaveData::Instance()->CurrencyChanged.Subscribe(
            [this](std::int32_t index, std::int32_t, std::int32_t delta, const std::string& placement) {
                _granted.push_back({static_cast<Currency>(index), delta, placement});
            });
    }

    Game::GameSaveData& Save() { return *Game::GameSaveData::Instance(); }
    /// The settings above with one piece of text replaced.
    static void UseSettings(const std::string& from, const std::string& to) {
        std::string text = RewardSettings();
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        Wendax::WenGameSettings<>::ResetForTests();
        Platform::Resources::RegisterText("GameSettings", text);
        // Asks for the settings now, so that a replacement that breaks them fails here and not
        // later inside a screen. An assertion in a helper leaves the helper alone; the calling
        // test goes on.
        ASSERT_NE(Game::GameSettings::Instance(), nullptr);
    }

    /// A level completion's input with the currency reward (B, x) and 3 stars.
    static ResultScreenInput LevelInput(std::int32_t base, float multiplier) {
        ResultScreenInput input;
        input.CurrencyReward = Game::LevelCurrencyReward{{Currency::Bucks, base}, multiplier};
        input.QualityStars = 3;
        input.Progress = 1.0f;
        input.CloseWithTransition = false;
        return input;
    }
    // Keeps the order in which the changes arrived, so comparing with a list also checks that
    // nothing was paid twice.
    std::vector<Grant> GrantsOf(Currency currency) const {
        std::vector<Grant> found;
        for (const auto& grant : _granted)
            if (grant.currency == currency) found.push_back(grant);
        return found;
    }

    std::vector<Grant> _granted;
    // Declared after the list its handler writes to. Members are destroyed in reverse order, so
    // the subscription goes first, while the list still exists.
    Platform::Subscription _grants;
};

// Pins down both the rounding of halves and the precision of the product, since a payment and the
// amount shown for it depend on them.
TEST(ResultScreenCurrencyRewardTest, TheMultipliedAmountIsASinglePrecisionProductRoundedHalfToEven) {
    struct Case {
        std::int32_t base;
        float multiplier;
        std::int32_t expected;
    };
    // 25 x 1.5 is 37.5 and goes up to the even 38, while 15 x 1.5 is 22.5 and goes down to 22. The
    // 1.3 case shows the precision: 1.3f is slightly below 1.3, but the float product rounds to
    // exactly 19.5 and so to 20. In double precision it would stay just under 19.5 and give 19.
    for (const auto& c : {Case{25, 2.0f, 50}, Case{25, 1.5f, 38}, Case{15, 1.5f, 22}, Case{15, 1.3f, 20}, Case{5, 0.5f, 2},
                          Case{7, 0.5f, 4}, Case{0, 3.0f, 0}}) {
        SCOPED_TRACE(std::to_string(c.base) + " x " + std::to_string(c.multiplier));
        EXPECT_EQ(Game::ResultScreenCurrencyReward::MultipliedAmount(c.base, c.multiplier), c.expected);
    }
}

// Opens a level result, samples the stage frame by frame and compares the moment each element
// first shows with the timeline. The texts are checked before the first sampled step, so they must
// be set as soon as the screen is open.
TEST_F(ResultScreenRewardStagesTest, TheCurrencyStagesElementsComeInOnItsTimeline) {
    auto input = LevelInput(25, 1.5f);
    // Four currencies are earned, but the list of collected resources must leave out gems and
    // bucks.
    input.EarnedCurrency = {{Currency::Gems, 4}, {Currency::Paper, 3}, {Currency::Wood, 2}, {Currency::Bucks, 9}};
    auto& screen = Open(input);
    auto& stage = *StageOf<Game::ResultScreenCurrencyReward>(screen);
    ASSERT_EQ(screen.ActiveStage(), &stage);
    const auto& rows = stage._resultScreenCollectedResources->Items();
    ASSERT_EQ(rows.size(), 2u) << "paper and wood, not gems or bucks";
    // 3 and 2 fall in the second band (above 1, up to 5).
    EXPECT_EQ(rows[0]->_count->GetText(), "3");
    EXPECT_EQ(rows[0]->_icon->SpriteName(), "paper_small_1");
    EXPECT_EQ(rows[1]->_icon->SpriteName(), "wood_small_1");
    EXPECT_EQ(stage._rewardCurrencyAmount->GetText(), "25");
    // 25 x 1.5 is 37.5, shown as 38. The ads side and the tickets side must offer the same amount.
    EXPECT_EQ(stage._extraRewardAdsCurrencyAmount->GetText(), "38");
    EXPECT_EQ(stage._extraRewardTicketsCurrencyAmount->GetText(), "38");

    ShowTimes times;
    times.Watch("caption", stage._caption.Get());
    times.Watch("before", stage._levelViewParts[0].Get());
    times.Watch("after", stage._levelViewParts[1].Get());
    times.Watch("keys", stage._keysProgressController.Get());
    times.Watch("row 1", rows[0].Get());
    times.Watch("row 2", rows[1].Get());
    times.Watch("base", stage._rewardCurrencyContainer.Get());
    times.Watch("extra", stage._getExtraRewardButton.Get());
    times.Watch("claim", stage._getRewardButton.Get());
    // -1 means not seen yet. The checks in the loop rely on it to store the first frame at which
    // something happens and ignore later ones.
    double confetti = -1, rise = -1, live = -1;
    // Runs past the last expected moment, the claim button at 2.80 s, with room for a late element
    // to be measured and not merely missed.
    while (Elapsed() < 3.2) {
        Step();
        times.Sample(Elapsed());
        if (confetti < 0 && stage._confetti->Shown() > 0) confetti = Elapsed();
        if (rise < 0 && stage.roomStarsProgress->Progress() > 0) rise = Elapsed();
        if (live < 0 && Live(stage)) live = Elapsed();
    }
    // The resource rows follow each other by 0.1 s, so another row would need its own place in
    // this table. The claim button comes two seconds after the extra one.
    const std::map<std::string, double> expected = {{"caption", 0.10}, {"before", 0.15}, {"after", 0.20}, {"keys", 0.40},
                                                    {"row 1", 0.50},   {"row 2", 0.60},  {"base", 0.70},  {"extra", 0.80},
                                                    {"claim", 2.80}};
    // The closest two moments are 0.05 s apart, so this tolerance cannot mistake one element for
    // its neighbour.
    for (const auto& [name, at] : expected) EXPECT_NEAR(times.Of(name), at, 0.015) << name;
    EXPECT_NEAR(confetti, 0.40, 0.015);
    EXPECT_NEAR(rise, 0.65, 0.015) << "the stars rise once the three have come in";
    EXPECT_NEAR(live, 1.10, 0.015) << "nothing reacts before the extra button is in";
    // Three stars are fewer than the ten a key costs, so no conversion has taken them by the end
    // of the loop.
    EXPECT_EQ(Save().GetCurrency(Currency::Stars), 3) << "the quality stars are added at once";
}

// Runs the same screen through its three ways out and compares the complete list of bucks
// payments. A gift stage is allowed after the currency stage, so the hand-over can be checked as
// well.
TEST_F(ResultScreenRewardStagesTest, ThePlayerReceivesEitherTheBaseOrTheMultipliedAmountOrNothingOnTheBackButton) {
    struct Case {
        const char* name;
        std::int32_t base;
        float multiplier;
        const char* how;  // "claim", "tickets", "back"
        std::vector<Grant> bucks;
    };
    const Case cases[] = {
        {"claimed", 25, 1.5f, "claim", {{Currency::Bucks, 25, "result_reward"}}},
        {"multiplied by a ticket", 25, 1.5f, "tickets", {{Currency::Bucks, 38, "double_result_reward"}}},
        {"multiplied, half to even", 15, 1.5f, "tickets", {{Currency::Bucks, 22, "double_result_reward"}}},
        {"multiplied in single precision", 15, 1.3f, "tickets", {{Currency::Bucks, 20, "double_result_reward"}}},
        {"left by the back button", 25, 1.5f, "back", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ticket balance is set before the screen opens, because it decides which side of the
        // extra button is shown. Only the ticket cases get one.
        Save().SetCurrency(Currency::Tickets, std::string(c.how) == "tickets" ? 1 : 0, "test");
        // Clears what earlier cases and the balance set above may have recorded, so the lists
        // compared below belong to this screen.
        _granted.clear();
        auto input = LevelInput(c.base, c.multiplier);
        input.AvailableStages = Stages{ResultScreenStageType::CurrencyRewards, ResultScreenStageType::GiftRewards};
        auto& screen = Open(input);
        auto& stage = *StageOf<Game::ResultScreenCurrencyReward>(screen);
        // Being live is not enough: the stage reacts from about 1.1 s, but the claim button
        // finishes coming in much later.
        ASSERT_TRUE(StepUntil([&] { return Live(stage) && Scale(*stage._getRewardButton) == 1.0f; }));
        const std::string how = c.how;
        if (how == "claim") Click(*stage._getRewardButton);
        if (how == "tickets") {
            auto* tickets = stage._getExtraRewardButton->GetGameObject().Find("Tickets");
            ASSERT_TRUE(tickets && tickets->ActiveInHierarchy()) << "with a ticket the tickets side shows";
            // The click goes to the button on the tickets side, not to the container that holds
            // both sides.
            Click(*tickets->GetComponent<Wendax::UI::WenButton>());
        }
        if (how == "back") PressBack();
        if (how != "back") {
            EXPECT_FALSE(Live(stage)) << "a payment ends the stage's touches";
            // Stops just short of the 1.5 s delay, so a stage that hides too early is caught here.
            StepUntil(Elapsed() + 1.49);
            EXPECT_EQ(screen.ActiveStage(), &stage) << "it hides 1.5 s of game time after the payment";
        }
        // Needed for the back button too, which skips the delay checks above but must still lead
        // on to the next stage.
        ASSERT_TRUE(StepUntil([&] { return screen.ActiveStage() != &stage; }));
        EXPECT_EQ(GrantsOf(Currency::Bucks), c.bucks);
        // The stars carry the same placement whichever way the bucks are paid, and they are kept
        // even when the player leaves with no bucks.
        EXPECT_EQ(GrantsOf(Currency::Stars), (std::vector<Grant>{{Currency::Stars, 3, "result_reward"}})) << "stars either way";
        // The gift stage that follows is not hidden by a late timer of the currency stage.
        auto* gift = screen.ActiveStage();
        ASSERT_NE(gift, nullptr);
        // Two seconds outlast the 1.5 s hide delay, so a timer left over from the payment would
        // have fired by now.
        StepUntil(Elapsed() + 2.0);
        EXPECT_EQ(screen.ActiveStage(), gift);
        PressBack();
        ASSERT_TRUE(UntilClosed());
        // The stars would otherwise add up over the cases. The fourth screen would reach 12,
        // enough for a key, and the conversion would disturb the list of star changes.
        Save().SetCurrency(Currency::Stars, 0, "test");
    }
}

// First reports a failed use of the extra button and checks that the stage can still be claimed
// from, then claims with no stage to follow and looks at the elements at the moment of completion.
TEST_F(ResultScreenRewardStagesTest, AFailedExtraUseChangesNothingAndAsTheLastStageTheCurrencyStageCompletesAtOnce) {
    auto input = LevelInput(25, 1.5f);
    input.AvailableStages = Stages{ResultScreenStageType::CurrencyRewards};
    auto& screen = Open(input);
    auto& stage = *StageOf<Game::ResultScreenCurrencyReward>(screen);
    ASSERT_TRUE(StepUntil([&] { return Live(stage); }));
    auto& video = *stage._getExtraRewardButton->GetGameObject().Find("Video")->GetComponent<Wendax::UI::ButtonContainerBase>();
    // The handler is called directly with its last argument false, so no video has to be played.
    // The stage must stay live, otherwise the player could no longer claim the base amount.
    stage.GetDoubleRewardButton_OnUseCompleted(*stage._getExtraRewardButton, video, false);
    EXPECT_TRUE(Live(stage));
    EXPECT_TRUE(GrantsOf(Currency::Bucks).empty());
    ASSERT_TRUE(StepUntil([&] { return Scale(*stage._getRewardButton) == 1.0f; }));
    Click(*stage._getRewardButton);
    bool scaledInWhenDone = false;
    // The scales are read inside the handler, because that is the moment that matters; after
    // closing, the elements can no longer be relied on. The flag starts as false, so a completion
    // that never came would fail the test too.
    auto watch = stage.Completed().Subscribe([&](Game::ResultScreenStageBase&) {
        scaledInWhenDone = Scale(*stage._caption) == 1.0f && Scale(*stage._getExtraRewardButton) == 1.0f;
    });
    ASSERT_TRUE(UntilClosed());
    EXPECT_TRUE(scaledInWhenDone) << "no out-animation before the screen closes";
    EXPECT_EQ(GrantsOf(Currency::Bucks), (std::vector<Grant>{{Currency::Bucks, 25, "result_reward"}}));
}

// Opens the screen with a given star balance, lets the three quality stars arrive and follows the
// bar through to the conversion.
TEST_F(ResultScreenRewardStagesTest, TheKeysBarFillsFromTheOldBalanceAndGrantsOneKeyPerScreen) {
    struct Case {
        std::int32_t balance;
        std::int32_t keys;
        std::int32_t stars;
        float bar;
    };
    // At ten stars a key, 7 + 3 makes one key and leaves an empty bar. 8 + 3 makes one key with 1
    // star over, a bar of 0.1, and 4 + 3 makes no key and a bar of 0.7.
    for (const auto& c : {Case{7, 1, 0, 0.0f}, Case{8, 1, 1, 0.1f}, Case{4, 0, 7, 0.7f}}) {
        SCOPED_TRACE(std::to_string(c.balance) + " + 3");
        Save().SetCurrency(Currency::Stars, c.balance, "test");
        Save().SetCurrency(Currency::Keys, 0, "test");
        auto input = LevelInput(25, 1.5f);
        input.AvailableStages = Stages{ResultScreenStageType::CurrencyRewards};
        auto& screen = Open(input);
        auto& keys = *StageOf<Game::ResultScreenCurrencyReward>(screen)->_keysProgressController;
        EXPECT_FLOAT_EQ(keys.ProgressAmount(), static_cast<float>(c.balance) / 10) << "the old balance first";
        // The bar's own tweens run on real time: a stopped game clock changes nothing.
        Loop().SetTimeScale(0);
        double keyAt = -1;
        // This loop ends only because the elapsed time keeps counting while the game clock stands
        // still.
        while (Elapsed() < 1.5) {
            Step();
            if (keyAt < 0 && Save().GetKeys() > 0) keyAt = Elapsed();
        }
        // Set back before the screen is closed, so that the closing and the next case run at
        // normal game speed.
        Loop().SetTimeScale(1);
        // Without a key the recorded time stays at -1, so it is compared only where a key is due.
        if (c.keys > 0) {
            EXPECT_NEAR(keyAt, 1.10, 0.015);
        }
        EXPECT_EQ(Save().GetKeys(), c.keys);
        EXPECT_EQ(Save().GetCurrency(Currency::Stars), c.stars);
        EXPECT_NEAR(keys.ProgressAmount(), c.bar, 1e-5);
        // The fill is drawn through its right anchor, which must agree with the reported progress.
        EXPECT_NEAR(keys._fill->AnchorMax().x, c.bar, 1e-5);
        PressBack();
        ASSERT_TRUE(UntilClosed());
    }
}

// Uses a controller of its own, with nothing but a fill, so that no screen or stage influences the
// balance.
TEST_F(ResultScreenRewardStagesTest, KeysBeyondOneWaitForTheNextScreenAndNoRateGrantsNothing) {
    auto& keys = Platform::GameObject::Create("Keys").AddComponent<Game::KeysProgressController>();
    auto& fill = keys.GetGameObject().CreateChild("Fill").AddComponent<Platform::RectTransform>();
    keys._fill = &fill;
    Save().SetCurrency(Currency::Stars, 25, "test");
    keys.UpdateProgress(false);
    // Waits for the key and also for the tween to end. The key can be granted while the bar is
    // still moving, and the progress read below would then be an intermediate value.
    StepUntil([&] { return Save().GetKeys() == 1 && !Platform::Tweening::Tweens::IsTweening(&keys); });
    EXPECT_EQ(Save().GetKeys(), 1) << "one key a call";
    // One key takes 10 of the 25 stars. The other 15 would pay for one more key but stay in the
    // balance, which is why the progress reads 1.5.
    EXPECT_EQ(Save().GetCurrency(Currency::Stars), 15);
    EXPECT_NEAR(keys.ProgressAmount(), 1.5f, 1e-5) << "the remainder, unclamped";
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.0f) << "drawn clamped";

    // A rate of zero or less must switch the conversion off. Dividing 15 stars by 0 would give no
    // usable progress, and a negative rate would make it negative.
    for (std::int32_t rate : {0, -10}) {
        SCOPED_TRACE(rate);
        UseSettings(R"("_starsToKeysConvertCoeff": 10)", R"("_starsToKeysConvertCoeff": )" + std::to_string(rate));
        keys.UpdateProgress(true);
        EXPECT_EQ(keys.ProgressAmount(), 0.0f);
        keys.UpdateProgress(false);
        // Called directly as well, so the grant itself has to refuse such a rate and cannot lean
        // on the bar never filling.
        keys.GiveReward();
        // Gives a tween or a delayed grant, if one had been started, time to act before the
        // balances are checked.
        RunFrames(50);
        EXPECT_EQ(Save().GetKeys(), 1);
        EXPECT_EQ(Save().GetCurrency(Currency::Stars), 15);
    }
}

// Asks one open stage for gifts by number, then changes the settings underneath it. The second
// part leaves the sequence empty and checks both the direct call and a whole screen.
TEST_F(ResultScreenRewardStagesTest, GiftsArePredefinedFirstThenTheSequenceInTurn) {
    auto& screen = Open([] {
        ResultScreenInput input;
        input.AvailableStages = Stages{ResultScreenStageType::GiftRewards};
        return input;
    }());
    const auto& stage = *StageOf<Game::ResultScreenGiftReward>(screen);
    struct Case {
        std::int32_t number;
        std::int32_t levels;
        std::string id;
        bool predefined;
    };
    // Numbers 0 and 1 are the two predefined gifts. After that the place in the sequence is
    // (number - 2) % 3: number 7 gives 2, Bucks, and number 9 gives 1, Tickets, so the sequence
    // repeats without end.
    for (const auto& c : {Case{0, 3, "Keys", true}, Case{1, 5, "Gems", true}, Case{2, 4, "Gems", false}, Case{3, 4, "Tickets", false},
                          Case{7, 4, "Bucks", false}, Case{9, 4, "Tickets", false}}) {
        SCOPED_TRACE(c.number);
        const auto gift = stage.GetGiftRewardSettings(c.number);
        EXPECT_EQ(gift.first.levelsToUnlock, c.levels);
        EXPECT_EQ(gift.first.rewardSettings.Id(), c.id);
        EXPECT_EQ(gift.second, c.predefined);
    }
    // The stage is still the one opened above, so it must look the settings up at each call for
    // this change to be seen.
    UseSettings(R"("_levelsToUnlockGiftReward": 4)", R"("_levelsToUnlockGiftReward": 0)");
    EXPECT_EQ(stage.GetGiftRewardSettings(2).first.levelsToUnlock, 1) << "no levels count as one";
    // The old entries move under a key of another name. The sequence is left empty while the text
    // stays well formed.
    UseSettings(R"("_giftRewardsSequence": [)", R"("_giftRewardsSequence": [], "_unused": [)");
    // A predefined gift does not need the sequence. Only a number past the predefined ones has
    // nothing to choose from and throws.
    EXPECT_EQ(stage.GetGiftRewardSettings(1).first.levelsToUnlock, 5);
    EXPECT_THROW(stage.GetGiftRewardSettings(2), Platform::InvalidOperationException);
    PressBack();
    ASSERT_TRUE(UntilClosed());

    // Past the predefined gifts with no sequence the stage is left out, and the screen goes on.
    Save().GiftRewardNumber = 2;
    _console.Clear();
    Request([] {
        ResultScreenInput input;
        input.AvailableStages = Stages{ResultScreenStageType::GiftRewards};
        return input;
    }());
    // No back press comes first: with its single stage left out, the screen has to close by
    // itself.
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(_console.Count("Result screen: the stage GiftRewards is left out"), 1u);
    EXPECT_EQ(Save().GiftRewardNumber, 2);
}

// Opens the gift stage for the two predefined gifts and compares the positions of segments and
// items. The first gift has no gift before it, so its bar sits to one side; the second has its
// levels in the middle, between two items.
TEST_F(ResultScreenRewardStagesTest, TheGiftBarLaysItsSegmentsAndItemsOutForTheGift) {
    struct Segment {
        float x;
        bool fades;
    };
    struct Case {
        const char* name;
        std::int32_t number;
        std::vector<Segment> segments;  // every segment, left to right
        // The segments that stand for this gift's own levels. They can be fewer than all segments,
        // since the bar may also draw some that belong to its neighbours.
        std::vector<float> levelX;      // the gift's level segments
        std::vector<float> items;
    };
    // The first gift has three segments 153.333 apart. The second has five levels 120 apart, then
    // a wider step of 160 to the side segment at -400, with the item at -320 halfway between.
    const Case cases[] = {
        {"the first gift", 0, {{-403.333f, true}, {-250, false}, {-96.667f, false}}, {-403.333f, -250, -96.667f}, {0}},
        {"the second gift", 1, {{-520, true}, {-400, true}, {-240, false}, {-120, false}, {0, false}, {120, false}, {240, false}},
         {-240, -120, 0, 120, 240}, {-320, 320}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().GiftRewardNumber = c.number;
        Save().GiftRewardProgression = 0;
        ResultScreenInput input;
        input.AvailableStages = Stages{ResultScreenStageType::GiftRewards};
        input.CloseWithTransition = false;
        auto& screen = Open(input);
        auto& bar = *StageOf<Game::ResultScreenGiftReward>(screen)->_progressController;
        // The sizes are asserted before the loops, because the loops index the bar's lists by the
        // expected counts.
        ASSERT_EQ(bar.AllSegments().size(), c.segments.size());
        for (std::size_t i = 0; i < c.segments.size(); ++i) {
            auto* segment = bar.AllSegments()[i].Get();
            EXPECT_NEAR(segment->GetComponent<Platform::RectTransform>()->AnchoredPosition().x, c.segments[i].x, 0.01f) << i;
            EXPECT_EQ(dynamic_cast<Game::ResultScreenGiftProgressFadeSegment*>(segment) != nullptr, c.segments[i].fades) << i;
        }
        ASSERT_EQ(bar.Segments().size(), c.levelX.size());
        for (std::size_t i = 0; i < c.levelX.size(); ++i)
            EXPECT_NEAR(bar.Segments()[i]->GetComponent<Platform::RectTransform>()->AnchoredPosition().x, c.levelX[i], 0.01f);
        ASSERT_EQ(bar.Items().size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_NEAR(bar.Items()[i]->GetComponent<Platform::RectTransform>()->AnchoredPosition().x, c.items[i], 0.01f);
        // With no progress saved, the first level segment is the active one. The active item is
        // the last one, the gift being worked towards; the item before it belongs to the previous
        // gift.
        EXPECT_EQ(bar.ActiveSegment(), bar.Segments()[0].Get());
        EXPECT_EQ(bar.ActiveItem(), bar.Items().back().Get());
        if (c.number == 0) {
            auto& fade = dynamic_cast<Game::ResultScreenGiftProgressFadeSegment&>(*bar.AllSegments()[0]);
            const auto& stops = fade._fill->Stops();
            ASSERT_EQ(stops.size(), 3u);
            // Pairs of alpha and location. The segment goes from clear at its left end to opaque
            // at about 0.65 of its width and stays opaque from there.
            const float expected[3][2] = {{0, 0}, {1, 0.6522f}, {1, 1}};
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_NEAR(stops[i].color.a, expected[i][0], 1e-4f) << i;
                EXPECT_NEAR(stops[i].location, expected[i][1], 1e-4f) << i;
            }
        } else {
            // The level colours run 0 1 2 0 1; the sides continue them backwards from n - k.
            const auto& colours = bar._segmentColors;
            for (std::size_t i = 0; i < 5; ++i) {
                auto& plain = dynamic_cast<Game::ResultScreenGiftProgressSegment&>(*bar.Segments()[i]);
                EXPECT_EQ(plain._fill->GetColor(), colours[i % 3]) << i;
            }
            auto& side = dynamic_cast<Game::ResultScreenGiftProgressFadeSegment&>(*bar.AllSegments()[0]);
            // The outermost side segment lies two steps before the first level: 5 - 2 = 3, and 3 %
            // 3 = 0 picks the first colour. The red channel is enough to tell, while the alpha
            // belongs to the fade.
            EXPECT_EQ(side._fill->Stops().front().color.r, colours[0].r);
            EXPECT_TRUE(bar.Items()[0]->IsActive()) << "the previous gift shows as taken";
        }
        PressBack();
        ASSERT_TRUE(UntilClosed());
    }
}

// Remote settings may ask for any number of levels a gift: a segment for each of ten million would
// be made at every result screen. The bar draws a bounded number over the same span, each standing
// for an equal share of the levels, and says so once.
TEST_F(ResultScreenRewardStagesTest, AGiftOfMoreLevelsThanTheBarCanShowDrawsBoundedSegmentsOverTheSameSpan) {
    // The last field is the index of the segment expected to be active, which is a share of the
    // levels and no longer a level number.
    struct Case {
        const char* name;
        std::int32_t levels;
        std::int32_t progression;
        std::size_t active;
    };
    const auto bound = static_cast<std::size_t>(Game::ResultScreenGiftProgressController::MaxLevelSegments);
    // 500 of 1000 levels is half way, so the segment at half the bound is active. 9,999,999 of ten
    // million falls just short of the end and must land on the last segment, not one past it.
    for (const auto& c : {Case{"a thousand levels", 1000, 500, bound / 2}, Case{"ten million", 10'000'000, 9'999'999, bound - 1}}) {
        SCOPED_TRACE(c.name);
        UseSettings(R"("_levelsToUnlockGiftReward": 4)", R"("_levelsToUnlockGiftReward": )" + std::to_string(c.levels));
        const std::string logged = "a gift of " + std::to_string(c.levels) + " levels";
        _console.Clear();
        // Two screens are opened for the same setting, and the console is cleared only before the
        // first, so a message logged at each screen would be counted twice.
        for (int screen = 0; screen < 2; ++screen) {
            // Number 2 is the first gift from the sequence. The predefined gifts have level counts
            // of their own and would ignore the setting changed above.
            Save().GiftRewardNumber = 2;
            Save().GiftRewardProgression = c.progression;
            ResultScreenInput input;
            input.AvailableStages = Stages{ResultScreenStageType::GiftRewards};
            input.CloseWithTransition = false;
            auto& bar = *StageOf<Game::ResultScreenGiftReward>(Open(input))->_progressController;
            ASSERT_EQ(bar.Segments().size(), bound);
            // Segments beside the gift's own levels are allowed for, but their number has to be
            // bounded too.
            EXPECT_LE(bar.AllSegments().size(), 2 * bound);
            // Gives the x of a segment's left edge for side -1 and of its right edge for side 1,
            // as the centre plus or minus half the width.
            const auto edge = [&](std::size_t i, float side) {
                const auto* rect = bar.Segments()[i]->GetComponent<Platform::RectTransform>();
                return rect->AnchoredPosition().x + side * rect->SizeDelta().x * 0.5f;
            };
            EXPECT_NEAR(edge(0, -1), -bar._segmentsGroupWidth * 0.5f, 0.01f) << "the group's span as for any gift";
            EXPECT_NEAR(edge(bound - 1, 1), bar._segmentsGroupWidth * 0.5f, 0.01f);
            EXPECT_EQ(bar.ActiveSegment(), bar.Segments()[c.active].Get()) << "the share that holds the level";
            PressBack();
            ASSERT_TRUE(UntilClosed());
        }
        EXPECT_EQ(_console.Count(logged), 1u);
    }
}

// Goes through the gift stage by its next button, with the gift unfinished, just finished and
// overdue, then leaves a further screen by the back button. Next moves the saved progress on,
// while back must leave it alone.
TEST_F(ResultScreenRewardStagesTest, ALevelThatCompletesTheGiftMakesThePlayerOpenItBeforeGoingOn) {
    struct Case {
        const char* name;
        std::int32_t progression;
        bool completes;
    };
    for (const auto& c : {Case{"one level of three", 0, false}, Case{"the last level", 2, true},
                          Case{"a progression past the gift's levels", 7, true}}) {
        SCOPED_TRACE(c.name);
        Save().GiftRewardNumber = 0;
        Save().GiftRewardProgression = c.progression;
        Save().SetCurrency(Currency::Keys, 0, "test");
        _granted.clear();
        ResultScreenInput input;
        input.AvailableStages = Stages{ResultScreenStageType::GiftRewards};
        input.CloseWithTransition = false;
        auto& screen = Open(input);
        auto& stage = *StageOf<Game::ResultScreenGiftReward>(screen);
        auto& box = *stage._giftController;
        // The box fills over time, so its progress is final only when its tween has ended. The
        // button has to be fully in before it is clicked.
        ASSERT_TRUE(StepUntil([&] { return Scale(*stage._nextButton) == 1.0f && !Platform::Tweening::Tweens::IsTweening(&box); }));
        // The first gift takes three levels and this level counts as one more: progression 0 gives
        // 1/3, 2 gives 1, and 7 would give 8/3 but is held at 1.
        EXPECT_NEAR(box.Progress(), std::min(1.0f, (c.progression + 1) / 3.0f), 1e-5);
        EXPECT_EQ(stage._openButton->GetGameObject().ActiveSelf(), c.completes);
        EXPECT_EQ(box._bottomPart->IsFilled() && box._topPart->IsFilled(), c.completes);
        EXPECT_EQ(box._animator->Enabled(), c.completes);
        // For an unfinished gift this click already leaves the stage. For a finished one it only
        // opens the gift, and a second click is needed below.
        Click(*stage._nextButton);
        if (c.completes) {
            EXPECT_EQ(screen.ActiveStage(), &stage) << "next opens the gift instead of leaving";
            EXPECT_TRUE(box._animator->GetBool("IsOpening"));
            EXPECT_EQ(GrantsOf(Currency::Keys), (std::vector<Grant>{{Currency::Keys, 1, "result_gift"}}));
            // The save moves on to the next gift at the moment of opening, before the stage is
            // left, so the reward and the new number go together.
            EXPECT_EQ(Save().GiftRewardNumber, 1);
            EXPECT_EQ(Save().GiftRewardProgression, 0);
            EXPECT_FALSE(stage._openButton->GetGameObject().ActiveSelf());
            // The gift is open now, so the same button leaves the stage.
            Click(*stage._nextButton);
        }
        ASSERT_TRUE(UntilClosed());
        EXPECT_EQ(Save().GiftRewardNumber, c.completes ? 1 : 0);
        // The levels beyond the gift's count are not carried over: a progression of 7 starts the
        // next gift at 0, not at 5.
        EXPECT_EQ(Save().GiftRewardProgression, c.completes ? 0 : c.progression + 1);
        EXPECT_EQ(GrantsOf(Currency::Keys).size(), c.completes ? 1u : 0u);
    }

    // Leaving by the back button moves nothing on.
    Save().GiftRewardProgression = 2;
    ResultScreenInput input;
    input.AvailableStages = Stages{ResultScreenStageType::GiftRewards};
    auto& screen = Open(input);
    ASSERT_TRUE(StepUntil([&] { return Scale(*StageOf<Game::ResultScreenGiftReward>(screen)->_nextButton) == 1.0f; }));
    PressBack();
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(Save().GiftRewardNumber, 1);
    EXPECT_EQ(Save().GiftRewardProgression, 2);
}

// Shows the stage for second place, tries to complete it three times, then asks for a place that
// has no texts.
TEST_F(ResultScreenRewardStagesTest, TheCupStageShowsThePlacesCupAndTextsAndHidesOnce) {
    ResultScreenInput input;
    input.AvailableStages = Stages{ResultScreenStageType::CupReward};
    input.LiveOpsEventPlace = 2;
    input.CloseWithTransition = false;
    auto& screen = Open(input);
    auto& stage = *StageOf<Game::ResultScreenCupReward>(screen);
    ASSERT_EQ(screen.ActiveStage(), &stage);
    EXPECT_EQ(stage._place->Key(), "liveops_place_2_key");
    // The place number is part of both text keys, so a place can be shown only when texts exist
    // for it.
    EXPECT_EQ(stage._description->Key(), "liveops_place_2_description_key");
    ASSERT_NE(stage.Cup(), nullptr);
    EXPECT_EQ(stage.Cup()->Type(), Game::EntityType::Cup);
    auto& shine = *stage._rewardContainer->_tierShine;
    // Places count from 1 and the shine's settings from 0, so second place takes entry 1.
    EXPECT_EQ(shine._rays->GetColor(), shine._configs[1].color) << "the second tier's shine";
    // The clicks have to come while the stage takes input, otherwise the single completion counted
    // below would prove nothing about repeated ones.
    ASSERT_TRUE(StepUntil([&] { return Live(stage); }));
    int completed = 0;
    auto watch = stage.Completed().Subscribe([&](Game::ResultScreenStageBase&) { ++completed; });
    // Two clicks and a back press follow with no frame between them. The first ends the stage and
    // the others must find it already ending.
    Click(*stage._continueButton);
    Click(*stage._continueButton);
    PressBack();
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(completed, 1);

    _console.Clear();
    input.LiveOpsEventPlace = 4;
    Request(input);
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(_console.Count("Result screen: the stage CupReward is left out"), 1u) << "a place without its texts";
}

// Builds a dial with three zones and its reward container by hand, moves time on in fixed frames
// and compares the amount with the zone the pointer should be in.
TEST_F(ResultScreenRewardStagesTest, TheDormantDialSwingsBetweenItsEndsAndTheAmountFollowsTheZoneUnderThePointer) {
    auto& root = Platform::GameObject::Create("Dial");
    // The object stays inactive until its references are set, so the components do not become
    // active while half wired.
    root.SetActive(false);
    auto& dial = root.AddComponent<Game::CurrencyMultipliersController>();
    // Each zone starts at the angle where the one before it ends, so between 80 and -80 the
    // pointer is never outside a zone.
    for (auto [from, to] : {std::pair{80.0f, 30.0f}, std::pair{30.0f, -30.0f}, std::pair{-30.0f, -80.0f}})
        dial._multipliers.push_back({&root.CreateChild("Zone").AddComponent<Platform::Text>(), from, to});
    dial._minAngle = 80;
    dial._maxAngle = -80;
    dial._angleSpeed = 100;
    // A constant curve keeps the speed at 100 degrees a second all the way, which makes the angles
    // below simple to work out.
    dial._angleSpeedCurve = Platform::AnimationCurve::Constant(0, 1, 1);
    auto& container = root.AddComponent<Game::ResultScreenCurrencyRewardContainer>();
    container._currencyMultipliersController = &dial;
    container._rewardCurrencyAmount = &root.CreateChild("Amount").AddComponent<Platform::Text>();
    container._extraRewardAdsCurrencyAmount = &root.CreateChild("Extra").AddComponent<Platform::Text>();
    root.SetActive(true);
    std::vector<float> changes;
    auto watch = dial.MultiplierChanged().Subscribe([&](float value) { changes.push_back(value); });
    // Must come before Initialize, which puts the factors on the zones: 2, 3 and 5, in the order
    // in which the zones were added.
    UseSettings(R"("_currencyRewardAdsLimit": 5)", R"("_currencyRewardAdsLimit": 5, "_currencyMultipliers": [2.0, 3.0, 5.0])");
    container.Initialize(LevelInput(25, 1));
    EXPECT_EQ(dial._multipliers[2].multiplier->GetText(), "x5");
    EXPECT_EQ(container.RewardAmount(), 50) << "the first factor before the dial moves";
    // The extra text shows the gain over the base and not the total: 25 x 2 = 50, and 50 - 25 =
    // 25.
    EXPECT_EQ(container._extraRewardAdsCurrencyAmount->GetText(), "+25");
    dial.Run();
    // 100 degrees a second from 80: x3 from 30 (0.5 s), x5 from -30 (1.1 s), back at -80 (1.6 s).
    struct Sample {
        double at;
        std::int32_t amount;
    };
    double now = 0;
    // The angles at these moments are 40, 0 and -60 on the way out, then -50 and -10 on the way
    // back after the turn at 1.6 s. They give x2, x3, x5, x5 and x3 of 25.
    for (const auto& sample : {Sample{0.4, 50}, Sample{0.8, 75}, Sample{1.4, 125}, Sample{1.9, 125}, Sample{2.3, 75}}) {
        // The small margin absorbs the error of adding 0.01 many times. Without it the loop could
        // run one frame too many.
        while (now < sample.at - 1e-6) {
            Loop().RunFrame(Platform::TimeSpan::FromMilliseconds(10));
            now += 0.01;
        }
        EXPECT_EQ(container.RewardAmount(), sample.amount) << sample.at;
        // A frame that would pass the end must not leave the pointer beyond it, where there is no
        // zone.
        EXPECT_GE(dial.CurrentAngle(), -80.0f);
    }
    // The starting x2 raises nothing, although the watch was set before Initialize. The samples at
    // 1.4 s and 1.9 s lie in the same zone on both sides of the turn and share one change.
    EXPECT_EQ(changes, (std::vector<float>{3, 5, 3})) << "raised once per new zone";
    int claimed = 0;
    auto claim = container.RewardClaimed().Subscribe([&] { ++claimed; });
    container.ClaimReward();
    // Read after the claim, so the frames that follow would show any movement still going on.
    const float stoppedAt = dial.CurrentAngle();
    RunFrames(20);
    EXPECT_EQ(claimed, 1);
    EXPECT_FLOAT_EQ(dial.CurrentAngle(), stoppedAt) << "claiming stops the pointer";
}

}  // namespace
