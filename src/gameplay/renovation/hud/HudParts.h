#pragma once
// Small helpers the renovation HUD's pieces share.
#include <string>

#include "platform/ui/Image.h"

namespace Game::HudParts {

/// The key's localized text, or the key itself while the localization is not ready.
std::string Localized(const std::string& key);
/// Sets the picture's alpha, keeping its colour; nothing for none.
void SetAlpha(Platform::Image* image, float alpha);

}  // namespace Game::HudParts
