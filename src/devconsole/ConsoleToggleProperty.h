#pragma once
// An on/off row of a console window with a value-changed handler.
#include <functional>
#include <string>

#include "devconsole/ConsoleWidget.h"

namespace Vornis::DevConsole {

class ConsoleToggleProperty : public ConsoleWidget {
public:
    using ValueChanged = std::function<void(ConsoleToggleProperty&)>;
    ConsoleToggleProperty(std::string title, ValueChanged onValueChanged)
        : _title(std::move(title)), _onValueChanged(std::move(onValueChanged)) {}

    const std::string& Title() const { return _title; }
    std::string Text() const override { return _title; }
    bool Value() const { return _value; }
    /// Sets the value from code, whether or not the toggle is usable; the handler runs only on a change.
    void SetValue(bool value);
    /// A tap by the player: flips the value while the toggle is usable; tells whether it did.
    bool Click();

private:
    std::string _title;
    ValueChanged _onValueChanged;
    bool _value = false;
};

}  // namespace Vornis::DevConsole
