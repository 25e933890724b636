#pragma once
// A UI element that shows a line or block of text.
#include <memory>
#include <string>
#include <utility>

#include "platform/text/Font.h"
#include "platform/text/TextAnchor.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace Platform {

/// Whether lines break at the rectangle's width (Wrap) or only at line feeds (Overflow); either
/// way what does not fit is cut at the rectangle with an ellipsis.
enum class HorizontalWrapMode : int { Wrap = 0, Overflow = 1 };

/// A text in its font, size, style, alignment and colour, laid out in its rectangle (lines broken
/// at its width, or at line feeds only; its line spacing; the largest size that fits when best fit
/// is on; the rich-text tags <b>, <i>, <color=…> and <size=…> unless markup is off; right-to-left
/// paragraphs when its direction says so). As the game's screens are authored, a text starts
/// centred and best-fitted to its rectangle (sizes 10 to 60), so that every language's text fills
/// the room it is given; a text of a fixed size turns best fit off. Texts are drawn by
/// ScreenFrame; layouts read its preferred size. The layout is made when first read and again only
/// when something it depends on changed. Main thread.
class Text : public Graphic {
public:
    static constexpr int DefaultFontSize = 14;

    Text() = default;
    Text(const Text& other);

    const std::string& GetText() const { return _text; }
    std::string DrawnText() const override { return _text; }
    void SetText(std::string text);
    int FontSize() const { return _fontSize; }
    /// Sizes below 0 are taken as 0.
    void SetFontSize(int size);
    /// Null draws in Font::Default().
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { Change(_fontStyle, style); }
    /// Where the lines sit in the rectangle (centred by default).
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { Change(_alignment, alignment); }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { Change(_horizontalOverflow, mode); }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value) { Change(_richText, value); }
    /// Best fit: the largest size from the least to the greatest at which the text fits.
    bool ResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value) { Change(_bestFit, value); }
    int ResizeTextMinSize() const { return _minSize; }
    void SetResizeTextMinSize(int size) { Change(_minSize, size); }
    int ResizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMaxSize(int size) { Change(_maxSize, size); }
    /// Paragraphs that run right to left (a right-to-left language's text), else the direction of
    /// their first letter.
    bool RightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool value) { Change(_rightToLeft, value); }

    /// What decides the text's look, as the layout reads it.
    TextSettings Settings() const;
    /// The text laid out in its rectangle as it is now.
    const TextLayout& Layout() const;
    /// The width of its widest paragraph on one line, at its font size.
    float PreferredWidth() const;
    /// The height of its lines at its font size, broken at its rectangle's width.
    float PreferredHeight() const { return PreferredHeight(GetRectSize().x); }
    float PreferredHeight(float width) const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        OnContentChanged();
    }
    /// The mesh is marked, and a layout that sizes itself to the text is asked to run again.
    void OnContentChanged();
    Vector2 GetRectSize() const;

    std::string _text;
    int _fontSize = DefaultFontSize;
    std::shared_ptr<Font> _font;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    float _lineSpacing = 1;
    bool _richText = true;
    bool _bestFit = true;
    int _minSize = 10, _maxSize = 60;
    bool _rightToLeft = false;
    mutable TextLayout _layout;
};

}  // namespace Platform
