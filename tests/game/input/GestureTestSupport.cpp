/*
 * Builds the screen for the gesture tests, feeds it fingers and writes down what the gesture
 * reports. Fingers keeps one touch list across frames: Down, Move and Up edit it, and Frame
 * injects it, runs the frame and then tidies it for the next one. GestureJournal subscribes to the
 * gesture and turns its events into text in the order they arrive.
 */
#include "game/input/GestureTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace GameInputTest {

using Platform::TouchPhase;
using Platform::Vector2;

GestureScreen::GestureScreen() {
    Platform::GameObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
    _canvas = &Platform::GameObject::Create("Canvas");
    _canvas->AddComponent<Platform::RectTransform>().SetSizeDelta({1080, 1920});
    _canvas->AddComponent<Platform::Canvas>().SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
    _canvas->AddComponent<Platform::GraphicRaycaster>();
    auto& element = _canvas->CreateChild("Gesture");
    auto& rect = element.AddComponent<Platform::RectTransform>();
    // Anchors from corner to corner with no size delta make the element exactly as large as the
    // canvas. Another delta would be added to that size.
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    element.AddComponent<Platform::Image>();
    _gesture = &element.AddComponent<Game::DragAndScaleGesture>();
}

// Adds the finger when its id is new. The reference points into the vector, so use it before the
// list is changed again.
Platform::Touch& Fingers::Find(std::int32_t id) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const auto& t) { return t.FingerId == id; });
    if (it == _touches.end()) it = _touches.insert(_touches.end(), Platform::Touch{id, {}, TouchPhase::Began});
    return *it;
}

Fingers& Fingers::Down(std::int32_t id, Vector2 position) {
    Find(id) = {id, position, TouchPhase::Began};
    return *this;
}

Fingers& Fingers::Move(std::int32_t id, Vector2 position) {
    Find(id) = {id, position, TouchPhase::Moved};
    return *this;
}

Fingers& Fingers::Up(std::int32_t id) {
    // Only the phase changes, so the finger lifts at its last position.
    Find(id).Phase = TouchPhase::Ended;
    return *this;
}

void Fingers::Frame() { Frame(Platform::FrameLoop::Instance().FrameStep()); }

void Fingers::Frame(Platform::TimeSpan step) {
    // The touches have to be in place before the frame runs, as the frame is what reads them.
    Platform::Input::SetTouches(_touches);
    Platform::FrameLoop::Instance().RunFrame(step);
    AfterFrame();
}

void Fingers::AfterFrame() {
    // Must come before the loop below: once each phase reads Stationary, a lifted finger could no
    // longer be told from a resting one and would stay down.
    std::erase_if(_touches, [](const auto& t) { return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled; });
    for (auto& touch : _touches) touch.Phase = TouchPhase::Stationary;
    Platform::Input::SetTouches(_touches);
}

std::string Text(Vector2 point) {
    // Two numbers in %g form are short enough for this buffer, and whole values lose their
    // decimals, as in "(150, 100)".
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", static_cast<double>(point.x), static_cast<double>(point.y));
    return text;
}

// The handlers capture this, so the journal must stay at one address while it is subscribed.
GestureJournal::GestureJournal(Game::DragAndScaleGesture& gesture, bool withFrames) {
    auto focus = [this](const char* name) {
        return [this, name](const Game::IDragAndScaleEventArgs& e) { Entries.push_back(name + (" " + Text(e.FocusPoint()))); };
    };
    auto scale = [this](const char* name) {
        return [this, name](const Game::IDragAndScaleEventArgs& e) {
            char text[32];
            std::snprintf(text, sizeof text, " %g", static_cast<double>(e.Scale()));
            Entries.push_back(name + std::string(text));
        };
    };
    _subscriptions.push_back(gesture.FocusPointChanged.Subscribe(focus("FocusPointChanged")));
    _subscriptions.push_back(gesture.BeginDrag.Subscribe(focus("BeginDrag")));
    _subscriptions.push_back(gesture.Drag.Subscribe(focus("Drag")));
    _subscriptions.push_back(gesture.EndDrag.Subscribe(focus("EndDrag")));
    _subscriptions.push_back(gesture.BeginScale.Subscribe(scale("BeginScale")));
    _subscriptions.push_back(gesture.ScaleChanged.Subscribe(scale("ScaleChanged")));
    _subscriptions.push_back(gesture.EndScale.Subscribe(scale("EndScale")));
    _subscriptions.push_back(gesture.Click.Subscribe([this](Platform::PointerEventData&) { Entries.push_back("Click"); }));
    if (withFrames)
        _subscriptions.push_back(gesture.CompleteGestureFrame.Subscribe([this] { Entries.push_back("Complete"); }));
}

std::vector<std::string> GestureJournal::Take() { return std::exchange(Entries, {}); }

}  // namespace GameInputTest
