#pragma once
// Layout helpers of screens: conditional layouts, opening rows, full-screen headers and rect
// observers.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::UI {

/// A rule a layout option applies its layout by.
class ConditionComponent : public DeferredBehaviour {
public:
    virtual bool IsMatch() const = 0;
};

/// Matches while energy is enabled in the game's settings (not without settings).
class EnergyConditionComponent : public ConditionComponent {
public:
    EnergyConditionComponent() = default;
    EnergyConditionComponent(const EnergyConditionComponent&) = default;
    bool IsMatch() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EnergyConditionComponent>(*this); }
};

/// An alternative layout of a rectangle, applied at its deferred creation when its condition matches.
class LayoutOption : public DeferredBehaviour {
public:
    LayoutOption() = default;
    LayoutOption(const LayoutOption&) = default;

    struct Layout {
        Platform::Vector2 AnchoredPosition, AnchorMin, AnchorMax, Pivot, SizeDelta;
    };
    void Configure(Platform::RectTransform* target, Layout layout, std::vector<Platform::GameObject*> activeObjects,
                   ConditionComponent* condition);

protected:
    void DeferredAwake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutOption>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::ObjectRef<Platform::RectTransform> _transform;
    Layout _layout;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _activeObjects;
    Platform::ObjectRef<ConditionComponent> _conditionComponent;
};

/// Opens and closes a row of a layout group by its layout element's preferred size.
class UILayoutElement : public Platform::Component {
public:
    UILayoutElement() = default;
    UILayoutElement(const UILayoutElement&) = default;

    void Configure(Platform::LayoutElement* element, Platform::Vector2 preferred, bool horizontal, bool vertical,
                   float duration);
    void ShowImmediate();
    void HideImmediate();
    /// Tweens the animated axes to full size on unscaled time; the callback when it completes.
    void Show(std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});

protected:
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UILayoutElement>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_layoutElement); }

private:
    void SetImmediate(float width, float height);
    void AnimateTo(float width, float height, std::function<void()> callback);

    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    float _preferredWidth = 0, _preferredHeight = 0;
    bool _horizontalAnimation = false, _verticalAnimation = false;
    float _animationDuration = 0.3f;
};

/// Stretches a header picture, keeping its aspect, to cover the screen's width and reach its top.
class FullScreenHeaderScaler : public Platform::Component, public Platform::IRectTransformDimensionsListener {
public:
    void OnRectTransformDimensionsChange() override;
    FullScreenHeaderScaler() = default;
    FullScreenHeaderScaler(const FullScreenHeaderScaler& other)
        : Component(other), _screenRectTransform(other._screenRectTransform) {}

    void SetScreenRectTransform(Platform::RectTransform* screen);
    void ForceHandle() { Handle(); }
    /// The computed size, (0, 0) until computed; applied a frame later.
    Platform::Vector2 Size() const { return _size; }

protected:
    void Awake() override { _targetScreenRectTransform = _screenRectTransform; }
    void OnEnable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FullScreenHeaderScaler>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_screenRectTransform);
        remap.Remap(_targetScreenRectTransform);
    }

private:
    void Handle();

    Platform::ObjectRef<Platform::RectTransform> _screenRectTransform;
    Platform::ObjectRef<Platform::RectTransform> _targetScreenRectTransform;
    Platform::Vector2 _size;
    std::optional<Platform::RoutineHandle> _routine;
};

/// The same scaler under the UI's own name.
class UIFullScreenHeaderScaler : public FullScreenHeaderScaler {
public:
    UIFullScreenHeaderScaler() = default;
    UIFullScreenHeaderScaler(const UIFullScreenHeaderScaler&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIFullScreenHeaderScaler>(*this); }
};

/// Reports size changes of its rectangle.
class RectTransformObserver : public Platform::Component, public Platform::IRectTransformDimensionsListener {
public:
    void OnRectTransformDimensionsChange() override;
    RectTransformObserver() = default;
    RectTransformObserver(const RectTransformObserver&) : Component() {}
    Platform::Event<RectTransformObserver&>& DimensionsChanged() { return _dimensionsChanged; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransformObserver>(*this); }

private:
    Platform::Event<RectTransformObserver&> _dimensionsChanged;
};

/// Keeps a sprite's scale independent of the canvas scale: its recorded scale divided by the
/// observed rectangle's horizontal scale.
class UISpriteRendererScreenFitter : public Platform::Component {
public:
    UISpriteRendererScreenFitter() = default;
    UISpriteRendererScreenFitter(const UISpriteRendererScreenFitter& other)
        : Component(other), _rectTransformObserver(other._rectTransformObserver) {}
    void SetObserver(RectTransformObserver* observer);

protected:
    void Awake() override;
    void OnDestroy() override { _subscription = {}; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UISpriteRendererScreenFitter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_rectTransformObserver); }

private:
    void Fit(RectTransformObserver& observer);

    Platform::ObjectRef<RectTransformObserver> _rectTransformObserver;
    Platform::Vector3 _initScale = Platform::Vector3::one;
    Platform::Subscription _subscription;
};

}  // namespace Wendax::UI
