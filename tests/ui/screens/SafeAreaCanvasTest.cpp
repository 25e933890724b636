/*
 * Checks how a rectangle's anchors are fitted to the display's safe area, and when. The helper
 * builds a canvas with a fitted child, and each test sets the safe area beforehand, because by
 * default the fit happens as the child is activated.
 */
#include "ui/screens/SafeAreaCanvas.h"

#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Wendax;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector4;

class SafeAreaCanvasTest : public TestSupport::FrameLoopTest {
protected:
    /// A display-sized canvas with a safe-area rectangle under it, fitted as configured.
    Platform::RectTransform& Fit(Vector4 negate, bool callInStart = false) {
        auto& root = Platform::GameObject::Create("Canvas");
        auto& canvas = root.AddComponent<Platform::Canvas>();
        auto& area = root.CreateChild("SafeArea");
        // The fitter must have its canvas and values before it wakes, so the object is activated
        // only after the setters.
        area.SetActive(false);
        auto& rect = area.AddComponent<Platform::RectTransform>();
        auto& fitter = area.AddComponent<SafeAreaCanvas>();
        fitter.SetCanvas(&canvas);
        fitter.SetNegateSafeZoneBy(negate);
        fitter.SetCallInStart(callInStart);
        area.SetActive(true);
        return rect;
    }
};

TEST_F(SafeAreaCanvasTest, TheRectangleSpansTheSafeAreaPushedOutButNeverPastTheDisplay) {
    struct Case {
        const char* name;
        std::optional<Rect> safeArea;
        Vector4 negate;
        Vector2 min;
        Vector2 max;
    };
    // The display is 1080 x 1920.
    const Case cases[] = {
        {"no cut-out: the whole display, the values do nothing", std::nullopt, {50, 50, 50, 50}, {0, 0}, {1, 1}},
        {"a notch at the top", Rect(0, 0, 1080, 1824), {0, 0, 0, 0}, {0, 0}, {1, 0.95f}},
        {"pushed back out at the top only", Rect(0, 96, 1080, 1728), {0, 48, 0, 0}, {0, 0.05f}, {1, 0.975f}},
        {"never past the edges", Rect(54, 96, 972, 1728), {100, 200, 100, 200}, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Screen::SetSafeArea(c.safeArea);
        auto& rect = Fit(c.negate);
        // Anchors are fractions of the display. In the third case the bottom is 96 / 1920 = 0.05
        // and the top (96 + 1728 + 48) / 1920 = 0.975, so the second component moves the top edge.
        // In the last case the left edge would be 54 - 100 = -46 and is held at 0.
        EXPECT_EQ(c.min, rect.AnchorMin());
        EXPECT_EQ(c.max, rect.AnchorMax());
    }
}

TEST_F(SafeAreaCanvasTest, CallInStartFitsOneFrameAfterTheStart) {
    Platform::Screen::SetSafeArea(Rect(0, 0, 1080, 1824));
    auto& rect = Fit({}, true);
    // An anchor of 0.5 is the value the rectangle has before any fit, so it serves as the sign
    // that none has happened.
    EXPECT_EQ(Vector2(0.5f, 0.5f), rect.AnchorMax()) << "not at creation";
    RunFrames(1);
    EXPECT_EQ(Vector2(0.5f, 0.5f), rect.AnchorMax()) << "started, not yet fitted";
    RunFrames(1);
    EXPECT_EQ(Vector2(1, 0.95f), rect.AnchorMax());
}

}  // namespace
