/*
 * Polls one key per frame and toggles the console when a new press meets the required modifiers.
 * HotKeyTrigger holds the configured combination and, on binding, finds or makes the handler
 * component that does the polling. Init decides whether the handler is live: Update does nothing
 * unless a key was accepted there.
 */
#include "devconsole/host/HotKeyTrigger.h"

#include "platform/core/Console.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputDevices.h"
#include "platform/scene/GameObject.h"

namespace Vornis::DevConsole {

using Platform::KeyCode;

namespace {

// Both ends are included; this relies on the key codes of a range being consecutive in the enum.
bool Within(KeyCode key, KeyCode first, KeyCode last) { return key >= first && key <= last; }

}  // namespace

bool HotKeyEngineInputHandler::IsSupported(KeyCode key) {
    switch (key) {
        case KeyCode::Space: case KeyCode::Return: case KeyCode::Tab: case KeyCode::Backspace: case KeyCode::Escape:
        case KeyCode::Minus: case KeyCode::Equals: case KeyCode::Backslash: case KeyCode::Delete: case KeyCode::Insert:
        case KeyCode::Home: case KeyCode::End: case KeyCode::PageUp: case KeyCode::PageDown: case KeyCode::KeypadPeriod:
        case KeyCode::KeypadDivide: case KeyCode::KeypadMultiply: case KeyCode::KeypadMinus: case KeyCode::KeypadPlus:
        case KeyCode::KeypadEnter:
            return true;
        default:
            return Within(key, KeyCode::Alpha0, KeyCode::Alpha9) || Within(key, KeyCode::A, KeyCode::Z) ||
                   Within(key, KeyCode::F1, KeyCode::F12) || Within(key, KeyCode::Keypad0, KeyCode::Keypad9);
    }
}

void HotKeyEngineInputHandler::Init(IDevConsole& console, KeyModifiers modifiers, KeyCode key) {
    _console = &console;
    _modifiers = modifiers;
    _isPressed = false;
    // Cleared first and set again on the last line, so that a binding that fails also drops the
    // key of an earlier one.
    _control.reset();
    if (!IsSupported(key)) {
        Platform::Console::LogWarning("Failed to handle key '" + Platform::KeyCodeName(key) + "'. Not implemented.");
        return;
    }
    if (!Platform::InputDevices::HasKeyboard()) {
        Platform::Console::LogWarning("No keyboard: the hot key '" + Platform::KeyCodeName(key) + "' is off.");
        return;
    }
    _control = key;
}

void HotKeyEngineInputHandler::Update() {
    if (!_control || !_console || !Platform::InputDevices::HasKeyboard()) return;
    const bool held = Platform::Input::GetKey(*_control);
    if (_isPressed) {
        // Releasing the key re-arms the handler; until then a held key ends here on each frame.
        if (!held) _isPressed = false;
        return;
    }
    if (!held) return;
    // Set before the modifiers are tested, so a press without them is used up: holding D and then
    // adding Ctrl does not toggle a Ctrl+D console until D is pressed again.
    _isPressed = true;
    if (HasModifier(_modifiers, KeyModifiers::Shift) && !Platform::Keyboard::ShiftPressed()) return;
    if (HasModifier(_modifiers, KeyModifiers::Ctrl) && !Platform::Keyboard::CtrlPressed()) return;
    if (HasModifier(_modifiers, KeyModifiers::Alt) && !Platform::Keyboard::AltPressed()) return;
    Toggle(*_console);
}

void HotKeyTrigger::BindToDevConsole(IDevConsoleDesigner&, IDevConsole& console) {
    auto* handler = _handler.Get();
    if (!handler) {
        auto& object = Platform::GameObject::Create("HotKeyEngineInputHandler");
        handler = &object.AddComponent<HotKeyEngineInputHandler>();
        Platform::Object::DontDestroyOnLoad(&object);
        _handler = handler;
    }
    // Runs for a reused handler too, replacing its console, modifiers and key. The handler keeps a
    // plain pointer to the console, which therefore has to outlive its polling.
    handler->Init(console, _keyModifiers, _keyCode);
}

}  // namespace Vornis::DevConsole
