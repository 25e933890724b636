#pragma once
// Views of a countdown: bound to one TimerController at a time, refreshed at each of its ticks.
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/TimerFormat.h"

namespace Wendax::UI {

/// The controller is not owned; the view unbinds itself when it is destroyed. Main thread.
class TimerView : public Platform::Component {
public:
    /// Unbinds the previous countdown, binds this one (null: none) and refreshes at once when it runs.
    void Attach(TimerController* controller);
    TimerController* Attached() const { return _controller; }

protected:
    TimerView() = default;
    /// A copy starts unbound.
    TimerView(const TimerView& other) : Platform::Component(other) {}
    virtual void Refresh(Platform::TimeSpan timeLeft) = 0;
    void OnDestroy() override { Attach(nullptr); }

private:
    TimerController* _controller = nullptr;
    Platform::Subscription _updated;
};

/// Writes the time left as text: "h:mm:ss" from an hour on, else "mm:ss".
class TextTimerView : public TimerView {
public:
    TextTimerView() = default;
    TextTimerView(const TextTimerView& other) : TimerView(other), _text(other._text), _format(other._format) {}

    static std::string FormatTime(Platform::TimeSpan timeLeft);

    Platform::ObjectRef<Platform::Text> _text;
    TimerFormat _format = TimerFormat::Standard;

protected:
    void Refresh(Platform::TimeSpan timeLeft) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextTimerView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_text); }
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::TextTimerView, "Wendax.UI.TextTimerView")
