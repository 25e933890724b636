// The stand-in recycling screen with its view from the shipped document, over the recycling
// controller: what each tutorial part points at, the touches that do the highlighted acts, what the
// view shows of the record, and the close.
#include "recycling/RecyclingScreenView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "economy/EconomyLinks.h"
#include "game/GameFlowLinks.h"
#include "game/RecordingTutorialsSupport.h"
#include "map/InputsHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "RecyclingTestSupport.h"
#include "recycling/UIRecyclingController.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/WenButton.h"

namespace {

using Game::Currency;
using Game::RecyclingObjectState;
using Game::RecyclingScreenView;
using GameTests::RecordingTutorials;

// Drives the recycling screen through its view, with an overlay that writes down the calls it gets
// in place of the tutorials. The first object is unlocked and loading when a test begins, and the
// currencies are set so that one whole order, from its slots to its tools, can be done by touch.
class RecyclingScreenViewTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        save = Game::GameSaveData::Instance();
        ASSERT_NE(save, nullptr);
        RecyclingScreenView::Register();
        Game::GameFlowLinks::Install({.Tutorials = overlay});
        recycling = std::make_unique<RecyclingTests::InstalledRecycling>();
        recycling->Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
        // The holdings match one order exactly: 4 paper and 6 plastic fill its slots, and 2 gems
        // pay for the skip of 120 s. A wrong or double charge therefore shows in the balances at
        // the end.
        save->SetCurrency(Currency::Paper, 4, "test");
        save->SetCurrency(Currency::Plastic, 6, "test");
        save->SetCurrency(Currency::Gems, 2, "test");
        save->SetCurrency(Currency::Saw, 0, "test");
        save->SetCurrency(Currency::Hammer, 0, "test");
    }
    void TearDown() override {
        // The recycling goes first, then two frames let the screen's scene unload, and the game
        // flow links are emptied while the frame loop still runs.
        recycling.reset();
        RunFrames(2);
        Game::GameFlowLinks::Install({});
        FrameLoopTest::TearDown();
    }
    Game::StandInRecyclingScreen& Screen() { return recycling->Screen(); }
    RecyclingScreenView& Open() {
        EXPECT_TRUE(Screen().Open());
        auto* view = Screen().View();
        // A function that returns a reference cannot use the ASSERT macros, so a missing view is
        // thrown, which the test framework reports as a failure of the test.
        if (!view) throw std::runtime_error("the recycling screen opened without its view");
        return *view;
    }
    /// Frames past the highlight's delay.
    void PastTheDelay() {
        Advance(static_cast<int>(Game::StandInRecyclingScreen::HighlightDelay * 1000) + 20);
        RunFrames(1);
    }
    static std::string Text(const Platform::ObjectRef<Platform::Text>& text) { return text ? text->GetText() : "(none)"; }
    // Asks for more than visibility: a button that is on screen but takes no touch, such as that
    // of a full slot, counts as not shown.
    static bool Shown(const Platform::ObjectRef<Wendax::UI::WenButton>& button) {
        return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
    }
    const Game::RecyclingObject& Object() const { return recycling->First(); }

    Game::GameSaveData* save = nullptr;
    std::shared_ptr<RecordingTutorials> overlay = std::make_shared<RecordingTutorials>();
    std::unique_ptr<RecyclingTests::InstalledRecycling> recycling;
};

TEST_F(RecyclingScreenViewTest, EachTutorialPartPointsAtItsElementAndItsTouchDoesTheAct) {
    auto& view = Open();
    ASSERT_EQ(view._slotButtons.size(), 2u);
    EXPECT_EQ(Text(view._slotCounts[0]), "Paper 0/4");
    EXPECT_EQ(Text(view._slotCounts[1]), "Plastic 0/6");
    EXPECT_FALSE(Shown(view._skipButton)) << "nothing processes yet";
    EXPECT_FALSE(Shown(view._toolButtons[0]));

    struct Part {
        const char* what;
        std::function<void(std::function<void(bool)>)> show;
        std::function<Wendax::UI::WenButton*()> element;
        RecyclingObjectState after;
    };
    // The parts follow one recycling order through its life: the first load leaves it loading, the
    // second starts the processing, the skip makes it ready, the first claim keeps it ready and
    // the second starts the next order. Each part after the first depends on the state the one
    // before it leaves, so they cannot be reordered.
    const Part parts[] = {
        {"the first slot", [&](auto done) { recycling->Link().ShowLoadResourceTutorial(0, 0, done); }, [&] { return view._slotButtons[0].Get(); },
         RecyclingObjectState::Loading},
        {"the second slot", [&](auto done) { recycling->Link().ShowLoadResourceTutorial(0, 1, done); }, [&] { return view._slotButtons[1].Get(); },
         RecyclingObjectState::Processing},
        {"the skip", [&](auto done) { recycling->Link().ShowProcessingSkipTutorial({}, done); }, [&] { return view._skipButton.Get(); },
         RecyclingObjectState::ReadyToClaim},
        {"the first tool", [&](auto done) { recycling->Link().ShowClaimToolTutorial(0, 0, done); }, [&] { return view._toolButtons[0].Get(); },
         RecyclingObjectState::ReadyToClaim},
        {"the second tool", [&](auto done) { recycling->Link().ShowClaimToolTutorial(0, 1, done); }, [&] { return view._toolButtons[1].Get(); },
         RecyclingObjectState::Loading},
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.what);
        // Empties the overlay's record, so that the next Take holds this part's calls alone.
        overlay->Take();
        std::vector<bool> reports;
        part.show([&](bool done) { reports.push_back(done); });
        auto* element = part.element();
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->GetGameObject().ActiveInHierarchy()) << "the element shows";
        const auto name = element->GetGameObject().Name();
        EXPECT_EQ(overlay->Take(), std::vector<std::string>{"hand " + name + " -30 after 100"});
        // Plays the part of a tutorial that shuts the UI off. The screen has to open the input
        // again with the shade, or the highlighted button could not be touched, and shut it once
        // the touch is done.
        Game::InputsHelper::SetInputsEnabled(Game::InputType::UI, false);
        PastTheDelay();
        EXPECT_EQ(overlay->Take(), std::vector<std::string>{"shade " + name}) << "the shade after the delay";
        EXPECT_TRUE(Game::InputsHelper::IsInputEnabled(Game::InputType::UI)) << "the element takes its touch";
        EXPECT_TRUE(reports.empty());
        ASSERT_TRUE(element->Press());
        EXPECT_EQ(reports, std::vector<bool>{true});
        EXPECT_EQ(overlay->Take(), std::vector<std::string>{"hide all"});
        EXPECT_FALSE(Game::InputsHelper::IsInputEnabled(Game::InputType::UI));
        EXPECT_EQ(Object().State, part.after);
    }
    EXPECT_EQ(save->GetCurrency(Currency::Paper), 0);
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 0) << "the skip's price";
    EXPECT_EQ(save->GetCurrency(Currency::Saw), 1);
    EXPECT_EQ(save->GetCurrency(Currency::Hammer), 1);
    EXPECT_EQ(recycling->_data.CompletedOrders, 1);
}

TEST_F(RecyclingScreenViewTest, AFullSlotAndAClaimedToolTakeNoTouchAndTheCloseButtonEndsAPendingPart) {
    auto& view = Open();
    ASSERT_TRUE(view._slotButtons[0]->Press());
    EXPECT_EQ(Text(view._slotCounts[0]), "Paper 4/4");
    EXPECT_FALSE(view._slotButtons[0]->IsInteractable()) << "a full slot";
    EXPECT_FALSE(view._slotButtons[0]->Press());
    ASSERT_TRUE(view._slotButtons[1]->Press());
    ASSERT_TRUE(view._skipButton->Press());
    EXPECT_FALSE(Shown(view._slotButtons[0])) << "the order's slots go once it processes";
    ASSERT_TRUE(view._toolButtons[0]->Press());
    EXPECT_EQ(Text(view._toolNames[0]), "Saw 1 claimed");
    EXPECT_FALSE(view._toolButtons[0]->Press()) << "a claimed tool";
    EXPECT_EQ(save->GetCurrency(Currency::Saw), 1);

    std::vector<bool> reports;
    recycling->Link().ShowClaimToolTutorial(0, 1, [&](bool done) { reports.push_back(done); });
    overlay->Take();
    ASSERT_TRUE(view._closeButton->Press());
    // The close settles the pending part with false, so the flow that asked for it is not left
    // waiting.
    EXPECT_EQ(reports, std::vector<bool>{false}) << "closed before the tool was claimed";
    EXPECT_EQ(overlay->Take(), std::vector<std::string>{"hide all"});
    EXPECT_FALSE(Screen().IsOpen());
    EXPECT_EQ(Screen().View(), nullptr);
    // View() is null at once, but the scene takes frames to unload, so the search waits for them.
    RunFrames(2);
    EXPECT_EQ(Platform::SceneManager::FindFirstObjectByType<RecyclingScreenView>(), nullptr) << "its scene is unloaded";
    // The close came before the highlight's delay was over, so a timer left behind would put up
    // its shade now.
    PastTheDelay();
    EXPECT_TRUE(overlay->Take().empty()) << "no shade after the close";

    // Opened again, the view shows the tool still to claim.
    auto& again = Open();
    // The new view is filled from the record, which still holds the first tool as claimed; the
    // earlier view went with its scene, so its reference must not be used from here on.
    EXPECT_FALSE(Shown(again._toolButtons[0]));
    EXPECT_TRUE(Shown(again._toolButtons[1]));
    ASSERT_TRUE(again._touchBlocker->Press());
    EXPECT_FALSE(Screen().IsOpen()) << "a touch outside the window closes it too";
}

/// The HUD's recycling button as the HUD builds it, over the fixture's recycling as the economy
/// hands it out.
class RecyclingButtonTest : public RecyclingScreenViewTest {
protected:
    // The base must be set up first, since the button's control is built over a recycling that is
    // already installed and unlocked. The one frame lets the control catch up before the button is
    // looked for.
    void SetUp() override {
        RecyclingScreenViewTest::SetUp();
        auto& hud = Platform::GameObject::Create("HUD");
        control = &Game::UIRecyclingController::Build(hud);
        control->SetRecyclingButtonVisible(true, false);
        RunFrames(1);
        button = control->ButtonObject() ? control->ButtonObject()->GetComponent<Wendax::UI::WenButton>() : nullptr;
        ASSERT_NE(button, nullptr);
    }
    Game::UIRecyclingController* control = nullptr;
    Wendax::UI::WenButton* button = nullptr;
};

TEST_F(RecyclingButtonTest, TheButtonsTouchOpensTheScreenWithItsView) {
    ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << "recycling is unlocked";
    ASSERT_TRUE(button->Press());
    EXPECT_TRUE(Screen().IsOpen());
    ASSERT_NE(Screen().View(), nullptr);
    EXPECT_EQ(Text(Screen().View()->_slotCounts[0]), "Paper 0/4");
    EXPECT_TRUE(overlay->Take().empty()) << "no lesson was pending";
}

TEST_F(RecyclingButtonTest, TheOpenLessonPointsAtTheButtonAndItsTouchEndsIt) {
    int opened = 0;
    // Two calls are needed: the link takes the callback that ends the lesson, and the control puts
    // the hand on the HUD's button.
    recycling->Link().ShowOpenRecyclingScreenTutorial([&] { ++opened; });
    control->ShowOpenRecyclingScreenTutorial();
    EXPECT_EQ(overlay->Take(), std::vector<std::string>{"hand RecyclingButton 0 after 100"});
    Game::InputsHelper::SetInputsEnabled(Game::InputType::UI, false);
    PastTheDelay();
    EXPECT_EQ(overlay->Take(), std::vector<std::string>{"shade RecyclingButton"});
    EXPECT_TRUE(Game::InputsHelper::IsInputEnabled(Game::InputType::UI)) << "the button takes its touch";
    EXPECT_EQ(opened, 0);

    ASSERT_TRUE(button->Press());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_EQ(overlay->Take(), std::vector<std::string>{"hide all"});
    EXPECT_FALSE(Game::InputsHelper::IsInputEnabled(Game::InputType::UI));

    // A later touch, with the lesson over, leaves the overlay alone.
    Screen().Close();
    overlay->Take();
    ASSERT_TRUE(button->Press());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(overlay->Take().empty());
}

TEST_F(RecyclingButtonTest, ALockedRecyclingKeepsTheButtonHiddenUntilItsUnlock) {
    // A second recycling with nothing unlocked takes the place of the fixture's while it lives;
    // being local, it is gone before teardown releases the first.
    auto locked = std::make_unique<RecyclingTests::InstalledRecycling>();
    RunFrames(1);
    // Half a second in steps of 50 ms gives the button's animation the frames it needs to run out
    // before the button is checked.
    for (int i = 0; i < 10; ++i) Advance(50);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf()) << "locked";
    locked->Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    RunFrames(1);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf()) << "shown once unlocked";
    for (int i = 0; i < 10; ++i) Advance(50);
    EXPECT_EQ(Platform::Vector3(1, 1, 1), button->GetTransform().LocalScale()) << "grown in";
    // No frame runs between this call and the check after it, so the button has to go at once and
    // not at the end of an animation.
    control->SetRecyclingButtonVisible(false, false);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf()) << "the HUD hides it";
}

}  // namespace
