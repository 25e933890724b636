#pragma once
// A read-only "title: value" row whose value text the window updates.
#include <string>

#include "devconsole/ConsoleWidget.h"

namespace Vornis::DevConsole {

class ConsoleLabelProperty : public ConsoleWidget {
public:
    ConsoleLabelProperty(std::string title, std::string value) : _title(std::move(title)), _value(std::move(value)) {}

    const std::string& Title() const { return _title; }
    /// May carry the console's rich-text colour tags.
    const std::string& ValueText() const { return _value; }
    void SetValueText(std::string value) { _value = std::move(value); }
    std::string Text() const override { return _title; }

private:
    std::string _title;
    std::string _value;
};

}  // namespace Vornis::DevConsole
