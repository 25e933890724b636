// The touch blockers the level's and the map's gestures consult, the tap detector and the
// tap-and-hold ring.
#include <gtest/gtest.h>

#include "narrative/tutorials/GameplayTouchesBlocker.h"
#include "narrative/tutorials/InputGating.h"
#include "narrative/tutorials/OverlayTestSupport.h"
#include "ui/kit/WenButton.h"

namespace {

using Game::GameplayTouchesBlocker;
using Game::GameplayTouchesBlockerSystem;
using OverlayTests::OverlayTest;
using Platform::Vector2;

class InputGatingTest : public OverlayTest {
protected:
    /// A 100 x 100 blocker centred at a surface point, under `parent` (the surface by default).
    GameplayTouchesBlocker& Blocker(Vector2 centre, bool withButton, Platform::GameObject* parent = nullptr) {
        auto& object = (parent ? *parent : *_root).CreateChild("Blocker");
        auto& rect = object.AddComponent<Platform::RectTransform>();
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition(centre);
        if (withButton) object.AddComponent<Wendax::UI::WenButton>();
        // The object is inactive while the blocker is added and active again afterwards, so the
        // blocker first wakes with its rectangle and optional button already in place.
        object.SetActive(false);
        auto& blocker = object.AddComponent<GameplayTouchesBlocker>();
        object.SetActive(true);
        return blocker;
    }
};

// The cases share three blockers and their changes pile up: the button stays disabled, the holder
// stays inactive. Each change therefore comes after the cases that need the earlier state.
TEST_F(InputGatingTest, ABlockerBlocksItsRectangleWhileActiveAndInteractable) {
    auto& holder = _root->CreateChild("Panel");
    holder.AddComponent<Platform::RectTransform>();
    auto& plain = Blocker({0.0f, 0.0f}, false);
    auto& buttoned = Blocker({300.0f, 0.0f}, true);
    Blocker({-300.0f, 0.0f}, false, &holder);
    struct Case {
        const char* what;
        std::function<void()> change;
        Vector2 point;  // surface point
        bool blocks;
    };
    // A blocker reaches 50 units from its centre. The point (40, -40) is inside the plain one, y =
    // 50 lies exactly on its upper edge and counts as outside, and x = 150 falls in the gap
    // between 50 and 250.
    for (const Case& c : {Case{"inside", [] {}, {40.0f, -40.0f}, true},
                          Case{"on the upper edge", [] {}, {0.0f, 50.0f}, false},
                          Case{"outside every blocker", [] {}, {150.0f, 0.0f}, false},
                          Case{"an interactable button", [] {}, {300.0f, 0.0f}, true},
                          Case{"a button that is not interactable",
                               [&] { buttoned.GetComponent<Wendax::UI::WenButton>()->SetInteractable(false); }, {300.0f, 0.0f}, false},
                          Case{"under an active parent", [] {}, {-300.0f, 0.0f}, true},
                          Case{"under an inactive parent", [&] { holder.SetActive(false); }, {-300.0f, 0.0f}, false},
                          Case{"its object inactive", [&] { plain.GetGameObject().SetActive(false); }, {0.0f, 0.0f}, false}}) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(c.blocks, GameplayTouchesBlockerSystem::BlockTouch(PixelOf(c.point)));
        EXPECT_EQ(c.blocks, _tutorials.BlockTouch(PixelOf(c.point))) << "as the level's input asks";
    }
}

// The two rectangles overlap: the first spans x from -50 to 50, the second from -30 to 70. The
// point at x = 10 is in both, so it is free only when neither is registered.
TEST_F(InputGatingTest, BlockersAreRegisteredExactlyWhileActiveAndLeaveWhenDestroyed) {
    auto& first = Blocker({0.0f, 0.0f}, false);
    auto& second = Blocker({20.0f, 0.0f}, false);
    EXPECT_EQ(2u, GameplayTouchesBlockerSystem::Count());
    // Off and on again must leave one entry for this blocker, not two, so the count stays at 2.
    first.GetGameObject().SetActive(false);
    first.GetGameObject().SetActive(true);
    EXPECT_EQ(2u, GameplayTouchesBlockerSystem::Count()) << "re-registered once";
    EXPECT_TRUE(GameplayTouchesBlockerSystem::BlockTouch(PixelOf({10.0f, 0.0f})));
    Platform::Object::Destroy(&first.GetGameObject());
    // Destroy is followed by a frame before the count is read, as the removal need not have
    // happened when the call returns.
    Step();
    EXPECT_EQ(1u, GameplayTouchesBlockerSystem::Count());
    Platform::Object::Destroy(&second.GetGameObject());
    Step();
    EXPECT_EQ(0u, GameplayTouchesBlockerSystem::Count());
    EXPECT_FALSE(GameplayTouchesBlockerSystem::BlockTouch(PixelOf({10.0f, 0.0f})));
}

// The area is stretched over the root, so two taps far apart both land on it and each must count.
TEST_F(InputGatingTest, TheTapDetectorRaisesTapOnEveryPointerDown) {
    auto& area = Stretched(*_root, "TapArea");
    area.AddComponent<Platform::Image>();
    auto& detector = area.AddComponent<Game::ScreenTapDetector>();
    int taps = 0;
    auto subscription = detector.Tap.Subscribe([&] { ++taps; });
    Tap(PixelOf({0.0f, 0.0f}));
    Tap(PixelOf({200.0f, -300.0f}));
    EXPECT_EQ(2, taps);
}

TEST_F(InputGatingTest, TheHoldRingShowsOnlyInFramesThatRefreshIt) {
    auto& object = _root->CreateChild("Ring");
    object.AddComponent<Platform::RectTransform>();
    auto& fill = object.CreateChild("Fill").AddComponent<Platform::Image>();
    auto& ring = object.AddComponent<Game::TapAndHoldIndicator>();
    ring.SetProgressImage(&fill);
    // The ring starts hidden, so the first ShowProgress has to switch its object on.
    object.SetActive(false);
    // These fractions are exact in binary, which lets the fill amount be compared with plain
    // equality. Each pass refreshes once and steps once, so the ring must survive the frame that
    // follows a refresh.
    for (float progress : {0.25f, 0.5f, 0.75f}) {
        ring.ShowProgress({600.0f, 1000.0f, 0.0f}, nullptr, progress);
        Step();
        EXPECT_TRUE(object.ActiveSelf());
        EXPECT_EQ(progress, fill.FillAmount());
    }
    // The pixel (600, 1000) is the surface point (100, 0); the expected y of 3 is the lift alone.
    EXPECT_EQ(Vector2(100.0f, 3.0f), object.GetComponent<Platform::RectTransform>()->AnchoredPosition()) << "3 units above the point";
    // No ShowProgress precedes this frame, which is what hides the ring.
    Step();
    EXPECT_FALSE(object.ActiveSelf()) << "one frame without a refresh";
    ring.ShowProgress({600.0f, 1000.0f, 0.0f}, nullptr, 1.0f);
    // Hide works at once: no frame passes before the check, unlike the expiry above.
    ring.Hide();
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
