#pragma once
// A UI element that shows a line or block of text.
#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace Platform {

/// Text, tint and font size, as data (no glyphs are laid out headless).
class Text : public Graphic {
public:
    static constexpr int DefaultFontSize = 14;

    Text() = default;
    Text(const Text&) = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    std::string DrawnText() const override { return _text; }
    int FontSize() const { return _fontSize; }
    /// Sizes below 0 are taken as 0.
    void SetFontSize(int size) { _fontSize = size < 0 ? 0 : size; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

private:
    std::string _text;
    int _fontSize = DefaultFontSize;
};

}  // namespace Platform
