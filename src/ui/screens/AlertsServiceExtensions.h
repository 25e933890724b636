#pragma once
// Shorthands of the alerts service: messages, loading indicators and hints.
#include <optional>
#include <string>

#include "ui/screens/IAlertsService.h"

namespace Wendax::AlertsServiceExtensions {

// Messages: over the shade, closed by a tap or the back button, for `duration` seconds.
IAlert& ShowMessage(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                    const std::optional<std::string>& tag, float duration);
IAlert& ShowMessage(IAlertsService& service, const std::string& message, float duration);
IAlert& ShowMessage(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                    float duration);
IAlert& ShowMessageWithTag(IAlertsService& service, const std::string& message, const std::string& tag, float duration);
IAlert& ShowMessageWithTag(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                           const std::string& tag, float duration);

// Loading indicators: over the shade, until closed by code (taps and the back button do not).
IAlert& ShowLoadingIndicator(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                             const std::optional<std::string>& tag);
IAlert& ShowLoadingIndicator(IAlertsService& service, const std::string& message, const std::string& localizationKey);
IAlert& ShowLoadingIndicator(IAlertsService& service, const std::string& message);
IAlert& ShowLoadingIndicator(IAlertsService& service);
IAlert& ShowLoadingIndicatorWithTag(IAlertsService& service, const std::string& message,
                                    const std::string& localizationKey, const std::string& tag);
IAlert& ShowLoadingIndicatorWithTag(IAlertsService& service, const std::string& message, const std::string& tag);
IAlert& ShowLoadingIndicatorWithTag(IAlertsService& service, const std::string& tag);

// Hints: no shade, closed by a tap or the back button, for `duration` seconds.
IAlert& ShowHint(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                 const std::optional<std::string>& tag, float duration);
IAlert& ShowHint(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                 float duration);
IAlert& ShowHint(IAlertsService& service, const std::string& message, float duration);
IAlert& ShowHintWithTag(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                        const std::string& tag, float duration);
IAlert& ShowHintWithTag(IAlertsService& service, const std::string& message, const std::string& tag, float duration);

}  // namespace Wendax::AlertsServiceExtensions
