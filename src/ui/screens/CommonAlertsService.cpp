/*
 * Finds or creates the alerts controller, hands it each alert request, and tracks the alerts now
 * active. ShowAlert wraps the options in a context through which the controller's side reports
 * alerts appearing and going. Both CloseAlert forms act only on alerts reported that way.
 */
#include "ui/screens/CommonAlertsService.h"

#include <algorithm>

#include "platform/scene/SceneErrors.h"
#include "platform/scene/SceneManager.h"
#include "ui/screens/AlertsControllerTemplate.h"

namespace Wendax {

void CommonAlertsService::ImpressionContext::AddActiveAlert(IAlert& alert) {
    // The context holds the service weakly, so a report that comes after the service is gone does
    // nothing.
    if (auto service = _service.lock()) service->_activeAlerts.push_back(&alert);
}

void CommonAlertsService::ImpressionContext::RemoveActiveAlert(IAlert& alert) {
    if (auto service = _service.lock()) std::erase(service->_activeAlerts, &alert);
}

AlertsController& CommonAlertsService::GetAlertsController() {
    AlertsController* controller = _alertsController.IsAlive() ? _alertsController.Get() : nullptr;
    if (!controller) controller = Platform::SceneManager::FindFirstObjectByType<AlertsController>();
    if (!controller)
        if (auto asset = AlertsControllerTemplate::Load(DefaultResourcePath)) controller = asset->Instantiate();
    // Stored even when null, so a failed call leaves no dead reference and the next call searches
    // again.
    _alertsController = controller;
    if (!controller) throw Platform::MissingReferenceException("Failed to get or create alerts controller.");
    controller->GetGameObject().SetActive(true);
    return *controller;
}

IAlert& CommonAlertsService::ShowAlert(const AlertOptions& options) {
    auto& controller = GetAlertsController();
    // weak_from_this needs the service to be owned by a shared_ptr; otherwise the context's
    // reports reach no list.
    return controller.Show(std::make_shared<ImpressionContext>(weak_from_this(), options));
}

void CommonAlertsService::CloseAlert(IAlert* alert) {
    // The pointer is only compared until it is found in the list, so one to an alert already
    // removed is never followed.
    if (alert && std::find(_activeAlerts.begin(), _activeAlerts.end(), alert) != _activeAlerts.end()) alert->Close();
}

void CommonAlertsService::CloseAlert(const std::optional<std::string>& tag) {
    auto found =
        std::find_if(_activeAlerts.begin(), _activeAlerts.end(), [&](IAlert* alert) { return alert->Tag() == tag; });
    if (found != _activeAlerts.end()) (*found)->Close();
}

}  // namespace Wendax
