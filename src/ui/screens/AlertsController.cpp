/*
 * Shows an alert by copying the template under this controller, activating the copy and then
 * handing it the context.
 */
#include "ui/screens/AlertsController.h"

#include "platform/scene/SceneErrors.h"

namespace Wendax {

void AlertsController::Awake() {
    if (auto* canvas = _canvas.Get()) canvas->SetEnabled(true);
}

Alert& AlertsController::Show(std::shared_ptr<IAlertImpressionContext> context) {
    auto* original = _alertTemplate.Get();
    if (!original)
        throw Platform::MissingReferenceException("The alerts controller '" + Name() + "' has no alert template.");
    Alert& alert = Platform::Object::Instantiate(*original, &GetTransform());
    // A copy of an inactive template is inactive too, so it is switched on before its OnShow runs.
    alert.GetGameObject().SetActive(true);
    alert.Show(std::move(context));
    return alert;
}

}  // namespace Wendax
