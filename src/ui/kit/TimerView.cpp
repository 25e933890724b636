#include "ui/kit/TimerView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Wendax::UI {

void TimerView::Attach(TimerController* controller) {
    _updated.Reset();
    _controller = controller;
    if (!controller) return;
    _updated = controller->Updated().Subscribe([this](Platform::TimeSpan timeLeft, float) { Refresh(timeLeft); });
    if (controller->IsActive()) Refresh(controller->GetCurrentTimeSpan());
}

std::string TextTimerView::FormatTime(Platform::TimeSpan timeLeft) {
    const auto total = static_cast<long long>(std::ceil(std::max(0.0, timeLeft.TotalSeconds())));
    char buffer[32];
    if (total >= 3600)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", total / 60, total % 60);
    return buffer;
}

void TextTimerView::Refresh(Platform::TimeSpan timeLeft) {
    if (auto* text = _text.Get()) text->SetText(FormatTime(timeLeft));
}

}  // namespace Wendax::UI
