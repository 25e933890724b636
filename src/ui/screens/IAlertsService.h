#pragma once
// Contract of the overlay alerts: hints and messages above everything else.
#include <optional>
#include <string>

#include "ui/screens/AlertOptions.h"
#include "ui/screens/IAlert.h"

namespace Wendax {

/// No queue: every request shows a new alert at once, drawn above the older ones. Main thread.
class IAlertsService {
public:
    virtual ~IAlertsService() = default;
    /// The alert shown; it lives until it has closed (or its scene goes).
    virtual IAlert& ShowAlert(const AlertOptions& options) = 0;
    /// Closes the alert when it is one of the active alerts; nothing otherwise (none, closing,
    /// gone).
    virtual void CloseAlert(IAlert* alert) = 0;
    /// Closes the first active alert, in showing order, whose tag equals `tag` exactly (none
    /// equals none); others with that tag stay.
    virtual void CloseAlert(const std::optional<std::string>& tag) = 0;
};

}  // namespace Wendax
