#pragma once
// Add-ons of the kit's button on the same scene object, and the colour skins of its parts.
#include <vector>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI {

/// Binds to the WenButton of its object on reset and when enabled unbound; without one it logs
/// "{type} requires an any WenButton to bind to." and stays unbound. Main thread.
class WenButtonModule : public Platform::Component {
public:
    WenButton* Button() const { return _button.Get(); }
    void TryAssignButton();
    virtual void Reset() { TryAssignButton(); }

protected:
    WenButtonModule() = default;
    WenButtonModule(const WenButtonModule&) = default;
    void OnEnable() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_button); }

private:
    Platform::ObjectRef<WenButton> _button;
};

/// Colours of a button's parts in one state.
class ButtonSkin {
public:
    ButtonSkin() = default;
    ButtonSkin(Platform::Color stroke, Platform::Color side, Platform::Color top, Platform::Color text,
               Platform::Color icon)
        : _stroke(stroke), _side(side), _top(top), _text(text), _icon(icon) {}
    Platform::Color Stroke() const { return _stroke; }
    Platform::Color Side() const { return _side; }
    Platform::Color Top() const { return _top; }
    Platform::Color Text() const { return _text; }
    Platform::Color Icon() const { return _icon; }

private:
    Platform::Color _stroke, _side, _top, _text, _icon;
};

/// Shows the button as active or inactive by colour only: interactability is untouched.
class ButtonStateModule : public WenButtonModule {
public:
    ButtonStateModule() = default;
    ButtonStateModule(const ButtonStateModule&) = default;

    bool IsButtonActive() const { return _isActive; }
    void SetIsButtonActive(bool value);
    /// Parts that are unset are skipped.
    void ApplySkin(const ButtonSkin& skin);

    void SetParts(Platform::Graphic* stroke, Platform::Graphic* side, Platform::Graphic* top,
                  std::vector<Platform::Graphic*> texts, std::vector<Platform::Graphic*> icons);
    void SetStates(ButtonSkin active, ButtonSkin inactive) {
        _activeState = active;
        _inactiveState = inactive;
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ButtonStateModule>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::ObjectRef<Platform::Graphic> _stroke, _side, _top;
    std::vector<Platform::ObjectRef<Platform::Graphic>> _texts;
    std::vector<Platform::ObjectRef<Platform::Graphic>> _icons;
    ButtonSkin _activeState, _inactiveState;
    bool _isActive = true;
};

/// Applies one fixed skin through a state module.
class ButtonSkinModule : public WenButtonModule {
public:
    ButtonSkinModule() = default;
    ButtonSkinModule(const ButtonSkinModule&) = default;

    void Apply();
    void SetSkin(ButtonStateModule* stateModule, ButtonSkin skin) {
        _stateModule = stateModule;
        _skin = skin;
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ButtonSkinModule>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        WenButtonModule::RemapReferences(remap);
        remap.Remap(_stateModule);
    }

private:
    Platform::ObjectRef<ButtonStateModule> _stateModule;
    ButtonSkin _skin;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::ButtonStateModule, "Wendax.UI.ButtonStateModule")
PLATFORM_TYPE_NAME(Wendax::UI::ButtonSkinModule, "Wendax.UI.ButtonSkinModule")
