#pragma once
// Toggles the console on a key pressed with a set of modifier keys.
#include <cstdint>
#include <memory>
#include <optional>

#include "devconsole/host/IDevConsole.h"
#include "platform/core/Type.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::DevConsole {

/// Either key of a pair counts (left or right Shift...). Bit flags.
enum class KeyModifiers : std::int32_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
    return static_cast<KeyModifiers>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasModifier(KeyModifiers set, KeyModifiers flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

/// Watches the key every frame on an object kept across scene loads. A press toggles the console
/// once however long it is held, when every required modifier is held at that moment (others
/// are not checked: Ctrl+Shift+D also toggles a Ctrl+D console). A key outside the supported
/// ones, or no keyboard at binding, logs a warning and never fires; so does a keyboard that is
/// gone later.
class HotKeyEngineInputHandler final : public Platform::Component {
public:
    HotKeyEngineInputHandler() = default;
    HotKeyEngineInputHandler(const HotKeyEngineInputHandler& other) : Component(other) {}

    void Init(IDevConsole& console, KeyModifiers modifiers, Platform::KeyCode key);
    /// The key watched; none when unsupported or bound without a keyboard.
    std::optional<Platform::KeyCode> Control() const { return _control; }
    /// The supported keys: Space, Return, Tab, Backspace, Escape, Minus, Equals, Backslash, the
    /// digits, the letters, Delete, Insert, Home, End, Page Up and Down, F1 to F12, the keypad's
    /// digits, period, divide, multiply, minus, plus and Enter.
    static bool IsSupported(Platform::KeyCode key);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HotKeyEngineInputHandler>(*this); }
    void Update() override;

private:
    IDevConsole* _console = nullptr;
    KeyModifiers _modifiers = KeyModifiers::None;
    std::optional<Platform::KeyCode> _control;
    bool _isPressed = false;
};

class HotKeyTrigger final : public IDevConsoleTrigger {
public:
    HotKeyTrigger(Platform::KeyCode keyCode, KeyModifiers keyModifiers) : _keyCode(keyCode), _keyModifiers(keyModifiers) {}

    Platform::KeyCode KeyCode() const { return _keyCode; }
    KeyModifiers Modifiers() const { return _keyModifiers; }
    /// Makes the handler object "HotKeyEngineInputHandler" on the first binding (again when it
    /// was destroyed) and hands it the console, the modifiers and the key.
    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;
    HotKeyEngineInputHandler* Handler() const { return _handler.Get(); }

private:
    Platform::KeyCode _keyCode;
    KeyModifiers _keyModifiers;
    Platform::ObjectRef<HotKeyEngineInputHandler> _handler;
};

}  // namespace Vornis::DevConsole

PLATFORM_TYPE_NAME(Vornis::DevConsole::HotKeyEngineInputHandler, "Vornis.DevConsole.HotKeyEngineInputHandler")
