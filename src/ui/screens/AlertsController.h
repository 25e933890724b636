#pragma once
// The host of the alerts: a canvas and the alert every shown alert is copied from.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "ui/screens/Alert.h"

namespace Wendax {

/// Both fields are set in the scene or the resource; the template is usually an inactive child.
class AlertsController : public Platform::Component {
public:
    AlertsController() = default;
    AlertsController(const AlertsController&) = default;

    void SetAlertTemplate(Alert* alert) { _alertTemplate = alert; }
    Alert* AlertTemplate() const { return _alertTemplate.Get(); }
    void SetCanvas(Platform::Canvas* canvas) { _canvas = canvas; }
    Platform::Canvas* GetCanvas() const { return _canvas.Get(); }

    /// A copy of the template as the last child of the controller (local placement kept),
    /// activated and shown with the context. MissingReferenceException without a template.
    Alert& Show(std::shared_ptr<IAlertImpressionContext> context);

protected:
    /// Enables the canvas.
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AlertsController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_alertTemplate);
        remap.Remap(_canvas);
    }

private:
    Platform::ObjectRef<Alert> _alertTemplate;
    Platform::ObjectRef<Platform::Canvas> _canvas;
};

}  // namespace Wendax
