/*
 * Drives a paged scroll view by hand and checks where its content comes to rest. The fixture lays
 * a 300 wide content in a 100 wide view, so page n rests at x = -100 n. The tests snap, glide or
 * drag, let time pass through Tick or the frame loop, and read ContentPosition back. They share
 * the fixture's scroll and content, and moves goes up with each reported change of position.
 */
#include "devconsole/host/ConsoleDashboardScroll.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using Vornis::DevConsole::UI::ConsoleDashboardScroll;
using Vornis::DevConsole::UI::GridCell;

/// Three pages of 100 in a viewport of 100, `_inertia` 5 and `_speed` 2.
class ConsoleDashboardScrollTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& root = GameObject::Create("Scroll");
        auto& view = root.AddComponent<RectTransform>();
        view.SetSizeDelta({100, 100});
        scrollRect = &root.AddComponent<Platform::DraggableScrollRect>();
        auto& contentObject = GameObject::Create("Content");
        contentObject.SetParent(&root, false);
        content = &contentObject.AddComponent<RectTransform>();
        // Anchors and pivot sit on the left edge, so x = 0 shows the first page and paging onwards
        // makes x more negative.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({300, 100});
        auto& grid = contentObject.AddComponent<Platform::GridLayoutGroup>();
        scrollRect->SetContent(content);
        scrollRect->SetVertical(false);
        scroll = &root.AddComponent<ConsoleDashboardScroll>();
        // Both references are set before UpdateCellSize, which works from them; moves is
        // subscribed last, so set-up is not counted.
        scroll->_scrollRect = scrollRect;
        scroll->_grid = &grid;
        scroll->UpdateCellSize();
        scroll->ContentPositionChanged().SubscribeForever([this] { ++moves; });
    }

    /// A finger event at a screen point (the scroll view lies at the world origin).
    static Platform::PointerEventData At(float x, Vector2 delta = {}) {
        Platform::PointerEventData data;
        data.Position = {x, 0};
        data.Delta = delta;
        return data;
    }

    Platform::DraggableScrollRect* scrollRect = nullptr;
    RectTransform* content = nullptr;
    ConsoleDashboardScroll* scroll = nullptr;
    int moves = 0;
};

TEST_F(ConsoleDashboardScrollTest, PagesFillTheViewportAndCellsRoundHalvesToEven) {
    EXPECT_EQ(Vector2(100, 100), scroll->CellSize());
    EXPECT_EQ((GridCell{3, 1}), scroll->GridDimensions());
    // -149 is 1.49 pages and gives 1, while the ties 1.5, 2.5 and 3.5 go to the even 2, 2 and 4.
    // Page 4 lies past the three pages, so this index is not clamped.
    const std::pair<float, int> cases[] = {{0, 0}, {-149, 1}, {-150, 2}, {-250, 2}, {-350, 4}};
    for (auto [x, page] : cases) EXPECT_EQ(page, scroll->GetCellIndex({x, 0}).x) << x;
    EXPECT_EQ(Vector2(-200, 0), scroll->GetNearestContentPosition({-170, 0}));
}

TEST_F(ConsoleDashboardScrollTest, SnapsPastEitherEndBumpThreeTimesAsFast) {
    EXPECT_EQ((GridCell{0, 0}), scroll->SnapToCell({-1, 0}, true));
    // The first frame's progress tells the glide's speed: 6 units per second.
    scroll->Tick(0.05f);
    // 0.05 s at 6 a second is a progress of 0.3, and 1 - 2^-3 = 0.875 of the 50 gives 43.75.
    EXPECT_NEAR(50 * (1 - std::exp2(-10 * 0.3f)), scroll->ContentPosition().x, 1e-3);
    scroll->Tick(1);
    EXPECT_FLOAT_EQ(50, scroll->ContentPosition().x);

    EXPECT_EQ((GridCell{2, 0}), scroll->SnapToCell({5, 0}, false));
    // Page 5 is clamped to 2 in the result, but the content goes half a page beyond it: -200 - 50
    // = -250.
    EXPECT_FLOAT_EQ(-250, scroll->ContentPosition().x);
    EXPECT_FALSE(scroll->IsGliding());
}

TEST_F(ConsoleDashboardScrollTest, AGlideEasesOutOverHalfASecondOfUnscaledTime) {
    Loop().SetTimeScale(0);
    scroll->SnapToCell({1, 0}, true);
    Advance(250);
    // At speed 2, 250 ms is a progress of 0.5, and 1 - 2^-5 = 0.96875 of the 100 is covered.
    EXPECT_NEAR(-96.875f, scroll->ContentPosition().x, 1e-3);
    EXPECT_TRUE(scroll->IsGliding());
    Advance(250);
    EXPECT_FLOAT_EQ(-100, scroll->ContentPosition().x);
    EXPECT_FALSE(scroll->IsGliding());
    const int reported = moves;
    Advance(100);
    EXPECT_EQ(reported, moves) << "no report without movement";
    EXPECT_GE(reported, 2);
}

TEST_F(ConsoleDashboardScrollTest, AReleaseThrowsByTheLastStepTimesTheInertiaToTheNearestPage) {
    struct Case {
        const char* name;
        float at, step, expected;
    };
    const Case cases[] = {
        {"onwards to the last page", -120, -10, -200},
        {"never past the last page", -180, -30, -200},
        {"never before the first page", -20, 30, 0},
        {"back to the nearer page", -120, 2, -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->SetContentPosition({c.at, 0});
        auto begin = At(0);
        scroll->OnBeginDrag(begin);
        auto drag = At(-40);
        scroll->OnDrag(drag);
        // With an inertia of 5, a last step of -10 throws by -50, half a page.
        auto end = At(-40 + c.step, {c.step, 0});
        scroll->OnEndDrag(end);
        scroll->Tick(1);
        EXPECT_FLOAT_EQ(c.expected, scroll->ContentPosition().x);
    }
}

TEST_F(ConsoleDashboardScrollTest, ADegenerateGridSnapsNowhere) {
    // A zero width gives no page to count or divide by, so the grid becomes 0 by 0, {-1, -1}
    // stands for no page and the content stays put.
    scroll->_grid.Get()->CellSize = {0, 100};
    scroll->UpdateGridDimensions();
    EXPECT_EQ((GridCell{0, 0}), scroll->GridDimensions());
    EXPECT_EQ((GridCell{-1, -1}), scroll->SnapToCell({1, 0}, false));
    EXPECT_EQ((GridCell{-1, -1}), scroll->GetCellIndex({-100, 0}));
    EXPECT_FLOAT_EQ(0, scroll->ContentPosition().x);
}

}  // namespace
