#pragma once
// Named inputs, the maps and assets that hold them, and the list of every live action.
//
// Sections: phases and bindings, the callback context, InputAction, InputActionMap,
// InputActionAsset (with its JSON definition), InputSystem.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace Platform {

class InputAction;
class InputActionMap;
class InputActionAsset;

enum class InputActionType : std::int32_t { Value = 0, Button = 1, PassThrough = 2 };
enum class InputActionPhase : std::int32_t { Disabled = 0, Waiting = 1, Started = 2, Performed = 3, Canceled = 4 };

/// One control an action listens to. Paths: "<Keyboard>/<KeyCode name>" or the input system's
/// key names ("<Keyboard>/z", "space", "escape", "1"), "<Mouse>/leftButton", "<Mouse>/position",
/// "<Touchscreen>/touchN/press", "<Touchscreen>/touchN/tap" (down as that finger joins) and
/// "<Touchscreen>/touchN/position" (the N-th finger in the touch
/// list, N 0 to 9; primaryTouch is touch0). Any other path binds to nothing.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    /// The device part of the path ("Mouse" of "<Mouse>/position"), empty without one.
    std::string_view Device() const;
    /// A mask matches when each of its non-empty fields (path, id, action, groups: one of the
    /// binding's ";"-separated groups) equals the binding's.
    bool Matches(const InputBinding& mask) const;
    static InputBinding MaskByGroup(std::string group);
};

/// What a listener of an action's phase events is handed.
struct InputActionCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    /// Unscaled frame time of the change, and of the start of the interaction.
    double time = 0;
    double startTime = 0;
    /// The binding's path that drove the change (empty for Trigger).
    std::string controlPath;

    Vector2 ReadVector2() const;
    bool ReadValueAsButton() const;
    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
};

/// An input the game reacts to by name. Polled once a frame before the scene's Update while
/// enabled:
/// - a Button without interactions: Started then Performed when a bound control goes down
///   (a key press between frames counts), Canceled when none is held any more;
/// - a Button with the "Tap" interaction: Started on the press, Performed when released within
///   TapTime, Canceled as soon as the press lasts longer;
/// - a Button with the "Press" interaction: as without one (behavior=0), Performed on the
///   release instead (behavior=1), or on both (behavior=2);
/// - a Value: Started and Performed when the value leaves zero, Performed on each change, Canceled
///   when it returns to zero; the value is the last changed control's. With InitialStateCheck,
///   Enable reports the controls' current state at once (a held button starts, a position is
///   performed), otherwise only changes after Enable count.
/// Trigger raises Performed at once, as a device event would. Starts disabled. Main thread only.
class InputAction {
public:
    using Context = InputActionCallbackContext;
    /// The tap interaction's defaults: the longest press that still taps, and the press point.
    static constexpr double DefaultTapTime = 0.2;
    static constexpr float DefaultPressPoint = 0.5f;

    /// A button bound to keys.
    explicit InputAction(std::string name, std::vector<KeyCode> keys = {});
    InputAction(std::string name, InputActionType type, std::string expectedControlType = {},
                std::string interactions = {}, bool initialStateCheck = false, std::string id = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionType Type() const { return _type; }
    const std::string& ExpectedControlType() const { return _expectedControlType; }
    const std::string& Interactions() const { return _interactions; }
    bool InitialStateCheck() const { return _initialStateCheck; }
    /// The map holding the action, or null for a free-standing one.
    InputActionMap* ActionMap() const { return _map; }

    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    /// The keys of its keyboard bindings.
    std::vector<KeyCode> Keys() const;
    void AddBinding(InputBinding binding);

    bool Enabled() const { return _enabled; }
    void Enable();
    void Disable();
    InputActionPhase Phase() const { return _phase; }
    bool IsPressed() const { return _pressed; }
    /// The action's current value: a position, or 1/0 for a button.
    Vector2 ReadVector2() const { return _value; }
    bool ReadValueAsButton() const { return _pressed; }

    Event<const Context&>& Started() { return _started; }
    Event<const Context&>& Performed() { return _performed; }
    Event<const Context&>& Canceled() { return _canceled; }
    /// Raises Performed when enabled; false (nothing raised) when disabled.
    bool Trigger();

private:
    friend class InputActionMap;
    friend class InputActionDispatch;
    struct BindingState {
        bool pressed = false;
        Vector2 value;
    };

    void Poll(double now);
    void PollButton(double now, bool wentDown, bool held, const std::string& path);
    void PollValue(double now);
    /// The binding's control state now; `wentDown` also for a press released since the last poll.
    BindingState Read(const InputBinding& binding, bool& wentDown) const;
    bool Usable(const InputBinding& binding) const;
    void Raise(InputActionPhase phase, double now, const std::string& path);
    void CheckInitialState(double now);

    std::string _name;
    std::string _id;
    InputActionType _type = InputActionType::Button;
    std::string _expectedControlType;
    std::string _interactions;
    /// The tap interaction's longest press, when the action has one.
    std::optional<double> _tapTime;
    /// The press interaction's behaviour (0 press only, 1 release only, 2 both; 0 without one).
    int _pressBehavior = 0;
    bool _initialStateCheck = false;
    InputActionMap* _map = nullptr;
    std::vector<InputBinding> _bindings;
    std::vector<BindingState> _bindingStates;
    bool _enabled = false;
    InputActionPhase _phase = InputActionPhase::Disabled;
    bool _pressed = false;
    double _startTime = 0;
    Vector2 _value;
    Event<const Context&> _started;
    Event<const Context&> _performed;
    Event<const Context&> _canceled;
};

/// A named group of actions with their bindings, switched on and off together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name, std::string id = {}, InputActionAsset* asset = nullptr);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionAsset* Asset() const { return _asset; }
    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Button,
                           std::string expectedControlType = {}, std::string interactions = {},
                           bool initialStateCheck = false, std::string id = {});
    /// Adds the binding to the action it names; ArgumentException when the map has no such action.
    void AddBinding(InputBinding binding);
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    /// Every binding of the map, in definition order.
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    /// By name (case-insensitive) or id; null, or ArgumentException with throwIfNotFound.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

    /// On when every action is; a map without actions, when switched on last.
    bool enabled() const;
    void Enable();
    void Disable();

private:
    std::string _name;
    std::string _id;
    InputActionAsset* _asset;
    bool _switchedOn = false;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
};

/// Maps of actions as an input settings asset holds them, with an optional binding mask and
/// device filter that restrict which bindings are read.
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name) : _name(std::move(name)) {}
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    /// From the input system's JSON layout: {"name", "maps": [{"name", "id", "actions": [{"name",
    /// "type", "id", "expectedControlType", "interactions", "initialStateCheck"}], "bindings":
    /// [{"name", "id", "path", "interactions", "processors", "groups", "action", "isComposite",
    /// "isPartOfComposite"}]}], "controlSchemes": [...]}. FormatException for text that is not
    /// such a document.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

    const std::string& Name() const { return _name; }
    InputActionMap& AddActionMap(std::string name, std::string id = {});
    /// A key-bound button in the asset's first map (made, unnamed, when there is none).
    InputAction& AddAction(std::string name, std::vector<KeyCode> bindings = {});
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return _maps; }
    /// Every action of every map, in order.
    std::vector<InputAction*> Actions() const;
    /// Every binding of every map, in order.
    std::vector<InputBinding> bindings() const;
    const std::vector<std::string>& controlSchemes() const { return _controlSchemes; }

    /// By name or id (case-insensitive names; "Map/Action" names the map too); null, or
    /// ArgumentException naming the action and the asset with throwIfNotFound.
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    /// The index of the first binding (across maps) matching the mask, with its action; -1 and
    /// null when none does.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;
    bool Contains(const InputAction* action) const;

    void Enable();
    void Disable();
    bool enabled() const;

    /// Only bindings matching the mask are read (none: all).
    const std::optional<InputBinding>& bindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask) { _bindingMask = std::move(mask); }
    /// Only bindings of these devices ("Mouse", "Touchscreen", "Keyboard") are read (none: all).
    const std::optional<std::vector<std::string>>& devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<std::string>> devices) { _devices = std::move(devices); }

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<std::string> _controlSchemes;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<std::string>> _devices;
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
/// The member name of a key ("Escape"); empty for a value that is no member.
std::string KeyCodeName(KeyCode key);

}  // namespace Platform
