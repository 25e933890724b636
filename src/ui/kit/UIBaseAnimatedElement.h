#pragma once
// An element with in and out animations: scaled in from 0 and out to 0 on unscaled time.
#include <functional>
#include <memory>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"

namespace Wendax::UI {

/// Main thread; the callbacks do not run when the element goes first.
class UIBaseAnimatedElement : public Platform::Component {
public:
    static constexpr float Duration = 0.3f;

    UIBaseAnimatedElement() = default;
    UIBaseAnimatedElement(const UIBaseAnimatedElement&) = default;

    /// The start state: scale 0.
    virtual void Prepare();
    virtual void AnimateIn(float delay, std::function<void()> callback);
    virtual void AnimateOut(float delay, std::function<void()> callback);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIBaseAnimatedElement>(*this); }
    void OnDestroy() override;

private:
    void ScaleTo(float scale, float delay, std::function<void()> callback);
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::UIBaseAnimatedElement, "Wendax.UI.UIBaseAnimatedElement")
