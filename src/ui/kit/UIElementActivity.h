#pragma once
// Show and hide an element with a fade and a scale; availability observers of elements.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Wendax::UI {

/// Animated shows wait the delay, activate the object, then fade in while scaling to 1 (OutBack);
/// animated hides fade out while shrinking to 0 (InBack), then deactivate. Tweens carry the
/// component as id, on unscaled time, and die with it.
class UIElementActivityBaseComponent : public Platform::Component {
public:
    void SetActive(bool active, bool animated, bool force);
    void SetTiming(float duration, float delay) {
        _duration = duration;
        _delay = delay;
    }

protected:
    UIElementActivityBaseComponent() = default;
    UIElementActivityBaseComponent(const UIElementActivityBaseComponent& other)
        : Component(other), _duration(other._duration), _delay(other._delay) {}
    void OnDestroy() override;

    virtual void SetContentActive(bool active) = 0;
    virtual Platform::Tweening::Tween ShowContent(float duration) = 0;
    virtual Platform::Tweening::Tween HideContent(float duration) = 0;

private:
    float _duration = 0.3f;
    float _delay = 0;
    bool _isActive = false;
};

template <class T>
class UIElementActivityComponent : public UIElementActivityBaseComponent {
public:
    T* Content() const { return _content.Get(); }
    void SetContent(T* content) { _content = content; }

protected:
    UIElementActivityComponent() = default;
    UIElementActivityComponent(const UIElementActivityComponent&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_content); }

private:
    Platform::ObjectRef<T> _content;
};

class UICanvasGroupActivityComponent : public UIElementActivityComponent<Platform::CanvasGroup> {
public:
    UICanvasGroupActivityComponent() = default;
    UICanvasGroupActivityComponent(const UICanvasGroupActivityComponent&) = default;

protected:
    void SetContentActive(bool active) override;
    Platform::Tweening::Tween ShowContent(float duration) override;
    Platform::Tweening::Tween HideContent(float duration) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UICanvasGroupActivityComponent>(*this); }
};

class UIGraphicActivityComponent : public UIElementActivityComponent<Platform::Graphic> {
public:
    UIGraphicActivityComponent() = default;
    UIGraphicActivityComponent(const UIGraphicActivityComponent&) = default;

protected:
    void SetContentActive(bool active) override;
    Platform::Tweening::Tween ShowContent(float duration) override;
    Platform::Tweening::Tween HideContent(float duration) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIGraphicActivityComponent>(*this); }
};

/// An element that can be switched available or not.
class IElementAvailable {
public:
    virtual ~IElementAvailable() = default;
    virtual void SetAvailable(bool isAvailable) = 0;
};

/// Passes a rule's answer to an element when created and whenever Subscribe's events fire.
template <class T>
class UIElementAvailabilityObserver : public Platform::Component {
public:
    void SetAvailabilityComponent(T* component) { _availabilityComponent = component; }

protected:
    UIElementAvailabilityObserver() = default;
    UIElementAvailabilityObserver(const UIElementAvailabilityObserver&) = default;

    virtual bool IsAvailable() const = 0;
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    void UpdateComponentAvailability() {
        if (auto* component = _availabilityComponent.Get()) component->SetAvailable(IsAvailable());
    }
    void Awake() override {
        UpdateComponentAvailability();
        Subscribe();
    }
    void OnDestroy() override { Unsubscribe(); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_availabilityComponent); }

private:
    Platform::ObjectRef<T> _availabilityComponent;
};

}  // namespace Wendax::UI
