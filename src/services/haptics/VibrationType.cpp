#include "services/haptics/VibrationType.h"

namespace Wendax {

std::string ToString(VibrationType type) {
    switch (type) {
        case VibrationType::None: return "None";
        case VibrationType::Standard: return "Standard";
        case VibrationType::Alert: return "Alert";
        case VibrationType::Peek: return "Peek";
        case VibrationType::Pop: return "Pop";
        case VibrationType::Cancel: return "Cancel";
        case VibrationType::TryAgain: return "TryAgain";
        case VibrationType::Failed: return "Failed";
        case VibrationType::NotificationSuccess: return "NotificationSuccess";
        case VibrationType::NotificationWarning: return "NotificationWarning";
        case VibrationType::NotificationError: return "NotificationError";
        case VibrationType::ImpactLight: return "ImpactLight";
        case VibrationType::ImpactMedium: return "ImpactMedium";
        case VibrationType::ImpactHeavy: return "ImpactHeavy";
        case VibrationType::Selection: return "Selection";
        case VibrationType::ImpactSoft: return "ImpactSoft";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Wendax
