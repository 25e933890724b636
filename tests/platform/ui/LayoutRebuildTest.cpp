// The end-of-frame layout rebuild: marks gathered during the frame, each root laid out once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutPasses.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

/// Logs its passes by name into a log the test owns (it outlives the component).
class RecordingController : public Component, public ILayoutController {
public:
    RecordingController() = default;
    RecordingController(const RecordingController&) = default;
    void SetLayoutHorizontal() override {
        log->push_back(GetGameObject().Name() + ".H");
        if (markAgain) {
            markAgain = false;
            LayoutRebuilder::MarkLayoutForRebuild(*GetComponent<RectTransform>());
        }
    }
    void SetLayoutVertical() override { log->push_back(GetGameObject().Name() + ".V"); }
    std::vector<std::string>* log = nullptr;
    bool markAgain = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RecordingController>(*this); }
};

/// Marks its rect in LateUpdate, as a component that changed something there would.
class LateMarker : public Component {
public:
    LateMarker() = default;
    LateMarker(const LateMarker&) = default;
    bool mark = false;

protected:
    void LateUpdate() override {
        if (std::exchange(mark, false)) LayoutRebuilder::MarkLayoutForRebuild(*GetComponent<RectTransform>());
    }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LateMarker>(*this); }
};

class LayoutRebuild : public TestSupport::FrameLoopTest {
protected:
    RecordingController& Recorded(GameObject& object) {
        if (!object.GetComponent<RectTransform>()) object.AddComponent<RectTransform>();
        auto& controller = object.AddComponent<RecordingController>();
        controller.log = &log;
        return controller;
    }
    std::vector<std::string> log;
};

TEST_F(LayoutRebuild, MarksOfAFrameRebuildEachRootOnceAtItsEnd) {
    // outer (a layout group) > inner (recorded) > leaf (recorded); a loose root beside them.
    auto& outer = GameObject::Create("outer");
    outer.AddComponent<RectTransform>();
    outer.AddComponent<VerticalLayoutGroup>();
    RunFrames(1);  // the group's own mark on enabling
    auto& inner = outer.CreateChild("inner");
    Recorded(inner);
    auto& leaf = inner.CreateChild("leaf");
    Recorded(leaf);
    auto& loose = GameObject::Create("loose");
    Recorded(loose);

    // The leaf's parent has no layout group: the leaf is its own root, and lies inside inner's.
    LayoutRebuilder::MarkLayoutForRebuild(*leaf.GetComponent<RectTransform>());
    LayoutRebuilder::MarkLayoutForRebuild(*inner.GetComponent<RectTransform>());  // climbs to outer
    LayoutRebuilder::MarkLayoutForRebuild(*inner.GetComponent<RectTransform>());
    LayoutRebuilder::MarkLayoutForRebuild(*outer.GetComponent<RectTransform>());
    LayoutRebuilder::MarkLayoutForRebuild(*loose.GetComponent<RectTransform>());
    EXPECT_EQ(LayoutRebuilder::PendingRebuilds(), 3u);
    EXPECT_TRUE(log.empty());  // nothing before the frame ends

    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner.H", "leaf.H", "inner.V", "leaf.V", "loose.H", "loose.V"}));
    EXPECT_EQ(LayoutRebuilder::PendingRebuilds(), 0u);
    log.clear();
    RunFrames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(LayoutRebuild, LateMarksAreBuiltTheSameFrameAndMarksDuringTheBuildTheNext) {
    auto& panel = GameObject::Create("panel");
    auto& controller = Recorded(panel);
    auto& marker = panel.AddComponent<LateMarker>();
    RunFrames(1);
    marker.mark = true;
    controller.markAgain = true;
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"panel.H", "panel.V"}));
    EXPECT_EQ(LayoutRebuilder::PendingRebuilds(), 1u);
    RunFrames(1);
    EXPECT_EQ(log.size(), 4u);

    // A root destroyed after its mark is left out.
    log.clear();
    LayoutRebuilder::MarkLayoutForRebuild(*panel.GetComponent<RectTransform>());
    Object::Destroy(&panel);
    RunFrames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(LayoutRebuild, GroupsAndElementsLayOutAgainWhenTheyComeOrGo) {
    auto& row = GameObject::Create("row");
    row.AddComponent<RectTransform>().SetSizeDelta({300, 100});
    std::vector<RectTransform*> cells;
    for (const char* name : {"a", "b"}) {
        auto& cell = row.CreateChild(name).AddComponent<RectTransform>();
        cell.SetSizeDelta({100, 100});
        cells.push_back(&cell);
    }
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.ChildForceExpandWidth = false;
    EXPECT_EQ(cells[1]->AnchoredPosition().x, 0);  // not laid out at once
    RunFrames(1);
    EXPECT_FLOAT_EQ(cells[1]->AnchoredPosition().x - cells[0]->AnchoredPosition().x, 100);

    // An element that now asks to be left out: its coming marks the row, which closes the gap.
    auto& element = cells[0]->GetGameObject().AddComponent<LayoutElement>();
    element.IgnoreLayout = true;
    RunFrames(1);
    EXPECT_FLOAT_EQ(cells[1]->AnchoredPosition().x, 50);  // first in the row: half its width in
}

}  // namespace

namespace {

TEST_F(LayoutRebuild, FittersAndGroupsSizeToTheirTextsAndFollowAChangedText) {
    auto& root = GameObject::Create("Root");
    root.AddComponent<RectTransform>().SetSizeDelta({1000, 1000});
    // A text sized to itself.
    auto& label = root.CreateChild("Label");
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.SetSizeDelta({10, 10});
    auto& text = label.AddComponent<Text>();
    text.SetResizeTextForBestFit(false);
    text.SetFontSize(40);
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text.SetText("Claim");
    auto& fitter = label.AddComponent<ContentSizeFitter>();
    fitter.HorizontalFit = fitter.VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RunFrames(1);
    const float claim = labelRect.GetRect().width;
    EXPECT_NEAR(claim, text.PreferredWidth(), 0.01f);
    EXPECT_GT(claim, 60.0f);
    EXPECT_NEAR(labelRect.GetRect().height, text.PreferredHeight(), 0.01f);
    text.SetText("Claim your reward");
    RunFrames(1);
    EXPECT_GT(labelRect.GetRect().width, 2 * claim) << "the changed text is measured again";

    // A row that sizes its children lays their texts side by side at their widths.
    auto& row = root.CreateChild("Row");
    row.AddComponent<RectTransform>().SetSizeDelta({1000, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.ChildControlWidth = true;
    group.ChildForceExpandWidth = false;
    group.Spacing = 10;
    std::vector<RectTransform*> cells;
    for (const char* word : {"Sound", "Music", "Vibration"}) {
        auto& cell = row.CreateChild(word);
        cells.push_back(&cell.AddComponent<RectTransform>());
        auto& cellText = cell.AddComponent<Text>();
        cellText.SetResizeTextForBestFit(false);
        cellText.SetFontSize(30);
        cellText.SetText(word);
    }
    RunFrames(1);
    for (auto* cell : cells) EXPECT_NEAR(cell->GetRect().width, cell->GetComponent<Text>()->PreferredWidth(), 0.01f);
    EXPECT_GT(cells[2]->GetRect().width, cells[0]->GetRect().width) << "the longer word is wider";
    EXPECT_NEAR(LayoutUtility::GetPreferredSize(*row.GetComponent<RectTransform>(), 0),
                cells[0]->GetRect().width + cells[1]->GetRect().width + cells[2]->GetRect().width + 20, 0.1f);
}

}  // namespace

namespace {

/// Reports a fixed size, and logs its passes by name.
class ReportingRecorder final : public ReportingLayoutGroup {
public:
    ReportingRecorder() = default;
    ReportingRecorder(const ReportingRecorder& other) : ReportingLayoutGroup(other) {}
    void CalculateLayoutInputHorizontal() override {
        ReportingLayoutGroup::CalculateLayoutInputHorizontal();
        log->push_back(GetGameObject().Name() + ".inH");
        SetLayoutInputForAxis(10, 40 + static_cast<float>(CollectedChildren().size()), 3, 0);
    }
    void CalculateLayoutInputVertical() override {
        log->push_back(GetGameObject().Name() + ".inV");
        SetLayoutInputForAxis(5, 30, 0, 1);
    }
    void SetLayoutHorizontal() override { log->push_back(GetGameObject().Name() + ".H"); }
    void SetLayoutVertical() override { log->push_back(GetGameObject().Name() + ".V"); }
    std::vector<std::string>* log = nullptr;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ReportingRecorder>(*this); }
};

TEST_F(LayoutRebuild, ReportingGroupsGiveTheirSizesChildrenFirstAndTheLayoutAroundReadsThem) {
    auto& column = GameObject::Create("column");
    column.AddComponent<RectTransform>().SetSizeDelta({300, 300});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.ChildControlHeight = true;
    group.ChildForceExpandHeight = false;
    auto& outer = column.CreateChild("outer");
    auto& outerRect = outer.AddComponent<RectTransform>();
    outer.AddComponent<ReportingRecorder>().log = &log;
    auto& inner = outer.CreateChild("inner");
    inner.AddComponent<RectTransform>();
    inner.AddComponent<ReportingRecorder>().log = &log;

    LayoutRebuilder::ForceRebuildLayoutImmediate(*column.GetComponent<RectTransform>());
    EXPECT_EQ(log, (std::vector<std::string>{"inner.inH", "outer.inH", "outer.H", "inner.H", "inner.inV", "outer.inV", "outer.V",
                                             "inner.V"}));
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(outerRect, 0), 41) << "one child collected";
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(outerRect, 1), 5);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(outerRect, 0), 3);
    for (int axis : {0, 1}) {
        const auto sizes = LayoutUtility::GetLayoutSizes(outerRect, axis);
        EXPECT_FLOAT_EQ(sizes.min, LayoutUtility::GetMinSize(outerRect, axis));
        EXPECT_FLOAT_EQ(sizes.preferred, LayoutUtility::GetPreferredSize(outerRect, axis));
        EXPECT_FLOAT_EQ(sizes.flexible, LayoutUtility::GetFlexibleSize(outerRect, axis));
    }
    EXPECT_FLOAT_EQ(outerRect.SizeDelta().y, 30) << "the column gives it its preferred height";
}

// A row with less room than its children prefer shrinks each of them by the same share of what
// it prefers above its minimum, down to the minimums; with room to spare they keep their
// preferred sizes. A row or column inside another is sized by what it holds, not by the size it
// was last given, and reports its children's minimums.
TEST_F(LayoutRebuild, LinesShrinkTowardsTheirMinimumsAndNestedLinesTakeTheSizeOfWhatTheyHold) {
    struct Case {
        float width, first, second;
    };
    // Children: min 100 / preferred 300 and min 50 / preferred 50; spacing 10.
    for (const Case& c : {Case{370, 300, 50}, Case{260, 200, 50}, Case{160, 100, 50}, Case{100, 100, 50}}) {
        SCOPED_TRACE(c.width);
        auto& row = GameObject::Create("row");
        row.AddComponent<RectTransform>().SetSizeDelta({c.width, 40});
        auto& group = row.AddComponent<HorizontalLayoutGroup>();
        group.Spacing = 10;
        group.ChildControlWidth = true;
        group.ChildForceExpandWidth = false;
        std::vector<RectTransform*> children;
        for (const float min : {100.0f, 50.0f}) {
            auto& child = row.CreateChild("child");
            children.push_back(&child.AddComponent<RectTransform>());
            auto& element = child.AddComponent<LayoutElement>();
            element.MinWidth = min;
            element.PreferredWidth = min == 100 ? 300 : 50;
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(*row.GetComponent<RectTransform>());
        EXPECT_FLOAT_EQ(children[0]->SizeDelta().x, c.first);
        EXPECT_FLOAT_EQ(children[1]->SizeDelta().x, c.second);
        EXPECT_FLOAT_EQ(children[1]->RectInRoot().x, c.first + 10) << "the second follows the first";
        EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(*row.GetComponent<RectTransform>(), 0), 160);
        Object::DestroyImmediate(&row);
    }

    auto& column = GameObject::Create("column");
    column.AddComponent<RectTransform>().SetSizeDelta({200, 500});
    auto& outer = column.AddComponent<VerticalLayoutGroup>();
    outer.ChildControlWidth = outer.ChildControlHeight = true;
    outer.ChildForceExpandHeight = false;
    auto& nested = column.CreateChild("nested");
    auto& nestedRect = nested.AddComponent<RectTransform>();
    nestedRect.SetSizeDelta({200, 10});
    auto& inner = nested.AddComponent<VerticalLayoutGroup>();
    inner.Spacing = 5;
    inner.ChildControlWidth = inner.ChildControlHeight = true;
    inner.ChildForceExpandHeight = false;
    for (int i = 0; i < 3; ++i) {
        auto& line = nested.CreateChild("line");
        line.AddComponent<RectTransform>();
        auto& element = line.AddComponent<LayoutElement>();
        element.MinHeight = 20;
        element.PreferredHeight = 40;
    }
    auto& after = column.CreateChild("after");
    auto& afterRect = after.AddComponent<RectTransform>();
    after.AddComponent<LayoutElement>().PreferredHeight = 30;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column.GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(nestedRect.SizeDelta().y, 130) << "three lines and two gaps";
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(nestedRect, 1), 70);
    EXPECT_FLOAT_EQ(afterRect.RectInRoot().y + afterRect.RectInRoot().height, 500 - 130) << "what follows stands below it";
}

// A column sized by its fitter, the fitter added after the group: the column takes its height
// before it lays its lines out, so they keep their preferred heights rather than shrinking into
// the height the column had before.
TEST_F(LayoutRebuild, AFitterSizesItsObjectBeforeTheGroupThereLaysTheChildrenOut) {
    auto& column = GameObject::Create("column");
    column.AddComponent<RectTransform>().SetSizeDelta({200, 0});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.Spacing = 10;
    group.ChildControlWidth = group.ChildControlHeight = true;
    group.ChildForceExpandHeight = false;
    column.AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> lines;
    for (const float preferred : {120.0f, 80.0f}) {
        auto& line = column.CreateChild("line");
        lines.push_back(&line.AddComponent<RectTransform>());
        line.AddComponent<LayoutElement>().PreferredHeight = preferred;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column.GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(column.GetComponent<RectTransform>()->SizeDelta().y, 210);
    EXPECT_FLOAT_EQ(lines[0]->SizeDelta().y, 120);
    EXPECT_FLOAT_EQ(lines[1]->SizeDelta().y, 80);
    Object::DestroyImmediate(&column);
}

}  // namespace
