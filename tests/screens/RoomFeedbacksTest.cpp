// The room's currency labels: the reward in bucks by level type, the label's rise and its pool.
#include "screens/RoomFeedbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"
#include "ui/screens/ScreenDocument.h"

namespace {

using Game::LevelType;
using Game::RoomFeedbacksController;

// Builds by hand the object tree the controller works on: a root for visible labels, a root for
// idle ones, and a template label whose Group child holds the canvas group and the text. The trash
// target is a separate object outside the UI.
class RoomFeedbacksTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        auto& ui = Platform::GameObject::Create("RoomUI");
        ui.AddComponent<Platform::Canvas>();
        Wendax::ScreenDocument::Rect(ui);
        auto& surface = ui.CreateChild("Surface");
        auto& shown = ui.CreateChild("Shown");
        auto& idle = ui.CreateChild("Idle");
        auto& label = idle.CreateChild("Label");
        // The template is inactive and sits under the idle root, yet IdleCount() leaves it out:
        // once two labels have returned, the count is 2 while the root has 3 children.
        label.SetActive(false);
        auto& group = label.CreateChild("Group");
        auto& feedback = label.AddComponent<Game::RoomCurrencyFeedback>();
        feedback._root = &Wendax::ScreenDocument::Rect(label);
        feedback._canvasGroup = &group.AddComponent<Platform::CanvasGroup>();
        feedback._currencyValue = &group.AddComponent<Platform::Text>();
        _controller = &ui.AddComponent<RoomFeedbacksController>();
        _controller->_surface = &Wendax::ScreenDocument::Rect(surface);
        _controller->_currencyFeedbackTemplate = &feedback;
        _controller->_feedbacksRoot = &shown;
        _controller->_cachedFeedbacksRoot = &idle;
        _target = &Platform::GameObject::Create("Trash").GetTransform();
    }
    // Cuts the base settings at their last brace, adds one more member and closes the object
    // again. The added text starts with a comma, so the base object must already have a member.
    // With x and y both 5, the trash test can expect exactly 5 bucks.
    std::string SettingsText() const override {
        const std::string base = ResultScreenTests::Settings;
        return base.substr(0, base.rfind('}')) + R"(, "_removeTrashAmount": {"x": 5, "y": 5}})";
    }

    RoomFeedbacksController* _controller = nullptr;
    Platform::Transform* _target = nullptr;
};

TEST_F(RoomFeedbacksTest, EachLevelTypeHasItsPlacementAndOthersTakeTheDefaults) {
    struct Case {
        LevelType type;
        const char* trash;
        const char* furniture;
    };
    for (const Case c : {Case{LevelType::Default, "room_remove_trash", "room_remove_old_furniture"},
                         Case{LevelType::Vip, "room_remove_trash_vip", "room_remove_old_furniture_vip"},
                         Case{LevelType::Sorting, "room_remove_trash_sorting", "room_remove_old_furniture_sorting"},
                         Case{LevelType::House, "room_remove_trash", "room_remove_old_furniture"}}) {
        SCOPED_TRACE(Game::LevelTypeInfo::Name(c.type));
        EXPECT_EQ(c.trash, RoomFeedbacksController::PlacementFor(RoomFeedbacksController::TrashPlacements, c.type));
        EXPECT_EQ(c.furniture, RoomFeedbacksController::PlacementFor(RoomFeedbacksController::OldFurniturePlacements, c.type));
    }
    // The House case asks both tables, trash and old furniture, and each lookup logs its fallback
    // once, hence 2. The other three types must add nothing.
    EXPECT_EQ(2u, _console.Count("RoomFeedbacksController: no reward placement for the level type House; the Default one is used."));
}

TEST_F(RoomFeedbacksTest, TrashGrantsItsBucksAndTheLabelRisesForOneSecond) {
    auto* save = Game::GameSaveData::Instance();
    const int before = save->GetCurrency(Game::Currency::Bucks);
    std::vector<std::string> placements;
    // The handler keeps a reference to placements, so that vector is declared before the
    // subscription and outlives it.
    auto subscription = save->CurrencyChanged.Subscribe(
        [&](std::int32_t, std::int32_t, std::int32_t, const std::string& placement) { placements.push_back(placement); });
    _controller->ShowRemoveTrashFeedback(*_target, nullptr, LevelType::Vip);
    EXPECT_EQ(before + 5, save->GetCurrency(Game::Currency::Bucks));
    EXPECT_EQ(std::vector<std::string>{"room_remove_trash_vip"}, placements);
    const double start = Elapsed();
    // The two waits bracket the one-second rise by 0.05 s on each side, so a change of the
    // duration beyond that fails one of the two checks.
    StepUntil(start + 0.95);
    EXPECT_EQ(0u, _controller->IdleCount()) << "still rising";
    StepUntil(start + 1.05);
    EXPECT_EQ(1u, _controller->IdleCount()) << "gone at 1.0 s, back in the pool";
}

TEST_F(RoomFeedbacksTest, TwoRewardsUseTwoLabelsAndAThirdReusesTheLastReturned) {
    _controller->ShowCurrencyFeedback(1, *_target, nullptr, {});
    _controller->ShowCurrencyFeedback(2, *_target, nullptr, {});
    // 1.1 s is longer than the rise, so both labels are back under the idle root before the count
    // is read.
    StepUntil(Elapsed() + 1.1);
    ASSERT_EQ(2u, _controller->IdleCount());
    auto idle = _controller->_cachedFeedbacksRoot->Children();
    ASSERT_EQ(3u, idle.size()) << "the template and the two labels";
    // A returned label is expected to become the last child, so the back of the list is the one
    // the next reward must take.
    auto* lastReturned = idle.back();
    int called = 0;
    _controller->ShowCurrencyFeedback(3, *_target, nullptr, [&] { ++called; });
    EXPECT_EQ(1u, _controller->IdleCount());
    // Reuse moves the label from the idle root to the visible one, switches it on and replaces its
    // old text, so nothing of the earlier reward stays on it.
    EXPECT_EQ(&_controller->_feedbacksRoot->GetTransform(), lastReturned->GetTransform().Parent());
    EXPECT_TRUE(lastReturned->ActiveSelf());
    EXPECT_EQ("+3", lastReturned->GetComponent<Game::RoomCurrencyFeedback>()->_currencyValue->GetText());
    StepUntil(Elapsed() + 1.1);
    // The callback runs once, by the time the rise is over. The two earlier rewards passed an
    // empty callback, which is allowed.
    EXPECT_EQ(1, called);
}

}  // namespace
