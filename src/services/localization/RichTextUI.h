#pragma once
// The rich-text UI component: a text that may be absent, drawn in a set of font styles.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Type.h"
#include "platform/ui/Graphic.h"

namespace Wendax::Localization {

/// Style flags of a rich text; the case styles change how letters are drawn, not the text itself.
enum class FontStyles : std::int32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    LowerCase = 4,
    UpperCase = 8,
};

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// As data: headless nothing is laid out.
class RichTextUI : public Platform::Graphic {
public:
    const std::optional<std::string>& GetText() const { return _text; }
    void SetText(std::optional<std::string> text) { _text = std::move(text); }
    FontStyles FontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyles style) { _fontStyle = style; }

private:
    std::optional<std::string> _text;
    FontStyles _fontStyle = FontStyles::Normal;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::RichTextUI, "Wendax.Localization.RichTextUI")
