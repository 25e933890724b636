#pragma once
// One request for an alert: what it shows and how it goes away.
#include <optional>
#include <string>

namespace Wendax {

struct AlertOptions {
    static constexpr float DefaultDuration = 1.0f;

    /// The text shown; with a key, the text shown only while the localization service is disabled.
    std::string Message;
    std::string LocalizationKey;
    /// The name the alert can be closed by; none is a tag of its own (it equals only none).
    std::optional<std::string> Tag;
    /// Seconds the alert stays once it has appeared; 0 or less: until closed.
    float Duration = DefaultDuration;
    /// The full-screen shade behind the alert.
    bool ShowShade = true;
    bool ShowLoadingIndicator = false;
    /// A tap on the alert or the back button closes it.
    bool AllowCloseByClick = true;
};

}  // namespace Wendax
