/*
 * Steps a long-press listener through simulated 100 ms frames and checks when it fires.
 * OnPointerDown starts the timing, passing frames add to the hold, and OnPointerUp or disabling
 * the listener ends the press. Listener and button sit on one object, because the button's
 * interactable state decides whether a completed hold fires.
 */
#include "sdk/ads/UIZentrikLongPressListener.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "support/FrameLoopFixture.h"

using ZentrikSdk::UIZentrikLongPressListener;

namespace {

/// A button with the listener, counting long presses; frames of 100 ms.
class LongPressListenerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        auto& object = Platform::GameObject::Create("Button");
        _button = &object.AddComponent<Platform::Button>();
        _listener = &object.AddComponent<UIZentrikLongPressListener>();
        // Keeping the subscription in a member ties it to the fixture whose counter the callback
        // increments.
        _longPress = _listener->onLongPress.Subscribe([this] { ++_fired; });
        RunFrames(1);
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) Advance(100);
    }

    Platform::Button* _button = nullptr;
    UIZentrikLongPressListener* _listener = nullptr;
    int _fired = 0;
    Platform::Subscription _longPress;
};

TEST_F(LongPressListenerTest, AHeldPressFiresOnceWhenTheHoldIsReached) {
    _listener->OnPointerDown();
    Hold(4);
    EXPECT_EQ(_fired, 0) << "0.4 s is short of the hold";
    EXPECT_FALSE(_listener->IsLongPressed());
    // The fifth frame brings the hold to 0.5 s, which is enough for the default duration.
    Hold(1);
    EXPECT_EQ(_fired, 1);
    EXPECT_TRUE(_listener->IsLongPressed());
    Hold(30);
    EXPECT_EQ(_fired, 1) << "holding on does not fire again";
    _listener->OnPointerUp();
    EXPECT_FALSE(_listener->IsPointerDown());
    EXPECT_FALSE(_listener->IsLongPressed());
}

TEST_F(LongPressListenerTest, PressesThatEndEarlyOrCannotActDoNotFire) {
    struct Case {
        const char* name;
        bool interactable;
        int heldFrames;
        bool released;
        bool longPressed;
    };
    // After 0.8 s on a button that is not interactable the press counts as long, yet no event is
    // sent, so IsLongPressed alone does not mean that subscribers were called.
    const Case cases[] = {
        {"released after 0.3 s", true, 3, true, false},
        {"held on a button that is not interactable", false, 8, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _button->SetInteractable(c.interactable);
        _listener->OnPointerDown();
        Hold(c.heldFrames);
        if (c.released) _listener->OnPointerUp();
        // Another second of frames would expose a timer left running after the early release.
        Hold(10);
        EXPECT_EQ(_fired, 0);
        EXPECT_EQ(_listener->IsLongPressed(), c.longPressed);
        _listener->OnPointerUp();
    }
}

TEST_F(LongPressListenerTest, EachNewPressIsTimedFromItsOwnStart) {
    _listener->holdDuration = 1.0f;
    _listener->OnPointerDown();
    Hold(7);
    _listener->OnPointerUp();
    _listener->OnPointerDown();
    // Added together, the two presses of 0.7 s would pass the 1 s hold. Timed on its own, the
    // second needs the three further frames below.
    Hold(7);
    EXPECT_EQ(_fired, 0) << "the first press's time does not carry over";
    Hold(3);
    EXPECT_EQ(_fired, 1);
    _listener->OnPointerUp();
    _listener->OnPointerDown();
    Hold(10);
    EXPECT_EQ(_fired, 2);
}

TEST_F(LongPressListenerTest, ADisabledListenerIgnoresThePointerAndDisablingEndsAPress) {
    _listener->SetEnabled(false);
    _listener->OnPointerDown();
    EXPECT_FALSE(_listener->IsPointerDown());
    _listener->SetEnabled(true);

    _listener->OnPointerDown();
    Hold(2);
    // Disabling 0.2 s into the press drops it and enabling does not resume it, so the following
    // second passes without an event.
    _listener->SetEnabled(false);
    _listener->SetEnabled(true);
    Hold(10);
    EXPECT_EQ(_fired, 0);
    EXPECT_FALSE(_listener->IsPointerDown());
}

}  // namespace
