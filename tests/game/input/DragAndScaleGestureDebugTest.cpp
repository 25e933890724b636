// The gesture's tuning overlay: an image per active finger made from the template, the focus
// image that follows the drag and hides at its end, and the info text.
#include "game/input/DragAndScaleGestureDebug.h"

#include <gtest/gtest.h>

#include "game/input/GestureTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::DragAndScaleGestureDebug;
using GameInputTest::Fingers;
using Platform::GameObject;
using Platform::Image;
using Platform::Vector2;

// Feeds scripted fingers to a real gesture and reads what the overlay draws from its events. SetUp
// builds the object tree the overlay needs, hands it the template, focus image and text, and
// connects the gesture last. Fingers then queue touches, Frame delivers them, and the tests look
// at the image positions and the text. The screen is built together with the fixture, before SetUp
// runs, so the gesture already exists when the overlay is connected.
class DragAndScaleGestureDebugTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The overlay spans the screen from its lower-left corner, so local points are screen points.
        auto& object = GameObject::Create("Debug");
        auto& rect = object.AddComponent<Platform::RectTransform>();
        // A pivot at zero puts the origin of local points in the lower-left corner; with another
        // pivot the positions below would be shifted from the touch points.
        rect.SetPivot(Vector2::zero);
        rect.SetSizeDelta({1080, 1920});
        auto& touch = object.CreateChild("Touch");
        touch.AddComponent<Platform::RectTransform>();
        prototype = &touch.AddComponent<Image>();
        // The template is hidden, so each copy has to be switched on by the overlay, which the
        // first test checks.
        touch.SetActive(false);
        auto& focus = object.CreateChild("Focus");
        focus.AddComponent<Platform::RectTransform>();
        focusImage = &focus.AddComponent<Image>();
        info = &object.CreateChild("Info").AddComponent<Platform::Text>();
        overlay = &object.AddComponent<DragAndScaleGestureDebug>();
        overlay->SetTouchImageTemplate(prototype);
        overlay->SetFocusPointImage(focusImage);
        overlay->SetInfo(info);
        overlay->SetGesture(&screen.Gesture());
    }
    // Expects a RectTransform on the image's object and doesn't check for one; SetUp adds it to
    // the template and the focus image.
    static Vector2 At(const Image& image) { return image.GetComponent<Platform::RectTransform>()->AnchoredPosition(); }
    // Gives null both for a finger without an entry and for an entry whose image has been
    // destroyed.
    Image* TouchImage(int id) const {
        auto it = overlay->TouchImages().find(id);
        return it == overlay->TouchImages().end() ? nullptr : it->second.Get();
    }

    GameInputTest::GestureScreen screen;
    Fingers fingers;
    Image* prototype = nullptr;
    Image* focusImage = nullptr;
    Platform::Text* info = nullptr;
    DragAndScaleGestureDebug* overlay = nullptr;
};

TEST_F(DragAndScaleGestureDebugTest, DrawsEachActiveFingerTheFocusPointAndTheInfo) {
    fingers.Down(1, {100, 200}).Down(2, {300, 200}).Frame();
    ASSERT_NE(nullptr, TouchImage(1));
    ASSERT_NE(nullptr, TouchImage(2));
    EXPECT_NE(prototype, TouchImage(1)) << "a copy, not the template";
    EXPECT_TRUE(TouchImage(1)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(TouchImage(1)->GetGameObject().IsChildOf(overlay->GetGameObject()));
    EXPECT_TRUE(Vector2(100, 200) == At(*TouchImage(1)));
    EXPECT_TRUE(Vector2(300, 200) == At(*TouchImage(2)));
    EXPECT_TRUE(Vector2(200, 200) == At(*focusImage));
    EXPECT_EQ("FocusPoint: (200.00, 200.00)\nScale: 1", info->GetText());

    // Held as an ObjectRef because the image is destroyed later in the test: the reference then
    // reads as null, where a raw pointer would dangle.
    Platform::ObjectRef<Image> first = TouchImage(1);
    fingers.Move(2, {500, 240}).Frame();
    // The fingers end 400 pixels apart after starting at 200, hence scale 2, with the focus
    // halfway between x 100 and 500.
    fingers.Move(2, {500, 200}).Frame();
    EXPECT_EQ(first.Get(), TouchImage(1)) << "an image is made once per finger";
    EXPECT_TRUE(Vector2(500, 200) == At(*TouchImage(2)));
    EXPECT_TRUE(Vector2(300, 200) == At(*focusImage));
    EXPECT_EQ("FocusPoint: (300.00, 200.00)\nScale: 2", info->GetText()) << "the scale as the pinch left it";

    // One finger lifts: its image goes, the other stays.
    fingers.Up(1).Frame();
    EXPECT_EQ(nullptr, TouchImage(1));
    EXPECT_EQ(1u, overlay->TouchImages().size());
    EXPECT_EQ(nullptr, first.Get()) << "destroyed";
    EXPECT_TRUE(focusImage->GetGameObject().ActiveSelf());

    // With the last finger gone the focus image is switched off but not moved, so it keeps the
    // position of that finger.
    fingers.Up(2).Frame();
    EXPECT_FALSE(focusImage->GetGameObject().ActiveSelf()) << "hidden at the end of the drag";
    EXPECT_TRUE(Vector2(500, 200) == At(*focusImage)) << "left where it was";
}

TEST_F(DragAndScaleGestureDebugTest, StopsDrawingWhenDestroyed) {
    Platform::Object::Destroy(overlay);
    // Runs a frame so that the destruction has taken effect before the next touch arrives.
    RunFrames(1);
    fingers.Down(1, {100, 200}).Frame();
    // The text, the focus image and its position are as SetUp left them, so the destroyed overlay
    // no longer hears the gesture.
    EXPECT_EQ("", info->GetText());
    EXPECT_TRUE(focusImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Vector2::zero == At(*focusImage));
}

}  // namespace
