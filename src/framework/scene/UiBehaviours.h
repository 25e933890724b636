#pragma once
// UI behaviours of the utility library: a base that caches its transforms, texts that cap their
// preferred size, and a toggle with a third, undefined state. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Platform {
class RectTransform;
class Transform;
}  // namespace Platform

namespace Tovik {

/// Caches its transform and, when the object is a UI element, its rectangle when created.
class TovikUIBehaviour : public Platform::Component {
public:
    Platform::Transform* transform() const { return _transform; }
    /// Null when the object has no UI rectangle.
    Platform::RectTransform* rectTransform() const { return _rectTransform; }

protected:
    TovikUIBehaviour() = default;
    TovikUIBehaviour(const TovikUIBehaviour& other) : Component(other) {}
    void Awake() override;

private:
    Platform::Transform* _transform = nullptr;
    Platform::RectTransform* _rectTransform = nullptr;
};

/// Holds the layout element's preferred width and height to at most the text's own, capped by
/// MaxWidth and MaxHeight (a negative maximum: no cap, preferred size -1 and an unconstrained
/// fitter). Recalculated when a maximum is set and in every frame in which the text changed.
template <class TText>
class MaxTextSizeBase : public TovikUIBehaviour {
public:
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float value) {
        _maxWidth = value;
        ReCalculateLayout();
    }
    float MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(float value) {
        _maxHeight = value;
        ReCalculateLayout();
    }

    Platform::ObjectRef<TText> _text;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    Platform::ObjectRef<Platform::ContentSizeFitter> _contentSizeFitter;
    float _maxWidth = -1;
    float _maxHeight = -1;
    std::string _oldValue;

protected:
    MaxTextSizeBase() = default;
    MaxTextSizeBase(const MaxTextSizeBase&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_text);
        remap.Remap(_layoutElement);
        remap.Remap(_contentSizeFitter);
    }
    void Update() override {
        auto* text = _text.Get();
        if (!text || text->GetText() == _oldValue) return;
        _oldValue = text->GetText();
        ReCalculateLayout();
    }

    void ReCalculateLayout() {
        auto* text = _text.Get();
        auto* element = _layoutElement.Get();
        if (!text || !element) return;
        auto* fitter = _contentSizeFitter.Get();
        using Fit = Platform::ContentSizeFitter::FitMode;
        if (_maxWidth >= 0) {
            element->PreferredWidth = std::min(text->PreferredWidth(), _maxWidth);
            if (fitter) fitter->HorizontalFit = Fit::PreferredSize;
        } else {
            element->PreferredWidth = -1;
            if (fitter) fitter->HorizontalFit = Fit::Unconstrained;
        }
        if (_maxHeight >= 0) {
            element->PreferredHeight = std::min(text->PreferredHeight(), _maxHeight);
            if (fitter) fitter->VerticalFit = Fit::PreferredSize;
        } else {
            element->PreferredHeight = -1;
            if (fitter) fitter->VerticalFit = Fit::Unconstrained;
        }
        MarkLayout();
    }

private:
    void MarkLayout();
};

/// Over the engine's UI text.
class MaxTextSize final : public MaxTextSizeBase<Platform::Text> {
public:
    MaxTextSize() = default;
    MaxTextSize(const MaxTextSize&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MaxTextSize>(*this); }
};

enum class ToggleState : std::int32_t { Undefined = 0, On = 1, Off = 2 };

/// A toggle that is on, off or undefined (none). A click of the primary button goes On -> Off ->
/// Undefined -> On; the off and undefined graphics fade in for their state over 0.1 s of unscaled
/// time (at once with no transition). Toggle groups are not supported.
class ThreeStateToggle : public Platform::Toggle {
public:
    static constexpr const char* ToggleGroupNotSupportedMessage = "Toggle group is not supported with ThreeStateToggle";
    using ThreeStateToggleEvent = Platform::Event<std::optional<bool>>;

    ThreeStateToggle() = default;
    ThreeStateToggle(const ThreeStateToggle& other)
        : Toggle(other), offGraphic(other.offGraphic), undefinedGraphic(other.undefinedGraphic), _state(other._state) {}

    /// None: Undefined; true: On; false: Off. Setting a new state raises onStateValueChanged.
    std::optional<bool> State() const;
    void SetState(std::optional<bool> value);
    ToggleState GetToggleState() const { return _state; }
    /// Through the toggle's value; the state follows it.
    void SetIsOn(bool value) override;
    /// Both throw NotSupportedException(ToggleGroupNotSupportedMessage).
    [[noreturn]] Platform::Component* Group() const;
    [[noreturn]] void SetGroup(Platform::Component* group);
    [[nodiscard]] Platform::Subscription StateValueChanged(std::function<void(std::optional<bool>)> listener) {
        return onStateValueChanged.Subscribe(std::move(listener));
    }

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    /// After an animation wrote the graphics: a visible undefined graphic makes the state
    /// Undefined (without the event).
    void OnDidApplyAnimationProperties();

    Platform::ObjectRef<Platform::Graphic> offGraphic;
    Platform::ObjectRef<Platform::Graphic> undefinedGraphic;
    ToggleState _state = ToggleState::Undefined;
    ThreeStateToggleEvent onStateValueChanged;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ThreeStateToggle>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(offGraphic);
        remap.Remap(undefinedGraphic);
    }
    void Start() override;
    void OnDestroy() override;

private:
    void ShowGraphics(bool instant);
};

}  // namespace Tovik
