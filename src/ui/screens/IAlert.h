#pragma once
// An alert on screen, and what it knows of the service that showed it.
#include <optional>
#include <string>

#include "ui/screens/AlertOptions.h"

namespace Wendax {

class IAlert {
public:
    virtual ~IAlert() = default;
    virtual const std::optional<std::string>& Tag() const = 0;
    /// Starts closing; once only, later calls do nothing.
    virtual void Close() = 0;
};

class IAlertImpressionContext {
public:
    virtual ~IAlertImpressionContext() = default;
    virtual const AlertOptions& Options() const = 0;
    virtual void AddActiveAlert(IAlert& alert) = 0;
    virtual void RemoveActiveAlert(IAlert& alert) = 0;
};

}  // namespace Wendax
