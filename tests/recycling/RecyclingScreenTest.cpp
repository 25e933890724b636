// The shipped recycling screen: the load popup beside a slot (alignment, counter, load, purchase,
// taps outside, the queue), the hint popup, the state views with their slides and countdown, the
// claims, and the screen's life.
#include "recycling/RecyclingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "RecyclingTestSupport.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSaveData.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using namespace Game;
using Popup = RecyclingResourceLoadPopup;
using State = RecyclingObjectState;
using RecyclingTests::FirstObject;

// The characters pass through unsigned char because std::tolower is undefined for most negative
// values. CounterText uses this so that the colour tag compares the same in either case.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Three objects; each order set by the test.
class RecyclingScreenTest : public RecyclingTests::ScreenTest {
protected:
    RecyclingSettings RecyclingSettingsBlock() const override {
        auto settings = RecyclingTests::TutorialSettings();
        settings._recyclingObjectsSettings = {{"recycling_object_0"}, {"recycling_object_1"}, {"recycling_object_2"}};
        return settings;
    }
    /// The object loads an order of these slots, nothing loaded yet.
    void Order(std::int32_t index, std::vector<RecyclingResourceSlotSettings> slots) {
        auto& object = Record(index);
        object.State = State::Loading;
        object.LoadedResources.clear();
        // Each loaded entry sits at the index of its target slot and starts at 0. This has to come
        // before the move below, which takes the slots away.
        for (const auto& slot : slots) object.LoadedResources.push_back({slot.resource, 0});
        object.TargetResources = std::move(slots);
        object.Tools = {{Currency::Saw, 1}};
        object.RecyclingDuration = 600;
    }
    void Processing(std::int32_t index, double secondsLeft) {
        auto& object = Record(index);
        object.State = State::Processing;
        object.Tools = {{Currency::Saw, 1}};
        // Half a second to spare, so that the whole seconds shown hold while the test looks.
        object.RecyclingDuration = static_cast<std::int32_t>(secondsLeft) + 10;
        // 9.5 s of the order are behind it: for 61 s the duration is 71 and 61.5 s remain.
        object.RecyclingStartTime = Controller().GetCurrentDateTime() - Platform::TimeSpan::FromSeconds(9.5);
    }
    void Ready(std::int32_t index, std::vector<RecyclingResourceSlotSettings> tools) {
        auto& object = Record(index);
        object.State = State::ReadyToClaim;
        object.Tools = std::move(tools);
        object.ClaimedTools = {};
    }
    std::string CounterText() const { return Lower(Popup()._resourceCounter->GetText()); }
    bool PopupHidden() {
        return StepUntil([&] { return !Popup().IsOpen(); });
    }
};

TEST_F(RecyclingScreenTest, ThePopupAlignsBySlotAndObjectRowWithItsPivotAndArrow) {
    using H = Popup::HorizontalAlignment;
    // The row is the slot count less one, the column the slot: the outer slots take the left and
    // right alignments, and with four slots both middle ones are centred. A single slot counts as
    // a left one.
    const std::vector<std::vector<H>> expected = {{H::Left}, {H::Left, H::Center}, {H::Left, H::Center, H::Right},
                                                  {H::Left, H::Center, H::Center, H::Right}};
    for (std::size_t count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        std::vector<RecyclingResourceSlotSettings> slots(count, {Currency::Paper, 5});
        Order(0, slots);
        Order(1, slots);
        ASSERT_NE(Open(), nullptr);
        // Object 0 gets the top alignment and object 1 the bottom one; the object decides the
        // vertical side, so both are tried with the same slots.
        for (std::int32_t object : {0, 1})
            for (std::size_t k = 0; k < count; ++k) {
                ASSERT_TRUE(Select(LoadingSlot(object, static_cast<std::int32_t>(k))));
                const auto& options = *Popup().ActiveOptions();
                EXPECT_EQ(options.horizontalAlignment, expected[count - 1][k]);
                EXPECT_EQ(options.verticalAlignment, object == 0 ? Popup::VerticalAlignment::Top : Popup::VerticalAlignment::Bottom);
                // Width 400, arrow offset 120.
                const float pivot = expected[count - 1][k] == H::Left ? 0.2f : expected[count - 1][k] == H::Right ? 0.8f : 0.5f;
                EXPECT_NEAR(Popup()._content->Pivot().x, pivot, 1e-5);
                EXPECT_NEAR(Popup()._content->Pivot().y, object == 0 ? 1.0f : 0.0f, 1e-5);
                // All slots here ask for Paper, and an open popup stays with its slot when another
                // of the same resource is tapped, so it has to hide before the next is selected.
                Popup().Hide();
                ASSERT_TRUE(PopupHidden());
            }
        // The next round changes the orders, so the screen is closed and awaited first, and the
        // new slots are shown by a fresh opening.
        Screen()->ForceClose();
        ASSERT_TRUE(StepUntil([] { return Wendax::UIScreenLayout::FindScreen<RecyclingScreen>() == nullptr; }));
        StepUntil(0.1);
    }
}

TEST_F(RecyclingScreenTest, TheCounterLoadAndPurchaseMoveWhatIsHeldAndBoughtIntoTheSlot) {
    Order(0, {{Currency::Paper, 5}, {Currency::Metal, 5}});
    Hold(Currency::Paper, 3);
    Hold(Currency::Metal, 0);
    Hold(Currency::Gems, 10);
    ASSERT_NE(Open(), nullptr);
    std::vector<bool> loadedReports;
    auto listening = Popup().ResourceLoaded().Subscribe([&](bool loaded) { loadedReports.push_back(loaded); });

    ASSERT_TRUE(Select(LoadingSlot(0, 0)));
    EXPECT_EQ(CounterText(), "<color=#ff0000>3</color>/5");
    Press(Popup()._loadButton.Get());
    EXPECT_EQ(Held(Currency::Paper), 0);
    EXPECT_EQ(Record().LoadedResources[0].count, 3) << "the record at once";
    EXPECT_EQ(Screen()->Resources()->GetCounter(Currency::Paper)->Value(), 0);
    EXPECT_TRUE(PopupHidden());
    // The record, the save and the counter change with the tap; the slot's own number follows as
    // the particles land, so this wait comes before the slot is read.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LoadingSlot(0, 0)->LoadedCount(), 3) << "one per particle";
    EXPECT_EQ(LoadingSlot(0, 0)->_count->GetText(), "2");

    // Buying the missing five metal: 1.5 gems a unit, rounded up; the counters stay.
    ASSERT_TRUE(Select(LoadingSlot(0, 1)));
    // Five units at 1.5 make 7.5, which rounds up to 8 of the 10 gems held.
    EXPECT_EQ(Popup()._priceAmount->GetText(), "8");
    Press(Popup()._purchaseButton.Get());
    EXPECT_EQ(Held(Currency::Gems), 2);
    EXPECT_EQ(Held(Currency::Metal), 0);
    EXPECT_EQ(Record().LoadedResources[1].count, 5);
    EXPECT_EQ(Screen()->Resources()->GetCounter(Currency::Metal)->Value(), 0);
    ASSERT_TRUE(PopupHidden());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(LoadingSlot(0, 1)->IsFull());

    // Holding none: nothing loads, the popup stays and the hint shows.
    ASSERT_TRUE(Select(LoadingSlot(0, 0)));
    EXPECT_EQ(CounterText(), "<color=#ff0000>0</color>/2");
    Press(Popup()._loadButton.Get());
    // One report for the load, one for the purchase, and a false for the load with nothing held.
    EXPECT_EQ(loadedReports, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(Screen()->HintPopup()->IsShown());

    // Holding more than missing.
    Hold(Currency::Paper, 7);
    Popup().Hide();
    ASSERT_TRUE(PopupHidden());
    ASSERT_TRUE(Select(LoadingSlot(0, 0)));
    EXPECT_EQ(CounterText(), "7/2");
    Press(Popup()._loadButton.Get());
    // Just the 2 missing units are taken from the 7. They fill the last slot with a gap, so the
    // order goes on to processing.
    EXPECT_EQ(Held(Currency::Paper), 5);
    EXPECT_EQ(Record().State, State::Processing);
}

TEST_F(RecyclingScreenTest, APurchaseTapWhileThePopupHidesChargesNothingAndNeverOverfills) {
    Order(0, {{Currency::Paper, 5}});
    Hold(Currency::Paper, 3);
    Hold(Currency::Gems, 20);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Select(LoadingSlot(0, 0)));
    Press(Popup()._loadButton.Get());
    ASSERT_TRUE(Popup().InTransition()) << "hiding";
    // The popup was opened for 5 missing units and 3 are loaded by now. If a tap during the hide
    // still counted for those 5, it would bring the slot to 8 of 5.
    Press(Popup()._purchaseButton.Get());
    Press(Popup()._loadButton.Get());
    EXPECT_EQ(Held(Currency::Gems), 20) << "nothing charged";
    EXPECT_EQ(Record().LoadedResources[0].count, 3);
    ASSERT_TRUE(PopupHidden());

    // The rest is bought once the popup opens again for what is missing now.
    ASSERT_TRUE(Select(LoadingSlot(0, 0)));
    EXPECT_EQ(Popup().ActiveOptions()->resourceCount, 2);
    Press(Popup()._purchaseButton.Get());
    EXPECT_EQ(Held(Currency::Gems), 17);
    EXPECT_EQ(Record().LoadedResources[0].count, 5) << "the target, once";
    EXPECT_EQ(Record().State, State::Processing);
}

TEST_F(RecyclingScreenTest, TapsOutsideCloseThePopupUnlessTheyDragOrAnotherPopupIsOpen) {
    Order(0, {{Currency::Paper, 5}, {Currency::Paper, 3}, {Currency::Metal, 2}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Select(LoadingSlot(0, 0)));
    const Platform::Vector2 outside{5, 5};
    // The tap ends at the same point in both tries and starts 11 and then 10 px away; 10 is the
    // longest move here that still counts as a tap.
    Popup().OnTapStarted(outside + Platform::Vector2{11, 0});
    Popup().OnTapCompleted(outside);
    EXPECT_FALSE(Popup().InTransition()) << "11 px is a drag";
    Popup().OnTapStarted(outside + Platform::Vector2{10, 0});
    Popup().OnTapCompleted(outside);
    EXPECT_TRUE(Popup().InTransition()) << "10 px is a tap outside";
    ASSERT_TRUE(PopupHidden());

    // Another slot of the same object and resource keeps the popup of the first.
    ASSERT_TRUE(Select(LoadingSlot(0, 0)));
    Press(LoadingSlot(0, 1)->SlotButton());
    EXPECT_FALSE(Popup().InTransition());
    EXPECT_EQ(Popup().ActiveOptions()->slotIndex, 0);
    // Another resource: the popup hides, then opens for it.
    Press(LoadingSlot(0, 2)->SlotButton());
    EXPECT_TRUE(Popup().InTransition());
    // While it hides, the popup keeps the options of the first slot; the request for the third
    // waits until it is closed.
    EXPECT_EQ(Popup().ActiveOptions()->slotIndex, 0);
    // The slot index alone could already be 2 while the popup is still moving, and a moving popup
    // would spoil the InTransition check below.
    ASSERT_TRUE(StepUntil([&] { return Popup().IsOpen() && !Popup().InTransition() && Popup().ActiveOptions()->slotIndex == 2; }));

    // A tap inside the popup keeps it.
    const auto inside = Platform::RectTransformUtility::PixelCenter(*Popup()._content.Get());
    ASSERT_TRUE(inside);
    Popup().OnTapStarted(*inside);
    Popup().OnTapCompleted(*inside);
    EXPECT_FALSE(Popup().InTransition());
}

TEST_F(RecyclingScreenTest, TheCountdownShowsHoursMinutesAndSecondsAndTheSkipPriceEverySecond) {
    struct Case {
        double seconds;
        const char* digits;
    };
    // 3909 s is 1 h, 5 min and 9 s. 25 hours show as 25, so the hours are not wrapped at a day.
    for (const auto& c : {Case{3909, "010509"}, Case{25 * 3600, "250000"}}) {
        SCOPED_TRACE(c.digits);
        Processing(0, c.seconds);
        ASSERT_NE(Open(), nullptr);
        auto* view = StateView<UIRecyclingObjectProcessingState>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsActive());
        EXPECT_EQ(view->Digits(), c.digits);
        EXPECT_EQ(view->_skipAmount->GetText(), std::to_string(view->SkipPrice()));
        Screen()->ForceClose();
        ASSERT_TRUE(StepUntil([] { return Wendax::UIScreenLayout::FindScreen<RecyclingScreen>() == nullptr; }));
    }
    // 61 s left: 2 gems; a second later 60 s: 1 gem.
    Processing(0, 61);
    ASSERT_NE(Open(), nullptr);
    auto* view = StateView<UIRecyclingObjectProcessingState>();
    const auto before = view->SkipPrice();
    // The clock alone jumps: 61.5 s left become 60, and the price falls from 2 gems to 1 once the
    // view works it out again.
    _clock->offset = _clock->offset + Platform::TimeSpan::FromSeconds(1.5);
    ASSERT_TRUE(StepUntil([&] { return view->SkipPrice() != before; }));
    EXPECT_EQ(before - view->SkipPrice(), 1) << "recomputed each second";
}

TEST_F(RecyclingScreenTest, ASkipChargesOnceAndTheClaimViewSlidesIn) {
    Processing(0, 600);
    Hold(Currency::Gems, 30);
    ASSERT_NE(Open(), nullptr);
    auto* view = StateView<UIRecyclingObjectProcessingState>();
    ASSERT_NE(view, nullptr);
    const auto price = view->SkipPrice();
    ASSERT_EQ(price, 11) << "600.5 s at 60 s a gem";
    Press(view->_skipButton.Get());
    Press(view->_skipButton.Get());
    // The direct call goes round the button, so the guard against a second charge has to hold in
    // the skip itself.
    view->SkipProcessing();
    EXPECT_EQ(Held(Currency::Gems), 30 - price) << "charged once";
    EXPECT_EQ(Record().State, State::ReadyToClaim);
    ASSERT_TRUE(StepUntil([&] { return StateView<UIRecyclingObjectClaimState>()->IsActive() && ToolSlot(0, 0); }));
}

TEST_F(RecyclingScreenTest, ClaimingTheLastToolStartsTheNextOrderWhoseViewSlidesIn) {
    // Of the three tools the saw alone is left to claim: the plane has a count of 0, and the
    // hammer is claimed on the record before the screen opens.
    Ready(0, {{Currency::Saw, 2}, {Currency::Plane, 0}, {Currency::Hammer, 1}});
    Record().ClaimTool(2);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(ToolSlot(0, 1)->IsFull()) << "an empty tool slot shows claimed";
    EXPECT_TRUE(ToolSlot(0, 2)->IsFull());
    Press(ToolSlot(0, 1)->SlotButton());
    EXPECT_EQ(Record().State, State::ReadyToClaim) << "takes no tap";

    std::vector<State> changes;
    auto listening = recycling->Link().StateChanged().Subscribe([&](const std::string&, State state) { changes.push_back(state); });
    const auto saws = Held(Currency::Saw);
    Press(ToolSlot(0, 0)->SlotButton());
    EXPECT_EQ(Held(Currency::Saw), saws + 2);
    // The whole list is compared: the claim goes straight from ReadyToClaim to Loading, with no
    // other state heard in between.
    EXPECT_EQ(changes, (std::vector<State>{State::Loading})) << "one change";
    auto* claim = StateView<UIRecyclingObjectClaimState>();
    auto* loading = StateView<UIRecyclingObjectLoadingState>();
    // The outgoing view turns inactive at once but keeps its object while it slides, so it still
    // has something to show; it has let go by the time the next view is active.
    EXPECT_FALSE(claim->IsActive()) << "sliding out";
    EXPECT_NE(claim->ObjectView(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return loading->IsActive(); }));
    EXPECT_EQ(claim->ObjectView(), nullptr);
    EXPECT_EQ(loading->Slots().size(), Record().TargetResources.size());
}

TEST_F(RecyclingScreenTest, TheScreenClosesWhenRecyclingStopsBeingAvailableAndTutorialsItCannotShowReportFalse) {
    std::vector<bool> reports;
    const auto report = [&](bool done) { reports.push_back(done); };
    UIRecyclingController::ShowLoadResourceTutorial(0, 0, report);  // no screen
    Order(0, {{Currency::Paper, 5}});
    Processing(1, 100);
    Record(1).State = State::Locked;
    ASSERT_NE(Open(), nullptr);
    UIRecyclingController::ShowClaimToolTutorial(0, 0, report);     // wrong state
    UIRecyclingController::ShowLoadResourceTutorial(0, 3, report);  // no such slot
    UIRecyclingController::ShowLoadResourceTutorial(5, 0, report);  // no such object
    UIRecyclingController::ShowProcessingSkipTutorial({}, report);  // nothing processing
    // The five refusals report at once, with no frames run to wait for them, so callers are not
    // left hanging.
    EXPECT_EQ(reports, (std::vector<bool>(5, false)));

    Controller().SetIsSynced(true);
    Controller().SetIsSynced(false);
    // The fixture's Screen() gives null as soon as the close begins, while the layout may still
    // find the screen until its closing frames have run.
    EXPECT_EQ(Screen(), nullptr) << "closing";
    EXPECT_TRUE(StepUntil([] { return Wendax::UIScreenLayout::FindScreen<RecyclingScreen>() == nullptr; }));
}

}  // namespace
