#pragma once
// Named inputs bound to keys, the assets that hold them, and the list of every live action.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/input/KeyCode.h"

namespace Platform {

/// An input the game reacts to by name ("BackButton"). While enabled, Performed is raised once in
/// each frame in which one of its keys went down (the input step runs before the scene's Update);
/// Trigger raises it at once, as a device event would. Starts disabled. Main thread only.
class InputAction {
public:
    explicit InputAction(std::string name, std::vector<KeyCode> bindings = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<KeyCode>& Bindings() const { return _bindings; }
    bool Enabled() const { return _enabled; }
    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }
    /// Listeners receive the action.
    Event<InputAction&>& Performed() { return _performed; }
    /// Raises Performed when enabled; false (nothing raised) when disabled.
    bool Trigger();

private:
    std::string _name;
    std::vector<KeyCode> _bindings;
    bool _enabled = false;
    Event<InputAction&> _performed;
};

/// A named set of actions, as an input settings asset holds them.
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    InputAction& AddAction(std::string name, std::vector<KeyCode> bindings = {});
    /// The action of that name, or null.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }

private:
    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
};

/// Every action alive in the process.
class InputSystem {
public:
    /// In creation order.
    static std::vector<InputAction*> Actions();
    /// The enabled ones, in creation order.
    static std::vector<InputAction*> ListEnabledActions();
};

/// The key of a KeyCode member name ("Escape", "A", "F1"), or none.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace Platform
