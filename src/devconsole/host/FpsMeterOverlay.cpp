/*
 * Counts rendered frames and turns them into two texts, the latest rate and a smoothed mean, on a
 * panel that can be dragged and that lights up while it is touched. The designer's queued action
 * runs Init, which restores visibility and place; before that, the setters only remember their
 * values. Activating the object runs OnEnable, which restarts the measurement, and LateUpdate then
 * drives the background fade, the mean's delay and the measuring interval. User changes from the
 * toolbar toggle and from the end of a drag go to ConsoleStateData, where the next Init reads
 * them.
 */
#include "devconsole/host/FpsMeterOverlay.h"

#include <algorithm>

#include "devconsole/host/ConsoleStateData.h"
#include "devconsole/host/ConsoleUtils.h"
#include "platform/core/Errors.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Vornis::DevConsole {

using Platform::Vector2;

namespace {
double RealTimeNow() { return Platform::FrameLoop::Instance().Now(Platform::FrameLoop::TimeKind::Realtime); }
}  // namespace

// Takes over just what the template sets. Visibility, place, subscriptions and counters start at
// their defaults, so a copy counts as uninitialised and needs its own Init.
FpsMeterOverlay::FpsMeterOverlay(const FpsMeterOverlay& other)
    : Component(other),
      _toolbarIcon(other._toolbarIcon),
      _movableObject(other._movableObject),
      _background(other._background),
      _peakFpsView(other._peakFpsView),
      _meanFpsView(other._meanFpsView),
      _measurementInterval(other._measurementInterval) {}

// Asked on the template before it is copied. The rectangle is checked too, although it is no
// field, because RectTransform() throws without one; the toolbar icon may stay unset.
const char* FpsMeterOverlay::MissingReference() const {
    if (!_movableObject.Get()) return "FpsMeterOverlay._movableObject";
    if (!_background.Get()) return "FpsMeterOverlay._background";
    if (!_peakFpsView.Get()) return "FpsMeterOverlay._peakFpsView";
    if (!_meanFpsView.Get()) return "FpsMeterOverlay._meanFpsView";
    if (!GetComponent<Platform::RectTransform>()) return "FpsMeterOverlay (its rectangle)";
    return nullptr;
}

// The copy constructor takes these references as they are, so a new ObjectRef field that the
// template sets has to be added here as well.
void FpsMeterOverlay::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_movableObject);
    remap.Remap(_background);
    remap.Remap(_peakFpsView);
    remap.Remap(_meanFpsView);
}

UiMovableObject& FpsMeterOverlay::Movable() const {
    auto* movable = _movableObject.Get();
    if (!movable) throw Platform::InvalidOperationException("The frame-rate meter's movable object is gone.");
    return *movable;
}

Platform::RectTransform& FpsMeterOverlay::RectTransform() const {
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) throw Platform::InvalidOperationException("The frame-rate meter has no rectangle.");
    return *rect;
}

void FpsMeterOverlay::Init(IDevConsoleDesigner& designer) {
    // Read before any highlight changes the colour, since this is the alpha that the fade returns
    // to.
    if (auto* background = _background.Get()) _backgroundNormalAlpha = background->GetColor().a;
    auto& toggle = ConsoleUtils::CreateToolbarToggleButton("FPS", _toolbarIcon);
    _toolbarToggle = &toggle;
    _subscriptions.push_back(toggle.ValueChanged().Subscribe([this](UI::ToolbarToggleButton& t) { SetVisible(t.Value(), true); }));
    designer.Dashboard().AddToolbarWidget(toggle);

    auto& movable = Movable();
    movable.ResetTransformAnchors();
    _subscriptions.push_back(movable.EndDrag().Subscribe([this](UiMovableObject&) { ConsoleStateData::SetVector2(PositionKey, Position()); }));
    // Has to precede the two calls below: while it is false, SetVisible and SetPosition return
    // before they touch the object.
    _initialized = true;
    SetVisible(ConsoleStateData::GetBool(OverlayVisibleKey, _visible), false);
    // A stored position is always read back against the centre anchor, while the default keeps the
    // anchor it was given.
    if (auto stored = ConsoleStateData::GetVector2(PositionKey)) SetPosition(*stored, {0.5f, 0.5f}, false);
    else SetPosition(_position, _anchor, false);
}

void FpsMeterOverlay::SetVisible(bool visible, bool keep) {
    _visible = visible;
    if (keep) ConsoleStateData::SetBool(OverlayVisibleKey, visible);
    if (!_initialized) return;
    GetGameObject().SetActive(visible);
    if (auto* toggle = _toolbarToggle.Get()) toggle->SetValue(visible);
}

Vector2 FpsMeterOverlay::Position() const { return RectTransform().AnchoredPosition(); }

void FpsMeterOverlay::SetPosition(Vector2 position, Vector2 anchor, bool keep) {
    _position = position;
    _anchor = anchor;
    if (!_initialized) return;
    auto& movable = Movable();
    movable.SetPosition(position, anchor);
    // Stores what the movable object reports, not the argument, because the argument is relative
    // to an anchor that is not stored.
    if (keep) ConsoleStateData::SetVector2(PositionKey, movable.Position());
}

void FpsMeterOverlay::OnPointerDown(Platform::PointerEventData&) { _backgroundFadeTime = 10000; }

// With 3 seconds left the highlight holds for two, then fades during the last one.
void FpsMeterOverlay::OnPointerUp(Platform::PointerEventData&) { _backgroundFadeTime = 3; }

void FpsMeterOverlay::OnEnable() {
    _framesCount = 0;
    _time = 0;
    _peakFps = 0;
    _meanFps = 0;
    _isMeanFpsAvailable = false;
    _lastTs = RealTimeNow();
    UpdateTexts();
    // Until this moment the mean's text is "-", while the latest rate reads 0.0 until the first
    // interval ends.
    _meanAvailableAt = _lastTs + MeanDelay;
    _meanTimerRunning = true;
}

void FpsMeterOverlay::LateUpdate() {
    const float dt = Platform::FrameLoop::Instance().UnscaledDeltaTime();
    if (_backgroundFadeTime > 0) {
        _backgroundFadeTime -= dt;
        // The last second of the countdown serves as the blend factor. With a normal alpha of 0.2
        // and 0.5 seconds left, the alpha is 0.2 + 0.5 * 0.5 = 0.45; on the frame that passes zero
        // it is exactly the normal one, and the block then stops running.
        const float t = _backgroundFadeTime < 0 ? 0.0f : std::min(_backgroundFadeTime, 1.0f);
        if (auto* background = _background.Get()) {
            auto color = background->GetColor();
            color.a = _backgroundNormalAlpha + (HighlightAlpha - _backgroundNormalAlpha) * t;
            background->SetColor(color);
        }
    }
    const double now = RealTimeNow();
    // The mean's delay is a timer of its own, checked before this frame's measurement.
    if (_meanTimerRunning && now >= _meanAvailableAt) {
        _meanTimerRunning = false;
        // Discards the average built up from zero, which would lag: at a steady 60 it goes 15,
        // 26.25, 34.7. The mean restarts from the latest rate instead.
        _meanFps = _peakFps;
        _isMeanFpsAvailable = true;
        UpdateTexts();
    }
    ++_framesCount;
    _time += dt;
    if (_time >= _measurementInterval) {
        const double elapsed = now - _lastTs;
        // Thirty frames in 0.5 real seconds give 60. If the clock has not advanced, the bare frame
        // count avoids a division by zero.
        const float rate = elapsed > 0 ? static_cast<float>(_framesCount / elapsed) : static_cast<float>(_framesCount);
        _peakFps = rate;
        // Moves a quarter of the way to the new rate: from 60, an interval at 40 gives 55.
        _meanFps += (rate - _meanFps) * 0.25f;
        UpdateTexts();
        _lastTs = now;
        _framesCount = 0;
        _time = 0;
    }
}

void FpsMeterOverlay::UpdateTexts() {
    if (auto* peak = _peakFpsView.Get()) peak->SetText(Platform::Format("{0:F1}", _peakFps));
    if (auto* mean = _meanFpsView.Get()) mean->SetText(_isMeanFpsAvailable ? Platform::Format("{0:F1}", _meanFps) : std::string("-"));
}

}  // namespace Vornis::DevConsole

namespace Vornis::DevConsole::FpsMeterOverlayExtensions {

FpsMeterOverlay& AddFpsMeterOverlay(IDevConsoleDesigner& designer) {
    auto& meter = InternalResources::CreateFromResource<FpsMeterOverlay>("FpsMeter/FpsMeterOverlay");
    designer.Overlay().AddWidget(meter);
    // The action runs later, so it holds a reference that can be tested, and a meter destroyed in
    // between is skipped. Defaults set on the returned meter before then are the ones Init falls
    // back on.
    Platform::ObjectRef<FpsMeterOverlay> ref(&meter);
    designer.AddInitializeAction([ref](IDevConsoleDesigner& d) {
        if (auto* m = ref.Get()) m->Init(d);
    });
    return meter;
}

}  // namespace Vornis::DevConsole::FpsMeterOverlayExtensions
