#pragma once
// A plain line of text in a console window.
#include <string>

#include "devconsole/ConsoleWidget.h"

namespace Vornis::DevConsole {

class ConsoleText : public ConsoleWidget {
public:
    explicit ConsoleText(std::string text) : _text(std::move(text)) {}
    std::string Text() const override { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

}  // namespace Vornis::DevConsole
