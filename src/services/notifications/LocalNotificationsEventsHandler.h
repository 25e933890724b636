#pragma once
// Scene component that hands the application's pause and resume to the notifications service.
#include <memory>

#include "platform/scene/Component.h"

namespace Wendax::LocalNotifications {

class LocalNotificationsService;

/// Pause calls the service's OnBackground, resume its OnForeground. Holds the service weakly.
class LocalNotificationsEventsHandler : public Platform::Component {
public:
    void SetService(std::weak_ptr<LocalNotificationsService> service) { _service = std::move(service); }

protected:
    void OnApplicationPause(bool paused) override;

private:
    std::weak_ptr<LocalNotificationsService> _service;
};

}  // namespace Wendax::LocalNotifications
