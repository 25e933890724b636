/*
 * Turns shorthands for messages, loading indicators and hints into calls of the alerts service.
 * The public overloads choose a kind and fill in what the caller left out: an empty localization
 * key, no tag or an endless duration. They all end in Show, which builds the AlertOptions and
 * returns the alert the service gives back. The service is passed in, and nothing is kept between
 * calls.
 */
#include "ui/screens/AlertsServiceExtensions.h"

namespace Wendax::AlertsServiceExtensions {
namespace {

/// The three kinds differ in the shade, the indicator and whether a tap closes them.
enum class Kind { Message, LoadingIndicator, Hint };

/// A loading indicator stays until it is closed.
constexpr float UntilClosed = -1.0f;

// The one place where a kind becomes flags, so a change here reaches every shorthand of that kind.
// The strings are taken by value and moved on into the options.
IAlert& Show(IAlertsService& service, Kind kind, std::string message, std::string localizationKey,
             std::optional<std::string> tag, float duration) {
    AlertOptions options;
    options.Message = std::move(message);
    options.LocalizationKey = std::move(localizationKey);
    options.Tag = std::move(tag);
    options.Duration = duration;
    // Message gives a shade, no indicator and closing by tap; LoadingIndicator gives a shade, an
    // indicator and no closing by tap; Hint gives neither shade nor indicator but closes by tap.
    options.ShowShade = kind != Kind::Hint;
    options.ShowLoadingIndicator = kind == Kind::LoadingIndicator;
    options.AllowCloseByClick = kind != Kind::LoadingIndicator;
    // A CommonAlert destroys its object when its closing fade ends, so callers must not use the
    // reference after that.
    return service.ShowAlert(options);
}

}  // namespace

IAlert& ShowMessage(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                    const std::optional<std::string>& tag, float duration) {
    return Show(service, Kind::Message, message, localizationKey, tag, duration);
}
IAlert& ShowMessage(IAlertsService& service, const std::string& message, float duration) {
    // With an empty key, CommonAlert shows the message as it stands.
    return Show(service, Kind::Message, message, {}, std::nullopt, duration);
}
IAlert& ShowMessage(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                    float duration) {
    return Show(service, Kind::Message, message, localizationKey, std::nullopt, duration);
}
// Needs its own name: message, tag and duration have the same types as the message, key and
// duration of ShowMessage, so the two could not be overloads.
IAlert& ShowMessageWithTag(IAlertsService& service, const std::string& message, const std::string& tag,
                           float duration) {
    return Show(service, Kind::Message, message, {}, tag, duration);
}
IAlert& ShowMessageWithTag(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                           const std::string& tag, float duration) {
    return Show(service, Kind::Message, message, localizationKey, tag, duration);
}

IAlert& ShowLoadingIndicator(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                             const std::optional<std::string>& tag) {
    // UntilClosed is -1, and CommonAlert sets its timer only for a duration above 0, so time never
    // closes this one.
    return Show(service, Kind::LoadingIndicator, message, localizationKey, tag, UntilClosed);
}
IAlert& ShowLoadingIndicator(IAlertsService& service, const std::string& message, const std::string& localizationKey) {
    return Show(service, Kind::LoadingIndicator, message, localizationKey, std::nullopt, UntilClosed);
}
IAlert& ShowLoadingIndicator(IAlertsService& service, const std::string& message) {
    return Show(service, Kind::LoadingIndicator, message, {}, std::nullopt, UntilClosed);
}
IAlert& ShowLoadingIndicator(IAlertsService& service) {
    return Show(service, Kind::LoadingIndicator, {}, {}, std::nullopt, UntilClosed);
}
IAlert& ShowLoadingIndicatorWithTag(IAlertsService& service, const std::string& message,
                                    const std::string& localizationKey, const std::string& tag) {
    return Show(service, Kind::LoadingIndicator, message, localizationKey, tag, UntilClosed);
}
IAlert& ShowLoadingIndicatorWithTag(IAlertsService& service, const std::string& message, const std::string& tag) {
    return Show(service, Kind::LoadingIndicator, message, {}, tag, UntilClosed);
}
// The lone string is the tag here; given to ShowLoadingIndicator it would be the message.
IAlert& ShowLoadingIndicatorWithTag(IAlertsService& service, const std::string& tag) {
    return Show(service, Kind::LoadingIndicator, {}, {}, tag, UntilClosed);
}

IAlert& ShowHint(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                 const std::optional<std::string>& tag, float duration) {
    return Show(service, Kind::Hint, message, localizationKey, tag, duration);
}
IAlert& ShowHint(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                 float duration) {
    return Show(service, Kind::Hint, message, localizationKey, std::nullopt, duration);
}
IAlert& ShowHint(IAlertsService& service, const std::string& message, float duration) {
    return Show(service, Kind::Hint, message, {}, std::nullopt, duration);
}
IAlert& ShowHintWithTag(IAlertsService& service, const std::string& message, const std::string& localizationKey,
                        const std::string& tag, float duration) {
    // The string becomes a filled optional, so even an empty tag is passed on as a tag, unlike
    // std::nullopt.
    return Show(service, Kind::Hint, message, localizationKey, tag, duration);
}
IAlert& ShowHintWithTag(IAlertsService& service, const std::string& message, const std::string& tag, float duration) {
    return Show(service, Kind::Hint, message, {}, tag, duration);
}

}  // namespace Wendax::AlertsServiceExtensions
