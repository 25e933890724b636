#include "ui/kit/ColorScheme.h"

#include <algorithm>

namespace Wendax {

void ColorSchemeComponent::SetColorScheme(std::shared_ptr<const ColorScheme> scheme) {
    _colorScheme = std::move(scheme);
    if (!_colorScheme) return;
    const auto count = std::min(_graphics.size(), _colorScheme->Colors.size());
    for (std::size_t i = 0; i < count; ++i)
        if (auto* graphic = _graphics[i].Get()) graphic->SetColor(_colorScheme->Colors[i]);
}

}  // namespace Wendax
