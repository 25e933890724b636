/*
 * Holds a text's look and lays it out lazily. A changed setting marks the mesh through
 * OnContentChanged, which requests a layout rebuild only where the text's size matters. Reading
 * Layout gathers the current text, settings and rectangle size and hands them to the mutable
 * layout object, so setters need not touch it.
 */
#include "platform/ui/Text.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

// The layout is not copied: the copy makes its own for its own rectangle when first drawn.
Text::Text(const Text& other)
    : Graphic(other),
      _text(other._text),
      _fontSize(other._fontSize),
      _font(other._font),
      _fontStyle(other._fontStyle),
      _alignment(other._alignment),
      _horizontalOverflow(other._horizontalOverflow),
      _lineSpacing(other._lineSpacing),
      _richText(other._richText),
      _bestFit(other._bestFit),
      _minSize(other._minSize),
      _maxSize(other._maxSize),
      _rightToLeft(other._rightToLeft) {}

void Text::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    OnContentChanged();
}

void Text::SetFontSize(int size) { Change(_fontSize, size < 0 ? 0 : size); }

void Text::SetFont(std::shared_ptr<Font> font) { Change(_font, std::move(font)); }

void Text::OnContentChanged() {
    // Comes before the early return, so an inactive text or one without a rectangle still has its
    // mesh marked.
    SetVerticesDirty();
    auto* rect = GetComponent<RectTransform>();
    if (!rect || !IsActiveAndEnabled()) return;
    // Only a layout that reads the text's size runs again.
    const auto* parent = rect->ParentRect();
    // Only the direct parent is checked for a group.
    const bool inGroup = parent && parent->GetComponent<HorizontalOrVerticalLayoutGroup>();
    if (inGroup || GetComponent<ContentSizeFitter>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Without a RectTransform the size falls back to 100 x 100, the same as a new element's default.
Vector2 Text::GetRectSize() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->GetRect().Size() : Vector2{100, 100};
}

TextSettings Text::Settings() const {
    TextSettings settings;
    // A borrowed pointer: the settings must not outlive this text's hold on the font. It stays
    // null when no font is set.
    settings.font = _font.get();
    settings.fontSize = static_cast<float>(_fontSize);
    settings.fontStyle = _fontStyle;
    settings.alignment = _alignment;
    settings.wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    settings.lineSpacing = _lineSpacing;
    settings.richText = _richText;
    settings.bestFit = _bestFit;
    settings.minSize = _minSize;
    settings.maxSize = _maxSize;
    settings.rightToLeft = _rightToLeft;
    return settings;
}

const TextLayout& Text::Layout() const {
    _layout.Build(_text, Settings(), GetRectSize());
    return _layout;
}

// Measured without the rectangle, so a layout can ask for the preferred width before it has
// assigned a size.
float Text::PreferredWidth() const { return _layout.PreferredWidth(_text, Settings()); }

float Text::PreferredHeight(float width) const { return _layout.PreferredHeight(_text, Settings(), width); }

}  // namespace Platform
