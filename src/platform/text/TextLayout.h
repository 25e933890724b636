#pragma once
// A text laid out in a rectangle: shaped into glyphs, ordered by direction, broken into lines,
// sized to fit and aligned; and the text's preferred sizes.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/text/Font.h"
#include "platform/text/TextMarkup.h"
#include "platform/text/TextAnchor.h"

namespace Platform {

class FontFace;

/// What decides a text's look, in the units of its rectangle.
struct TextSettings {
    /// Null: Font::Default().
    const Font* font = nullptr;
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Lines break at the rectangle's width (else only at line feeds).
    bool wrap = true;
    /// The distance between baselines as a multiple of the font's line height.
    float lineSpacing = 1;
    bool richText = true;
    /// The largest size from minSize to maxSize at which the text fits its rectangle, whole words
    /// on each line; fontSize is then not used.
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    /// The paragraphs' base direction: right to left (else the first strong character's).
    bool rightToLeft = false;

    bool operator==(const TextSettings&) const = default;
};

/// A glyph to draw: its pen position on the baseline from the rectangle's upper-left corner
/// (y downwards), its size, slant and colour (none: the component's), and where its characters
/// start in the shown text (UTF-16 units; an ellipsis: where the text was cut).
struct LaidGlyph {
    const FontFace* face = nullptr;
    std::uint32_t glyph = 0, cluster = 0;
    float x = 0, y = 0, size = 0;
    bool italic = false;
    std::optional<Color32> color;
};

/// Lays texts out; keeps what it made until its inputs change, so laying the same text out again
/// allocates nothing. A text that does not fit its rectangle, even at the best fit's least size,
/// is cut at the rectangle: the lines below it are left out and the last line shown, or a line
/// wider than the rectangle, ends in an ellipsis. Main thread.
class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&);
    TextLayout& operator=(const TextLayout&);

    /// Lays `text` out in a rectangle of `size`.
    void Build(std::string_view text, const TextSettings& settings, Vector2 size);
    std::span<const LaidGlyph> Glyphs() const { return _glyphs; }
    /// The size the text was laid out at (the best fit's, else its font size).
    float FontSizeUsed() const { return _sizeUsed; }
    /// Whether the text was cut with an ellipsis.
    bool Truncated() const { return _truncated; }
    std::size_t LineCount() const { return _lineCount; }
    /// The text as shown, without markup (UTF-16).
    const std::u16string& ShownText() const;

    /// The widest paragraph on one line at the font size.
    float PreferredWidth(std::string_view text, const TextSettings& settings);
    /// The height of the text's lines at the font size, broken at `width` when it wraps.
    float PreferredHeight(std::string_view text, const TextSettings& settings, float width);

    /// Whether layouts take their shortcuts (on by default): off, every text goes the full way, so
    /// tests can check that the shortcuts give the same results.
    static void UseShortcuts(bool on);

private:
    struct Shaped;
    struct Arranged;
    /// Shapes the text when it or its font, style, markup or direction changed.
    void Shape(std::string_view text, const TextSettings& settings);
    /// Breaks and measures the lines at `size` into `into` (no glyphs); returns whether they fit
    /// `box`. `fontSize` is the text's own size, which markup sizes scale with.
    bool Arrange(Arranged& into, float fontSize, float size, bool wrap, float lineSpacing, Vector2 box);
    void Emit(const TextSettings& settings, Vector2 box);

    std::unique_ptr<Shaped> _shaped;
    std::unique_ptr<Arranged> _arranged;
    /// Lines measured for the preferred sizes, kept apart from those drawn.
    std::unique_ptr<Arranged> _measured;
    /// The last preferred size measured, as layouts ask for it again and again: the shaping it
    /// was measured on (counted up on each new one), the settings, the width (-1: the width).
    struct Measure {
        std::uint64_t shaping = 0;
        TextSettings settings;
        float width = 0, value = 0;
    };
    std::optional<Measure> _lastMeasure;
    std::uint64_t _shaping = 0;
    float Measured(std::string_view text, const TextSettings& settings, float width);
    std::string _builtText;
    TextSettings _builtSettings;
    Vector2 _builtSize{-1, -1};
    bool _built = false;
    std::vector<LaidGlyph> _glyphs;
    float _sizeUsed = 0;
    bool _truncated = false;
    std::size_t _lineCount = 0;
};

}  // namespace Platform
