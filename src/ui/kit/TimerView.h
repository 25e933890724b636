#pragma once
// Views of a countdown: bound to one TimerController at a time, refreshed at each of its ticks.
//   TimerView       the abstract base: binding, visibility that follows the timer
//   TextTimerView   the time left as localized text; it tells the controller how often to tick
//   ImageTimerView  the fraction left as an image's fill
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/TimerFormat.h"

namespace Wendax::UI {

/// The controller is not owned: the view holds its handle, so a controller freed while the view
/// lives reads as unbound. The view unbinds itself when it is destroyed. Main thread.
class TimerView : public Platform::Component {
public:
    /// Unbinds the previous countdown, binds this one (null: none) and, when it runs, makes it tick
    /// at once so that every view of it shows the current value.
    void Attach(TimerController* controller);
    /// The bound countdown; null when none is, or when it was freed since.
    TimerController* Attached() const { return _controller.lock().get(); }
    /// The active state of the view's own object.
    bool IsVisible() const;
    void SetIsVisible(bool visible);
    /// Shows the view when its timer starts and hides it when the timer ends.
    bool _syncVisibility = false;

    virtual void UpdateView(Platform::TimeSpan span, float normalizedValue) = 0;

protected:
    TimerView() = default;
    /// A copy starts unbound.
    TimerView(const TimerView& other) : Platform::Component(other), _syncVisibility(other._syncVisibility) {}
    void UpdateTimerForce();
    void ChangeTimerUpdatePeriod(float period);
    void OnDestroy() override { Attach(nullptr); }

private:
    std::weak_ptr<TimerController> _controller;
    Platform::Subscription _updated, _started, _ended;
};

/// Writes the time left in its format and, unless told not to, sets the controller's period to
/// how often that text can change. A language change rewrites it at once.
class TextTimerView : public TimerView {
public:
    TextTimerView() = default;
    TextTimerView(const TextTimerView& other)
        : TimerView(other), _timerText(other._timerText), _format(other._format),
          _doNotControlUpdatePeriod(other._doNotControlUpdatePeriod) {}

    TimerFormat Format() const { return _format; }
    void SetFormat(TimerFormat format) { _format = format; }
    void UpdateView(Platform::TimeSpan span, float normalizedValue) override;

    Platform::ObjectRef<Platform::Text> _timerText;
    TimerFormat _format = TimerFormat::Short;
    bool _doNotControlUpdatePeriod = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextTimerView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_timerText); }

private:
    Platform::Subscription _cultureChanged;
};

/// The fraction left (or, inverted, the fraction gone) as the image's fill amount.
class ImageTimerView : public TimerView {
public:
    ImageTimerView() = default;
    ImageTimerView(const ImageTimerView& other) : TimerView(other), _image(other._image), _isInverted(other._isInverted) {}

    void UpdateView(Platform::TimeSpan span, float normalizedValue) override;

    Platform::ObjectRef<Platform::Image> _image;
    bool _isInverted = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ImageTimerView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_image); }
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::TimerView, "Wendax.UI.TimerView")
PLATFORM_TYPE_NAME(Wendax::UI::TextTimerView, "Wendax.UI.TextTimerView")
PLATFORM_TYPE_NAME(Wendax::UI::ImageTimerView, "Wendax.UI.ImageTimerView")
