/*
 * Fetches display text and changes image alpha; an empty key returns before the localization
 * service is touched, and the colour is read and written back whole.
 */
#include "gameplay/renovation/hud/HudParts.h"

#include "services/localization/LocalizationService.h"

namespace Game::HudParts {

std::string Localized(const std::string& key) {
    if (key.empty()) return key;
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    return localization.IsReady() ? localization.GetLocalizedString(key) : key;
}

void SetAlpha(Platform::Image* image, float alpha) {
    if (!image) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace Game::HudParts
