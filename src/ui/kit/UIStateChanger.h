#pragma once
// Shows on a graphic whether something is available.
#include <memory>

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
    void SetDisabledAlpha(float value) { _disabledAlpha = value; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIStateChangerAlpha>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_graphic); }

private:
    Platform::ObjectRef<Platform::Graphic> _graphic;
    float _disabledAlpha = 0.3f;
};

}  // namespace Wendax::UI
