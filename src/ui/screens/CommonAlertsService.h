#pragma once
// The alerts service.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/ObjectRef.h"
#include "ui/screens/AlertsController.h"
#include "ui/screens/IAlertsService.h"

namespace Wendax {

/// Shows alerts through the alerts controller of the loaded scenes, or one made from the
/// resource "DefaultAlertsController" when the scenes have none (found again once it is gone),
/// and keeps the active alerts in showing order. Main thread only.
class CommonAlertsService : public IAlertsService, public std::enable_shared_from_this<CommonAlertsService> {
public:
    static constexpr const char* DefaultResourcePath = "DefaultAlertsController";

    /// MissingReferenceException "Failed to get or create alerts controller." when there is
    /// neither a controller nor the resource.
    IAlert& ShowAlert(const AlertOptions& options) override;
    void CloseAlert(IAlert* alert) override;
    void CloseAlert(const std::optional<std::string>& tag) override;

    /// The controller in use, found or made now; activated. Throws as ShowAlert.
    AlertsController& GetAlertsController();
    /// In showing order.
    const std::vector<IAlert*>& ActiveAlerts() const { return _activeAlerts; }

private:
    /// One request's options, and its way back to the service (which may be gone first).
    class ImpressionContext : public IAlertImpressionContext {
    public:
        ImpressionContext(std::weak_ptr<CommonAlertsService> service, AlertOptions options)
            : _service(std::move(service)), _options(std::move(options)) {}
        const AlertOptions& Options() const override { return _options; }
        void AddActiveAlert(IAlert& alert) override;
        void RemoveActiveAlert(IAlert& alert) override;

    private:
        std::weak_ptr<CommonAlertsService> _service;
        AlertOptions _options;
    };

    Platform::ObjectRef<AlertsController> _alertsController;
    std::vector<IAlert*> _activeAlerts;
};

}  // namespace Wendax
