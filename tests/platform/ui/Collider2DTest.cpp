/*
 * Checks when two box colliders report that they enter or leave each other, and where their boxes
 * lie. The fixture puts a trigger viewport and a cell with a body under one root, and a recorder
 * on each side writes down what it hears. Tests move the cell by scrolling its parent, then let a
 * frame run or call SyncTriggers directly, since contacts are compared at that point and not at
 * the moment of the move. What a recorder hears adds up until it is cleared, so the order of
 * moving away, syncing and clearing matters between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

/// Writes "enter <other>" and "exit <other>" for every report it hears.
class Recorder final : public Component, public ITriggerHandler2D {
public:
    Recorder() = default;
    // The default copy takes the lines along, so a clone starts with what its source had heard so
    // far.
    Recorder(const Recorder&) = default;
    void OnTriggerEnter2D(BoxCollider2D& other) override { heard.push_back("enter " + other.GetGameObject().Name()); }
    void OnTriggerExit2D(BoxCollider2D& other) override { heard.push_back("exit " + other.GetGameObject().Name()); }
    std::vector<std::string> heard;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Recorder>(*this); }
};

/// A viewport (a trigger tagged "Viewport", 400 x 400 about the origin) and one cell (a body of
/// 100 x 100) under a content rectangle that scrolls along y.
class Triggers2D : public TestSupport::FrameLoopTest {
protected:
    // The viewport and the content are siblings, so scrolling moves the cell but leaves the
    // viewport in place. The trigger is on the viewport and the body on the cell, which is the
    // pairing that gets reported.
    void SetUp() override {
        root = &GameObject::Create("Root");
        Rect(*root).SetSizeDelta({1000, 1000});
        viewport = &root->CreateChild("Viewport");
        viewport->SetTag("Viewport");
        Rect(*viewport).SetSizeDelta({400, 400});
        viewportBox = &viewport->AddComponent<BoxCollider2D>();
        viewportBox->SetIsTrigger(true);
        viewportHeard = &viewport->AddComponent<Recorder>();
        content = &root->CreateChild("Content");
        Rect(*content).SetSizeDelta({400, 2000});
        cell = &content->CreateChild("Cell");
        Rect(*cell).SetSizeDelta({100, 100});
        cell->AddComponent<Rigidbody2D>();
        cellBox = &cell->AddComponent<BoxCollider2D>();
        cellHeard = &cell->AddComponent<Recorder>();
    }

    // Returns the object's rectangle, adding one on first use, so the setup and later calls can
    // share it without adding a second.
    static RectTransform& Rect(GameObject& object) {
        auto* rect = object.GetComponent<RectTransform>();
        return rect ? *rect : object.AddComponent<RectTransform>();
    }
    // Moves the content and, with it, the cell; the cell's own position under the content stays
    // the same.
    void Scroll(float y) { Rect(*content).SetAnchoredPosition({0, y}); }

    GameObject *root = nullptr, *viewport = nullptr, *content = nullptr, *cell = nullptr;
    BoxCollider2D *viewportBox = nullptr, *cellBox = nullptr;
    Recorder *viewportHeard = nullptr, *cellHeard = nullptr;
};

TEST_F(Triggers2D, ACellScrolledThroughTheViewportEntersAndLeavesItOnceEach) {
    // The root spans 0..1000, the viewport 300..700; the cell sits 500 + the scroll.
    Scroll(600);  // the cell's box spans y 1050..1150
    RunFrames(2);
    EXPECT_TRUE(cellHeard->heard.empty());
    // The cell's centre goes to 500 + 240 = 740, so its lower 10 units, 690..700, lie inside the
    // viewport.
    Scroll(240);  // 690..790: overlaps
    RunFrames(1);
    EXPECT_EQ(cellHeard->heard, std::vector<std::string>{"enter Viewport"});
    EXPECT_EQ(viewportHeard->heard, std::vector<std::string>{"enter Cell"}) << "both sides hear it";
    EXPECT_TRUE(Physics2D::InContact(*cellBox, *viewportBox));
    // The boxes span 550..650, 450..550 and 350..450 in turn, each wholly within 300..700, so the
    // contact lasts and no new line appears.
    for (float y : {100.0f, 0.0f, -100.0f}) {
        Scroll(y);
        RunFrames(1);
    }
    EXPECT_EQ(cellHeard->heard.size(), 1u) << "moving inside reports nothing";
    // Boxes that share an edge but no area are not in contact: the cell's top and the viewport's
    // bottom are both at 300, and that counts as having left.
    Scroll(-250);  // 200..300: touches the viewport's lower edge only
    RunFrames(1);
    EXPECT_EQ(cellHeard->heard, (std::vector<std::string>{"enter Viewport", "exit Viewport"}));
    EXPECT_EQ(Physics2D::ContactCount(), 0u);
    // Further frames apart must not repeat the exit.
    RunFrames(3);
    EXPECT_EQ(cellHeard->heard.size(), 2u);
    EXPECT_TRUE(viewport->CompareTag("Viewport"));
}

TEST_F(Triggers2D, ABoxSwitchedOffOrDeactivatedWhileInsideIsReportedAsLeaving) {
    struct Case {
        const char* name;
        void (*off)(GameObject& cell, BoxCollider2D& box);
        void (*on)(GameObject& cell, BoxCollider2D& box);
    } cases[] = {
        {"disabled", [](GameObject&, BoxCollider2D& box) { box.SetEnabled(false); }, [](GameObject&, BoxCollider2D& box) { box.SetEnabled(true); }},
        {"deactivated", [](GameObject& cell, BoxCollider2D&) { cell.SetActive(false); }, [](GameObject& cell, BoxCollider2D&) { cell.SetActive(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the exit caused by the move away at the end of the previous round, so each case
        // starts from an empty list.
        viewportHeard->heard.clear();
        Scroll(0);
        RunFrames(1);
        // Stops the test here if the first contact is absent, since the longer lists below all
        // begin with it.
        ASSERT_EQ(viewportHeard->heard, std::vector<std::string>{"enter Cell"});
        c.off(*cell, *cellBox);
        // The cell has not moved, so the exit comes from the switch alone, found at the next
        // frame.
        RunFrames(1);
        EXPECT_EQ(viewportHeard->heard, (std::vector<std::string>{"enter Cell", "exit Cell"}));
        c.on(*cell, *cellBox);
        RunFrames(1);
        EXPECT_EQ(viewportHeard->heard, (std::vector<std::string>{"enter Cell", "exit Cell", "enter Cell"})) << "switched on inside: enters again";
        Scroll(5000);
        RunFrames(1);
    }
}

TEST_F(Triggers2D, OnlyPairsWithATriggerAndOneBodyOutsideTheOtherAreReported) {
    struct Case {
        const char* name;
        bool viewportTrigger, cellBody, viewportInCell;
        std::size_t contacts;
    } cases[] = {
        {"trigger and body", true, true, false, 1},
        {"no trigger", false, true, false, 0},
        {"no body", true, false, false, 0},
        {"one body holds both", true, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        viewportBox->SetIsTrigger(c.viewportTrigger);
        // Removed at once rather than at the end of a frame, because the sync a few lines on must
        // already find the cell without a body.
        if (!c.cellBody) Object::DestroyImmediate(cell->GetComponent<Rigidbody2D>());
        // With the viewport under the cell, the cell's body is above both boxes. They then belong
        // to one body and do not report each other.
        if (c.viewportInCell) viewport->SetParent(cell, false);
        Scroll(0);
        Physics2D::SyncTriggers();
        EXPECT_EQ(Physics2D::ContactCount(), c.contacts);
        // The recorder on the cell hears one enter for each contact, so the same number fits both
        // checks.
        EXPECT_EQ(cellHeard->heard.size(), c.contacts);
        // Back to the start for the next case.
        Scroll(5000);
        // Syncing while the cell is far away ends the contact and writes its exit. The clear has
        // to follow, or that line would count towards the next case.
        Physics2D::SyncTriggers();
        cellHeard->heard.clear();
        viewportBox->SetIsTrigger(true);
        // Put back only where the case took it away, so the cell keeps a single body.
        if (!cell->GetComponent<Rigidbody2D>()) cell->AddComponent<Rigidbody2D>();
        if (c.viewportInCell) viewport->SetParent(root, false);
    }
}

TEST_F(Triggers2D, AnExplicitSizeAndOffsetPlaceTheBoxAboutTheRectanglesCentre) {
    cellBox->SetSize({20, 20});
    cellBox->SetOffset({0, 100});
    Scroll(100);
    // The root spans 0..1000: the cell's centre is at (500, 600), the box's at (500, 700).
    const auto box = cellBox->BoxRect();
    // The explicit 20 x 20 replaces the cell's 100 x 100, so the corner lies 10 below and left of
    // the box's centre: 500 - 10 and 700 - 10.
    EXPECT_FLOAT_EQ(box.x, 490.0f);
    EXPECT_FLOAT_EQ(box.y, 690.0f);
    EXPECT_FLOAT_EQ(box.width, 20.0f);
    EXPECT_FLOAT_EQ(box.height, 20.0f);
    Physics2D::SyncTriggers();
    EXPECT_EQ(Physics2D::ContactCount(), 1u) << "690..710 reaches into the viewport's top (700)";
    cellBox->SetOffset({0, 111});
    Physics2D::SyncTriggers();
    EXPECT_EQ(Physics2D::ContactCount(), 0u) << "701..721 is above it";
}

TEST_F(Triggers2D, BoxesUnderAnotherLayoutRootOrWithoutARectangleMeetOnlyTheirLikes) {
    Scroll(0);
    auto& other = GameObject::Create("OtherRoot");
    Rect(other).SetSizeDelta({1000, 1000});
    auto& stranger = other.CreateChild("Stranger");
    // The same size and place under its own root as the viewport has, so its numbers overlap the
    // cell's; the differing root is what keeps them apart.
    Rect(stranger).SetSizeDelta({400, 400});
    stranger.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    Physics2D::SyncTriggers();
    EXPECT_EQ(cellHeard->heard, std::vector<std::string>{"enter Viewport"}) << "the same numbers under another root do not meet";

    // Two boxes on plain objects: about their positions, scaled with them.
    auto& body = GameObject::Create("Body");
    body.AddComponent<Rigidbody2D>();
    auto& bodyBox = body.AddComponent<BoxCollider2D>();
    // Spans -1..1 about the origin. The zone, 2 wide at x = 5, spans 4..6, so there is a gap of 3
    // between them.
    bodyBox.SetSize({2, 2});
    auto& zone = GameObject::Create("Zone");
    zone.GetTransform().SetPosition({5, 0, 0});
    zone.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    zone.GetComponent<BoxCollider2D>()->SetSize({2, 2});
    auto& zoneHeard = zone.AddComponent<Recorder>();
    Physics2D::SyncTriggers();
    EXPECT_TRUE(zoneHeard.heard.empty());
    // The scale stretches the box about its position: 2 * 8 = 16 wide, from -3 to 13, which now
    // covers the body.
    zone.GetTransform().SetLocalScale({8, 1, 1});
    EXPECT_FLOAT_EQ(zone.GetComponent<BoxCollider2D>()->BoxRect().width, 16.0f);
    Physics2D::SyncTriggers();
    EXPECT_EQ(zoneHeard.heard, std::vector<std::string>{"enter Body"});
}

}  // namespace
