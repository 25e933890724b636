#pragma once
// The plain UI text with its font asset.
#include <memory>
#include <utility>

#include "platform/core/Type.h"
#include "platform/ui/Text.h"
#include "services/localization/Font.h"
#include "services/localization/TextAnchor.h"

namespace Wendax::Localization {

/// A Platform::Text whose font is a font asset, as the language settings' overrides name fonts:
/// setting the asset draws the text in the asset's platform font. Every text starts in the
/// "Default" asset.
class UIText : public Platform::Text {
public:
    UIText() = default;
    UIText(const UIText&) = default;

    const std::shared_ptr<Font>& GetFont() const { return _font; }
    /// None draws in the platform's default font.
    void SetFont(std::shared_ptr<Font> font) {
        Text::SetFont(font ? font->Face() : nullptr);
        _font = std::move(font);
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIText>(*this); }

private:
    std::shared_ptr<Font> _font = Font::Default();
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::UIText, "Wendax.Localization.UIText")
