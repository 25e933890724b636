#pragma once
// An integer input field of a console window.
#include <cstdint>
#include <functional>

#include "devconsole/ConsoleWidget.h"

namespace Vornis::DevConsole {

class ConsoleIntField : public ConsoleWidget {
public:
    using ValueEntered = std::function<void(std::int32_t)>;
    explicit ConsoleIntField(std::int32_t value) : _value(value) {}

    std::int32_t Value() const { return _value; }
    /// Shows a value set by code; no handler runs.
    void SetValue(std::int32_t value) { _value = value; }
    /// Runs on a value the player typed in; without one, typing only changes what the field shows.
    void SetOnValueEntered(ValueEntered handler) { _onValueEntered = std::move(handler); }
    /// The player typed `value`: taken only while the field is usable; tells whether it was.
    bool Enter(std::int32_t value);

private:
    std::int32_t _value;
    ValueEntered _onValueEntered;
};

}  // namespace Vornis::DevConsole
