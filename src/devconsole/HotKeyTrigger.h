#pragma once
// Opens the console on a key pressed with a set of modifier keys.
#include <cstdint>

#include "devconsole/IDevConsoleTrigger.h"
#include "platform/input/KeyCode.h"

namespace Vornis::DevConsole {

/// Either key of a pair counts (left or right Shift...). Bit flags.
enum class KeyModifiers : std::int32_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
    return static_cast<KeyModifiers>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Fires in the frame the key goes down while exactly the given modifiers are held, so that
/// Ctrl+Shift+D does not also fire a Ctrl+D binding.
class HotKeyTrigger : public IDevConsoleTrigger {
public:
    HotKeyTrigger(Platform::KeyCode keyCode, KeyModifiers keyModifiers)
        : _keyCode(keyCode), _keyModifiers(keyModifiers) {}

    Platform::KeyCode KeyCode() const { return _keyCode; }
    KeyModifiers Modifiers() const { return _keyModifiers; }
    bool Poll() override;

    /// The modifiers held now.
    static KeyModifiers HeldModifiers();

private:
    Platform::KeyCode _keyCode;
    KeyModifiers _keyModifiers;
};

}  // namespace Vornis::DevConsole
