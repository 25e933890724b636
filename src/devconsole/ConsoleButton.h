#pragma once
// A push button of a console window.
#include <functional>
#include <string>

#include "devconsole/ConsoleWidget.h"

namespace Vornis::DevConsole {

class ConsoleButton : public ConsoleWidget {
public:
    ConsoleButton(std::string caption, std::function<void()> onClick)
        : _caption(std::move(caption)), _onClick(std::move(onClick)) {}

    const std::string& Caption() const { return _caption; }
    std::string Text() const override { return _caption; }
    /// A press by the player: runs the handler only while the button is usable (IsUsable) and
    /// tells whether it ran. Errors of the handler reach the caller.
    bool Click();

private:
    std::string _caption;
    std::function<void()> _onClick;
};

}  // namespace Vornis::DevConsole
