#pragma once
// A read-only "title: value" row whose value text the window updates.
#include <optional>
#include <string>

#include "devconsole/ConsoleWidget.h"
#include "platform/math/Color.h"
#include "services/localization/TextAnchor.h"

namespace Vornis::DevConsole {

using TextAnchor = Wendax::Localization::TextAnchor;

class ConsoleLabelProperty : public ConsoleWidget {
public:
    ConsoleLabelProperty(std::string title, std::string value) : _title(std::move(title)), _value(std::move(value)) {}

    const std::string& Title() const { return _title; }
    /// May carry the console's rich-text colour tags.
    const std::string& ValueText() const { return _value; }
    void SetValueText(std::string value) { _value = std::move(value); }
    std::string Text() const override { return _title; }

    /// None: the console's own text colour.
    const std::optional<Platform::Color>& Color() const { return _color; }
    ConsoleLabelProperty& SetColor(float r, float g, float b, float a) {
        _color = Platform::Color(r, g, b, a);
        return *this;
    }
    TextAnchor TextAlignment() const { return _alignment; }
    ConsoleLabelProperty& SetTextAlignment(TextAnchor anchor) {
        _alignment = anchor;
        return *this;
    }

private:
    std::string _title;
    std::string _value;
    std::optional<Platform::Color> _color;
    TextAnchor _alignment = TextAnchor::MiddleLeft;
};

}  // namespace Vornis::DevConsole
