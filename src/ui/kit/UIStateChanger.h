/*
 * Components that turn one available flag into a look, so a caller can hold the base type and call
 * ChangeState without knowing which look applies. The derived kinds keep a handle to their target
 * along with the settings for each state. The last flag is not remembered, so a new target or
 * setting shows only at the next ChangeState call.
 */
#pragma once
// Shows on a graphic whether something is available.
#include <memory>

#include "ui/kit/ColorScheme.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"

namespace Wendax::UI {

/// Does nothing itself; the kinds below show the state.
class UIStateChanger : public Platform::Component {
public:
    UIStateChanger() = default;
    UIStateChanger(const UIStateChanger&) = default;
    virtual void ChangeState(bool isAvailable);

protected:
    // A derived kind needs its own override: this one would build a plain UIStateChanger, whose
    // ChangeState does nothing.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIStateChanger>(*this); }
};

/// Full alpha when available, the disabled alpha otherwise; the colour is kept.
class UIStateChangerAlpha : public UIStateChanger {
public:
    UIStateChangerAlpha() = default;
    UIStateChangerAlpha(const UIStateChangerAlpha&) = default;
    void ChangeState(bool isAvailable) override;

    void SetGraphic(Platform::Graphic* graphic) { _graphic = graphic; }
    float DisabledAlpha() const { return _disabledAlpha; }
    // Stored as given, without clamping or repainting; it takes effect at the next
    // ChangeState(false).
    void SetDisabledAlpha(float value) { _disabledAlpha = value; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIStateChangerAlpha>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_graphic); }

private:
    Platform::ObjectRef<Platform::Graphic> _graphic;
    float _disabledAlpha = 0.3f;
};

/// The active or the disabled colour scheme on a scheme component.
class UIStateChangerColorScheme : public UIStateChanger {
public:
    UIStateChangerColorScheme() = default;
    UIStateChangerColorScheme(const UIStateChangerColorScheme&) = default;
    void ChangeState(bool isAvailable) override;

    // Only stores the parts. The schemes are shared and const, so several components can use the
    // same one, and a null scheme is handed to the controller as it is.
    void Configure(ColorSchemeComponent* controller, std::shared_ptr<const ColorScheme> active,
                   std::shared_ptr<const ColorScheme> disabled) {
        _controller = controller;
        _activeScheme = std::move(active);
        _disabledScheme = std::move(disabled);
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIStateChangerColorScheme>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_controller); }

private:
    Platform::ObjectRef<ColorSchemeComponent> _controller;
    std::shared_ptr<const ColorScheme> _activeScheme, _disabledScheme;
};

}  // namespace Wendax::UI
