/*
 * Connects views to a countdown they do not own: Attach subscribes to the controller's events,
 * each tick reaches UpdateView, and a text view answers with the refresh period its text needs.
 */
#include "ui/kit/TimerView.h"

#include "platform/scene/GameObject.h"
#include "services/localization/LocalizationService.h"
#include "ui/kit/TimerFormatter.h"

namespace Wendax::UI {

void TimerView::Attach(TimerController* controller) {
    // The old subscriptions go first, so a previous controller no longer drives this view;
    // attaching null stops here, detached.
    _updated.Reset();
    _started.Reset();
    _ended.Reset();
    _controller = controller ? controller->Handle() : std::weak_ptr<TimerController>();
    if (!controller) return;
    _started = controller->Started().Subscribe([this] {
        if (_syncVisibility) SetIsVisible(true);
    });
    _ended = controller->Ended().Subscribe([this] {
        if (_syncVisibility) SetIsVisible(false);
    });
    _updated = controller->Updated().Subscribe([this](Platform::TimeSpan span, float normalized) { UpdateView(span, normalized); });
    // Shows a running timer at once. It comes last because this tick can already end the
    // countdown, and Ended must find its listener.
    if (controller->IsActive()) controller->UpdateTimerState();
}

bool TimerView::IsVisible() const { return GetGameObject().ActiveSelf(); }

void TimerView::SetIsVisible(bool visible) { GetGameObject().SetActive(visible); }

void TimerView::UpdateTimerForce() {
    if (auto* controller = Attached()) controller->UpdateTimerState();
}

void TimerView::ChangeTimerUpdatePeriod(float period) {
    if (auto* controller = Attached()) controller->ChangeUpdatePeriod(period);
}

void TextTimerView::Awake() {
    // Through a handle: the service outlives views and may raise after one went.
    Platform::ObjectRef<TextTimerView> self(this);
    _cultureChanged = Localization::LocalizationService::Instance().ChangedCurrentCulture().Subscribe([self] {
        // A forced tick redraws the text in the new language.
        if (auto* view = self.Get()) view->UpdateTimerForce();
    });
}

void TextTimerView::OnDestroy() {
    _cultureChanged.Reset();
    TimerView::OnDestroy();
}

void TextTimerView::UpdateView(Platform::TimeSpan span, float) {
    auto* text = _timerText.Get();
    // A disabled view changes neither its text nor the controller's period.
    if (!text || !Enabled()) return;
    float period = TimerFormatter::EverySecond;
    text->SetText(TimerFormatter::ToTimerString(span, _format, period));
    if (!_doNotControlUpdatePeriod) ChangeTimerUpdatePeriod(period);
}

// With a quarter of the time left the fill is 0.25, or 0.75 when inverted.
void ImageTimerView::UpdateView(Platform::TimeSpan, float normalizedValue) {
    if (auto* image = _image.Get()) image->SetFillAmount(_isInverted ? 1 - normalizedValue : normalizedValue);
}

}  // namespace Wendax::UI
