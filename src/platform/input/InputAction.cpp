/*
 * Turns polled keyboard, mouse and touch state into started, performed and canceled events. Each
 * action registers itself with a process-wide dispatch, which polls the enabled ones once a frame;
 * an action reads its usable bindings, compares them with the states kept from the last poll and
 * raises events as its phase changes. Maps own actions, assets own maps, and an asset's binding
 * mask and device list decide which bindings count. Assets are built from JSON or in code, with
 * actions added before the bindings that name them. The key name functions at the end translate
 * between KeyCode values and the names used in binding paths.
 */
#include "platform/input/InputAction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/data/JsonValue.h"
#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {

/// Polls the enabled actions, once a frame.
class InputActionDispatch final : public IFrameSystem {
public:
    static InputActionDispatch& Instance() {
        // Never destroyed: actions held by other process-wide objects may outlive static destructors.
        static InputActionDispatch* dispatch = new InputActionDispatch();
        return *dispatch;
    }

    void Update() override {
        const double now = FrameLoop::Instance().UnscaledTime();
        // Iterates over a copy, because listeners may create or destroy actions, which changes
        // live and would invalidate its iterators.
        const auto actions = live;
        for (InputAction* action : actions) {
            // An earlier listener may have freed this one.
            if (std::find(live.begin(), live.end(), action) == live.end() || !action->Enabled()) continue;
            action->Poll(now);
        }
    }

    // Actions that exist, enabled or not, in order of construction. The pointers are not owned:
    // the action's constructor adds its own and the destructor takes it out.
    std::vector<InputAction*> live;

private:
    // Before the scene's Update, as device input arrives before the frame's scripts run.
    InputActionDispatch() { FrameLoop::Instance().AddSystem(this, -100); }
};

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// Ids compare without the braces a definition may put around a GUID.
bool SameId(std::string_view a, std::string_view b) {
    auto bare = [](std::string_view id) {
        if (id.size() >= 2 && id.front() == '{' && id.back() == '}') id = id.substr(1, id.size() - 2);
        return id;
    };
    // An empty first id matches nothing, so an action or map defined without an id isn't found
    // through it.
    return !a.empty() && EqualsIgnoreCase(bare(a), bare(b));
}

// The part of a path after the device: "<Touchscreen>/touch0/press" gives "touch0/press". A path
// without a leading "<...>" gives an empty view. The result points into the path and lives no
// longer than it.
std::string_view ControlOf(std::string_view path) {
    const auto close = path.find('>');
    if (path.empty() || path.front() != '<' || close == std::string_view::npos) return {};
    auto control = path.substr(close + 1);
    if (!control.empty() && control.front() == '/') control.remove_prefix(1);
    return control;
}

/// The finger a "touchN/..." control reads (the N-th of the touch list); primaryTouch is touch0.
/// Read on every poll, so it compares views and builds no strings.
std::optional<std::size_t> TouchIndexOf(std::string_view control, std::string_view part) {
    const auto slash = control.find('/');
    if (slash == std::string_view::npos || control.substr(slash + 1) != part) return std::nullopt;
    const auto finger = control.substr(0, slash);
    if (finger == "primaryTouch") return 0;
    // Exactly one digit is accepted: "touch1/press" asked for "press" gives 1, "touch10/press"
    // gives nothing.
    if (finger.size() != 6 || !finger.starts_with("touch") || finger[5] < '0' || finger[5] > '9') return std::nullopt;
    return static_cast<std::size_t>(finger[5] - '0');
}

// The index is a position in the touch list, not a finger's id. Ended and canceled touches may
// still be in the list, so the phase has to be checked too; a position past the end counts as
// lifted.
bool FingerDown(std::size_t index) {
    const auto& touches = Input::Touches();
    return index < touches.size() && touches[index].Phase != TouchPhase::Ended && touches[index].Phase != TouchPhase::Canceled;
}

/// A keyboard control: the input system's names ("z", "space", "escape", "1") or a KeyCode name.
std::optional<KeyCode> KeyOfControl(std::string_view control) {
    // KeyCode names go first. They are case-sensitive, so "A" and "Space" are settled here while
    // "a" and "space" fall through to the lines below.
    if (auto key = ParseKeyCode(control)) return key;
    if (control.size() == 1 && control[0] >= 'a' && control[0] <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (control[0] - 'a'));
    if (control.size() == 1 && control[0] >= '0' && control[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (control[0] - '0'));
    if (control == "space") return KeyCode::Space;
    if (control == "escape") return KeyCode::Escape;
    if (control == "enter") return KeyCode::Return;
    if (control == "backspace") return KeyCode::Backspace;
    if (control == "tab") return KeyCode::Tab;
    return std::nullopt;
}


/// The parameter text of the named interaction among ";"-separated ones ("" for "Tap", "duration=0.3"
/// for "Tap(duration=0.3)"), or none when it is not there.
std::optional<std::string> InteractionParameters(std::string_view interactions, std::string_view name) {
    std::size_t start = 0;
    while (start <= interactions.size()) {
        std::size_t end = interactions.find(';', start);
        if (end == std::string_view::npos) end = interactions.size();
        auto entry = interactions.substr(start, end - start);
        auto open = entry.find('(');
        // The name is what stands before the parenthesis, or the whole entry without one, since
        // substr accepts npos as a length. The text returned keeps the closing parenthesis; the
        // number parsers of the callers stop at it.
        if (EqualsIgnoreCase(entry.substr(0, open), name))
            return open == std::string_view::npos ? std::string() : std::string(entry.substr(open + 1));
        start = end + 1;
    }
    return std::nullopt;
}

/// "Tap" or "Tap(duration=0.3,pressPoint=0.6)" among ";"-separated interactions.
std::optional<double> TapTimeOf(std::string_view interactions) {
    const auto parameters = InteractionParameters(interactions, "Tap");
    if (!parameters) return std::nullopt;
    double tapTime = InputAction::DefaultTapTime;
    if (auto at = parameters->find("duration="); at != std::string::npos) {
        // The 9 skips "duration=". For "Tap(duration=0.3,pressPoint=0.6)" strtod reads 0.3 and
        // stops at the comma. A zero, negative or unreadable duration leaves the default in place.
        const double duration = std::strtod(parameters->c_str() + at + 9, nullptr);
        if (duration > 0) tapTime = duration;
    }
    return tapTime;
}

/// What the "Press" interaction performs on: 0 the press (the default), 1 the release, 2 both.
std::optional<int> PressBehaviorOf(std::string_view interactions) {
    const auto parameters = InteractionParameters(interactions, "Press");
    if (!parameters) return std::nullopt;
    const auto at = parameters->find("behavior=");
    if (at == std::string::npos) return 0;
    // The 9 skips "behavior=". Values outside the range are pulled to its ends, so 7 becomes 2,
    // and text that isn't a number reads as 0.
    return std::clamp(static_cast<int>(std::strtol(parameters->c_str() + at + 9, nullptr, 10)), 0, 2);
}

// A member that is missing or not a string reads as empty, so optional fields of a definition need
// no checks at the call.
std::string Text(const JsonValue& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const JsonValue& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

const JsonValue& List(const JsonValue& object, const char* member) {
    // Static because a reference is returned: a missing or null list needs an empty one that
    // outlives the call.
    static const JsonValue empty = JsonValue::array();
    auto it = object.find(member);
    if (it == object.end() || it->is_null()) return empty;
    if (!it->is_array()) throw FormatException(std::string("The input actions' \"") + member + "\" is not a list.");
    return *it;
}

InputActionType ParseActionType(const std::string& type) {
    // An action without a type is a button. Unknown types are refused rather than guessed.
    if (type.empty() || type == "Button") return InputActionType::Button;
    if (type == "Value") return InputActionType::Value;
    if (type == "PassThrough") return InputActionType::PassThrough;
    throw FormatException("The input action type '" + type + "' is unknown.");
}

}  // namespace

// --- bindings and contexts -------------------------------------------------------------------

std::string_view InputBinding::Device() const {
    // The name between the angle brackets, "Keyboard" for "<Keyboard>/space", or empty for another
    // form of path. The view points into this binding's path, so it must not outlive the binding
    // or a change of its path.
    std::string_view view(path);
    const auto close = view.find('>');
    if (view.empty() || view.front() != '<' || close == std::string_view::npos) return {};
    return view.substr(1, close - 1);
}

// An empty field of the mask matches anything, so a mask with no field set matches every binding.
// The fields that are set must all match, without regard to case.
bool InputBinding::Matches(const InputBinding& mask) const {
    if (!mask.path.empty() && !EqualsIgnoreCase(mask.path, path)) return false;
    if (!mask.id.empty() && !SameId(mask.id, id)) return false;
    if (!mask.action.empty() && !EqualsIgnoreCase(mask.action, action)) return false;
    // The mask names a single group, compared with each ";"-separated entry of the binding:
    // "touch" matches "Keyboard;Touch" at its second entry, while a mask of "Keyboard;Touch"
    // matches none.
    if (!mask.groups.empty()) {
        std::string_view all(groups);
        bool found = false;
        std::size_t start = 0;
        while (!found && start <= all.size()) {
            std::size_t end = all.find(';', start);
            if (end == std::string_view::npos) end = all.size();
            found = EqualsIgnoreCase(all.substr(start, end - start), mask.groups);
            start = end + 1;
        }
        if (!found) return false;
    }
    return true;
}

InputBinding InputBinding::MaskByGroup(std::string group) {
    InputBinding mask;
    mask.groups = std::move(group);
    return mask;
}

// The value is asked of the action at the time of the call, not stored in the context. A context
// kept after its event therefore gives what the action reports by then.
Vector2 InputActionCallbackContext::ReadVector2() const { return action ? action->ReadVector2() : Vector2(); }
bool InputActionCallbackContext::ReadValueAsButton() const { return action && action->ReadValueAsButton(); }

// --- actions ---------------------------------------------------------------------------------

InputAction::InputAction(std::string name, std::vector<KeyCode> keys)
    : InputAction(std::move(name), InputActionType::Button, "Button") {
    // Each key becomes an ordinary keyboard path, which KeyOfControl turns back into the same key
    // when polling. KeyCodeName and ParseKeyCode must therefore stay inverses of each other.
    for (KeyCode key : keys) {
        InputBinding binding;
        binding.path = "<Keyboard>/" + KeyCodeName(key);
        binding.action = _name;
        AddBinding(std::move(binding));
    }
}

// The tap time and press behavior are parsed once, from the member _interactions and not from the
// parameter, which has been moved from. Members are initialized in the order of their declaration,
// so _interactions must be declared before both.
InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType,
                         std::string interactions, bool initialStateCheck, std::string id)
    : _name(std::move(name)),
      _id(std::move(id)),
      _type(type),
      _expectedControlType(std::move(expectedControlType)),
      _interactions(std::move(interactions)),
      _tapTime(TapTimeOf(_interactions)),
      _pressBehavior(PressBehaviorOf(_interactions).value_or(0)),
      _initialStateCheck(initialStateCheck) {
    // The dispatch keeps this object's address, so an action must stay where it was built until
    // its destructor takes the address out.
    InputActionDispatch::Instance().live.push_back(this);
}

InputAction::~InputAction() { std::erase(InputActionDispatch::Instance().live, this); }

// Lists the keys of the keyboard bindings in binding order. The asset's mask and devices are not
// applied, and paths that name no known key are left out.
std::vector<KeyCode> InputAction::Keys() const {
    std::vector<KeyCode> keys;
    for (const auto& binding : _bindings)
        if (binding.Device() == "Keyboard")
            if (auto key = KeyOfControl(ControlOf(binding.path))) keys.push_back(*key);
    return keys;
}

void InputAction::AddBinding(InputBinding binding) {
    _bindings.push_back(std::move(binding));
    // _bindings and _bindingStates run in parallel: index i of one belongs to index i of the
    // other, so they must grow together.
    _bindingStates.emplace_back();
}

void InputAction::Enable() {
    if (_enabled) return;
    _enabled = true;
    // Waiting has to be set before the initial check, as PollButton starts an interaction from
    // that phase only. The check can raise events, so listeners may run before Enable returns.
    _phase = InputActionPhase::Waiting;
    CheckInitialState(FrameLoop::Instance().UnscaledTime());
}

void InputAction::Disable() {
    if (!_enabled) return;
    const bool inProgress = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    // Raised while the action is still enabled, so listeners of the cancellation don't yet see it
    // as disabled. An interaction in progress thus gets its end, with an empty path because no
    // control caused it.
    if (inProgress) Raise(InputActionPhase::Canceled, FrameLoop::Instance().UnscaledTime(), {});
    _enabled = false;
    _phase = InputActionPhase::Disabled;
    _pressed = false;
}

bool InputAction::Trigger() {
    if (!_enabled) return false;
    // Goes to the performed listeners directly instead of through Raise, so the phase and the
    // start time of an interaction in progress stay as they are.
    Context context{this, InputActionPhase::Performed, FrameLoop::Instance().UnscaledTime(), _startTime, {}};
    _performed.Raise(context);
    return true;
}

bool InputAction::Usable(const InputBinding& binding) const {
    const InputActionAsset* asset = _map ? _map->Asset() : nullptr;
    // An action without a map, or in a map without an asset, has nothing to restrict it.
    if (!asset) return true;
    if (asset->bindingMask() && !binding.Matches(*asset->bindingMask())) return false;
    // No device list means no restriction, but a list that is present and empty makes every
    // binding of the asset unusable.
    if (const auto& devices = asset->devices()) {
        const auto device = binding.Device();
        if (std::none_of(devices->begin(), devices->end(), [&](const std::string& d) { return EqualsIgnoreCase(d, device); }))
            return false;
    }
    return true;
}

// Reads one control without changing the action. Only keys and the left mouse button report
// wentDown; for touches PollButton finds the press by comparing with the last poll. An unknown
// device or control reads as released, with a zero value.
InputAction::BindingState InputAction::Read(const InputBinding& binding, bool& wentDown) const {
    wentDown = false;
    BindingState state;
    const auto device = binding.Device();
    const auto control = ControlOf(binding.path);
    if (device == "Keyboard") {
        if (auto key = KeyOfControl(control)) {
            state.pressed = Input::GetKey(*key);
            wentDown = Input::GetKeyDown(*key);
        }
    } else if (device == "Mouse") {
        if (control == "leftButton") {
            state.pressed = Input::GetMouseButton(0);
            wentDown = Input::GetMouseButtonDown(0);
        } else if (control == "position") {
            state.value = Input::MousePosition();
        }
    } else if (device == "Touchscreen") {
        if (auto finger = TouchIndexOf(control, "press")) {
            state.pressed = FingerDown(*finger);
        } else if (auto tapped = TouchIndexOf(control, "tap")) {
            // Goes down as the finger joins the screen: the N-th finger of a multi-finger tap.
            state.pressed = FingerDown(*tapped);
        } else if (auto touch = TouchIndexOf(control, "position")) {
            // A lifted finger leaves the position where it was.
            const auto& touches = Input::Touches();
            // The index comes from the binding's address, so the argument must be an element of
            // _bindings itself and not a copy.
            const auto index = static_cast<std::size_t>(&binding - _bindings.data());
            state.value = *touch < touches.size() ? touches[*touch].Position : _bindingStates[index].value;
        }
    }
    // A pressed control gets a value of length 1, so that value actions, which only look at
    // changes of value, notice buttons as well.
    if (state.pressed) state.value = Vector2(1, 0);
    return state;
}

void InputAction::Raise(InputActionPhase phase, double now, const std::string& path) {
    // The phase is set before the listeners run, so they see the new one. Canceled stays in place
    // after the call: the caller moves the action on to Waiting or Disabled.
    _phase = phase;
    // Only a start sets the time, so the performed and canceled events that follow carry the start
    // of their interaction. PollButton measures taps from it too.
    if (phase == InputActionPhase::Started) _startTime = now;
    Context context{this, phase, now, _startTime, path};
    switch (phase) {
        case InputActionPhase::Started: _started.Raise(context); break;
        case InputActionPhase::Performed: _performed.Raise(context); break;
        case InputActionPhase::Canceled: _canceled.Raise(context); break;
        default: break;
    }
}

void InputAction::CheckInitialState(double now) {
    // Without the check the current state is the baseline: only later changes count.
    bool held = false;
    std::string path;
    std::optional<Vector2> value;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (!Usable(_bindings[i])) continue;
        bool wentDown = false;
        // The states are stored whether or not the check is asked for; they are what the next poll
        // compares with.
        _bindingStates[i] = Read(_bindings[i], wentDown);
        // The first held binding in list order gives the path, and the first nonzero value below
        // is likewise the one taken.
        if (_bindingStates[i].pressed && !held) {
            held = true;
            path = _bindings[i].path;
        }
        if (!value && _bindingStates[i].value.SqrMagnitude() > 0) {
            value = _bindingStates[i].value;
            if (path.empty()) path = _bindings[i].path;
        }
    }
    if (_type == InputActionType::Button) {
        if (_initialStateCheck && held) {
            // Clearing _pressed and reporting a press makes PollButton treat the held control as
            // pressed just now, with the same events as a real press.
            _pressed = false;
            PollButton(now, true, true, path);
        } else {
            // Remembering the control as pressed keeps its being held from counting as a new press
            // in the next poll.
            _pressed = held;
        }
        return;
    }
    // With the check, a value already away from zero starts and performs at once. Without it, the
    // value is only stored, no event is raised and the phase stays Waiting until the value
    // changes.
    if (_initialStateCheck && value) {
        _value = *value;
        Raise(InputActionPhase::Started, now, path);
        Raise(InputActionPhase::Performed, now, path);
    } else if (value) {
        _value = *value;
    }
}

void InputAction::Poll(double now) {
    // Button actions combine their bindings into one pressed state. The other types, PassThrough
    // included, follow changes of value.
    if (_type == InputActionType::Button) {
        bool wentDown = false;
        bool held = false;
        std::string path;
        for (std::size_t i = 0; i < _bindings.size(); ++i) {
            if (!Usable(_bindings[i])) continue;
            bool down = false;
            _bindingStates[i] = Read(_bindings[i], down);
            // The event's path is that of the first binding in list order that went down or is
            // held.
            if ((down || _bindingStates[i].pressed) && path.empty()) path = _bindings[i].path;
            // wentDown is collected apart from held because a control pressed and released between
            // two polls is no longer held, yet must still count as a press.
            wentDown = wentDown || down;
            held = held || _bindingStates[i].pressed;
        }
        PollButton(now, wentDown, held, path);
    } else {
        PollValue(now);
    }
}

// Steps a button through its phases. By default the press starts and performs, and the release
// cancels. Behavior 1 performs on the release only, 2 on both. A tap overrides the behavior and
// performs on a release that comes in time.
void InputAction::PollButton(double now, bool wentDown, bool held, const std::string& path) {
    const auto& tapTime = _tapTime;
    const int pressBehavior = _pressBehavior;
    const bool performsOnPress = !tapTime && pressBehavior != 1;
    const bool performsOnRelease = tapTime || pressBehavior != 0;
    // A second bound key going down while the first is held also makes an edge, but the phase is
    // no longer Waiting, so it doesn't start the interaction again.
    const bool pressEdge = wentDown || (held && !_pressed);
    const bool wasPressed = _pressed;
    _pressed = held;
    if (pressEdge && _phase == InputActionPhase::Waiting) {
        Raise(InputActionPhase::Started, now, path);
        if (performsOnPress) Raise(InputActionPhase::Performed, now, path);
    }
    // Worked out after the start above, so that a press and release within one frame end in the
    // same poll. With wentDown true and held false, a default button raises Started, Performed and
    // Canceled in one call.
    const bool inProgress = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    if (!held && (wasPressed || pressEdge)) {
        if (inProgress) {
            // A release exactly at the tap time still counts. When the release performs, no
            // cancellation follows.
            if (performsOnRelease && (!tapTime || now - _startTime <= *tapTime))
                Raise(InputActionPhase::Performed, now, path);
            else
                Raise(InputActionPhase::Canceled, now, path);
        }
        // Set even when nothing was in progress, so the next press finds the action ready to
        // start.
        _phase = InputActionPhase::Waiting;
    } else if (held && tapTime && _phase == InputActionPhase::Started && now - _startTime > *tapTime) {
        // Held too long for a tap: the press ends the interaction without performing it.
        Raise(InputActionPhase::Canceled, now, path);
        // _pressed is still true, so holding on makes no new edge. With "Tap(duration=0.2)", a
        // press at 5.0 still held at 5.25 is canceled then, and the release at 5.4 raises nothing.
        _phase = InputActionPhase::Waiting;
    }
}

void InputAction::PollValue(double now) {
    std::optional<std::size_t> changed;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (!Usable(_bindings[i])) continue;
        bool wentDown = false;
        // Read into a local first: the stored state is needed for the comparison, and Read itself
        // falls back on it for the position of a lifted finger.
        const auto state = Read(_bindings[i], wentDown);
        // If several bindings changed since the last poll, the last one in list order decides.
        if ((state.value - _bindingStates[i].value).SqrMagnitude() > 0) changed = i;
        _bindingStates[i] = state;
    }
    if (!changed) return;
    const Vector2 value = _bindingStates[*changed].value;
    // A binding may change without changing the action: a second key pressed while another is held
    // gives the same (1, 0), and no event is raised.
    if ((value - _value).SqrMagnitude() == 0) return;
    _value = value;
    const auto& path = _bindings[*changed].path;
    // A value of zero ends the interaction. A key on a value action goes from (0, 0) to (1, 0),
    // raising Started and Performed, and back to (0, 0), raising Canceled.
    if (value.SqrMagnitude() == 0) {
        if (_phase == InputActionPhase::Started || _phase == InputActionPhase::Performed)
            Raise(InputActionPhase::Canceled, now, path);
        _phase = InputActionPhase::Waiting;
        return;
    }
    // Only the first change away from zero starts the interaction. Later ones, such as a pointer
    // moving from (3, 4) to (5, 4), perform again.
    if (_phase == InputActionPhase::Waiting) Raise(InputActionPhase::Started, now, path);
    Raise(InputActionPhase::Performed, now, path);
}

// --- maps ------------------------------------------------------------------------------------

InputActionMap::InputActionMap(std::string name, std::string id, InputActionAsset* asset)
    : _name(std::move(name)), _id(std::move(id)), _asset(asset) {}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string expectedControlType,
                                       std::string interactions, bool initialStateCheck, std::string id) {
    // Actions are held through unique_ptr, so the returned reference and the dispatch's pointer
    // stay good when the vector grows.
    _actions.push_back(std::make_unique<InputAction>(std::move(name), type, std::move(expectedControlType),
                                                     std::move(interactions), initialStateCheck, std::move(id)));
    // The link to the map is how Usable reaches the asset's mask and devices.
    _actions.back()->_map = this;
    return *_actions.back();
}

void InputActionMap::AddBinding(InputBinding binding) {
    // Looked up before anything is stored, so a refused binding leaves the map unchanged. The
    // binding may name its action by name or by id.
    InputAction* action = FindAction(binding.action);
    if (!action)
        throw ArgumentException("The binding '" + binding.path + "' names the action '" + binding.action +
                                    "', which the map '" + _name + "' does not have.",
                                "binding");
    // Kept twice: the map's list holds the order that FindBinding counts in, and the action's copy
    // is the one polled.
    _bindings.push_back(binding);
    action->AddBinding(std::move(binding));
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    // Names compare without regard to case, ids also without braces. With duplicates the one added
    // first wins.
    for (const auto& action : _actions)
        if (EqualsIgnoreCase(action->Name(), nameOrId) || SameId(action->Id(), nameOrId)) return action.get();
    if (throwIfNotFound)
        throw ArgumentException("No action with name '" + std::string(nameOrId) + "' in action map '" + _name + "'",
                                "nameOrId");
    return nullptr;
}

bool InputActionMap::enabled() const {
    // An empty map has no actions to ask, so it answers with the last switch. Otherwise one
    // disabled action is enough for the map to count as not enabled.
    if (_actions.empty()) return _switchedOn;
    return std::all_of(_actions.begin(), _actions.end(), [](const auto& a) { return a->Enabled(); });
}

void InputActionMap::Enable() {
    _switchedOn = true;
    for (const auto& action : _actions) action->Enable();
}

void InputActionMap::Disable() {
    _switchedOn = false;
    for (const auto& action : _actions) action->Disable();
}

// --- assets ----------------------------------------------------------------------------------

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
    // Parsing is told not to throw; broken text comes back as a discarded value and is reported
    // below together with documents that aren't objects.
    JsonValue document = JsonValue::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw FormatException("The input actions definition is not a JSON object.");
    try {
        auto asset = std::make_unique<InputActionAsset>(Text(document, "name"));
        for (const auto& scheme : List(document, "controlSchemes"))
            asset->_controlSchemes.push_back(scheme.is_object() ? Text(scheme, "name") : std::string());
        for (const auto& mapDocument : List(document, "maps")) {
            auto& map = asset->AddActionMap(Text(mapDocument, "name"), Text(mapDocument, "id"));
            // Actions come before bindings, because AddBinding refuses a binding whose action the
            // map doesn't have yet.
            for (const auto& action : List(mapDocument, "actions"))
                map.AddAction(Text(action, "name"), ParseActionType(Text(action, "type")),
                              Text(action, "expectedControlType"), Text(action, "interactions"),
                              Flag(action, "initialStateCheck"), Text(action, "id"));
            // The fields are given by position, so their order here must follow the order of
            // declaration in InputBinding.
            for (const auto& binding : List(mapDocument, "bindings"))
                map.AddBinding({Text(binding, "name"), Text(binding, "id"), Text(binding, "path"),
                                Text(binding, "interactions"), Text(binding, "processors"), Text(binding, "groups"),
                                Text(binding, "action"), Flag(binding, "isComposite"),
                                Flag(binding, "isPartOfComposite")});
        }
        return asset;
    } catch (const ArgumentException& error) {
        // A binding to an unknown action is an argument error for code that builds a map, but here
        // it is a fault of the text, so callers get a FormatException.
        throw FormatException("The input actions definition is not valid: " + error.Message());
    }
}

InputActionMap& InputActionAsset::AddActionMap(std::string name, std::string id) {
    // The map keeps a pointer to this asset, which must therefore stay at its address as long as
    // the map uses it. FromJson builds the asset on the heap for its caller.
    _maps.push_back(std::make_unique<InputActionMap>(std::move(name), std::move(id), this));
    return *_maps.back();
}

InputAction& InputActionAsset::AddAction(std::string name, std::vector<KeyCode> bindings) {
    // The action goes into the first map; an asset without maps gets an unnamed one. The name is
    // copied, not moved, into AddAction since the bindings below still need it.
    if (_maps.empty()) AddActionMap({});
    auto& map = *_maps.front();
    auto& action = map.AddAction(name, InputActionType::Button, "Button");
    for (KeyCode key : bindings) {
        InputBinding binding;
        binding.path = "<Keyboard>/" + KeyCodeName(key);
        binding.action = name;
        map.AddBinding(std::move(binding));
    }
    return action;
}

std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> actions;
    for (const auto& map : _maps)
        for (const auto& action : map->Actions()) actions.push_back(action.get());
    return actions;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> all;
    for (const auto& map : _maps) all.insert(all.end(), map->Bindings().begin(), map->Bindings().end());
    return all;
}

// "Player/Jump" looks for "Jump" in the map "Player" only, split at the first slash. Without a
// slash the maps are searched in order and the first match wins. Map and action may each be given
// by name or id.
InputAction* InputActionAsset::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    if (const auto slash = actionNameOrId.find('/'); slash != std::string_view::npos) {
        if (auto* map = FindActionMap(actionNameOrId.substr(0, slash)))
            if (auto* action = map->FindAction(actionNameOrId.substr(slash + 1))) return action;
    } else {
        for (const auto& map : _maps)
            if (auto* action = map->FindAction(actionNameOrId)) return action;
    }
    if (throwIfNotFound)
        throw ArgumentException("No action with name '" + std::string(actionNameOrId) + "' in asset '" + _name + "'",
                                "actionNameOrId");
    return nullptr;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& map : _maps)
        if (EqualsIgnoreCase(map->Name(), nameOrId) || SameId(map->Id(), nameOrId)) return map.get();
    if (throwIfNotFound)
        throw ArgumentException("Cannot find action map '" + std::string(nameOrId) + "' in actions '" + _name + "'",
                                "nameOrId");
    return nullptr;
}

// The index counts through the maps in order, so it is the position of the binding in the list
// that bindings() returns: with 3 bindings in the first map, the second binding of the next map
// has index 4. Without a match the result is -1 and action is set to null.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    int index = 0;
    for (const auto& map : _maps)
        for (const auto& binding : map->Bindings()) {
            if (binding.Matches(mask)) {
                action = map->FindAction(binding.action);
                return index;
            }
            ++index;
        }
    action = nullptr;
    return -1;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    // Decided by the links from action to map to asset, without a search. A null action or one
    // without a map belongs to no asset.
    return action && action->ActionMap() && action->ActionMap()->Asset() == this;
}

void InputActionAsset::Enable() {
    for (const auto& map : _maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : _maps) map->Disable();
}

bool InputActionAsset::enabled() const {
    // One enabled map is enough here, whereas a map needs all its actions enabled.
    return std::any_of(_maps.begin(), _maps.end(), [](const auto& map) { return map->enabled(); });
}

// --- the system ------------------------------------------------------------------------------

std::vector<InputAction*> InputSystem::Actions() { return InputActionDispatch::Instance().live; }

// The list is a snapshot of pointers that are not owned; an entry is good only while its action
// exists.
std::vector<InputAction*> InputSystem::ListEnabledActions() {
    std::vector<InputAction*> enabled;
    for (InputAction* action : InputActionDispatch::Instance().live)
        if (action->Enabled()) enabled.push_back(action);
    return enabled;
}

namespace {

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

// Keys whose names can't be worked out from a run of letters or numbers. The size must match the
// entries: with too few, the rest would have empty names, and ParseKeyCode would find them for an
// empty string.
constexpr std::array<NamedKey, 28> NamedKeys{{
    {"None", KeyCode::None},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"BackQuote", KeyCode::BackQuote},
    {"Minus", KeyCode::Minus},
    {"Equals", KeyCode::Equals},
    {"Backslash", KeyCode::Backslash},
    {"Delete", KeyCode::Delete},
    {"KeypadPeriod", KeyCode::KeypadPeriod},
    {"KeypadDivide", KeyCode::KeypadDivide},
    {"KeypadMultiply", KeyCode::KeypadMultiply},
    {"KeypadMinus", KeyCode::KeypadMinus},
    {"KeypadPlus", KeyCode::KeypadPlus},
    {"KeypadEnter", KeyCode::KeypadEnter},
    {"Insert", KeyCode::Insert},
    {"Home", KeyCode::Home},
    {"End", KeyCode::End},
    {"PageUp", KeyCode::PageUp},
    {"PageDown", KeyCode::PageDown},
    {"RightShift", KeyCode::RightShift},
    {"LeftShift", KeyCode::LeftShift},
    {"RightControl", KeyCode::RightControl},
    {"LeftControl", KeyCode::LeftControl},
    {"RightAlt", KeyCode::RightAlt},
    {"LeftAlt", KeyCode::LeftAlt},
}};

// Relies on the letters, the digits, the keypad digits and F1 to F12 each having consecutive
// values in KeyCode.
KeyCode Offset(KeyCode first, int index) { return static_cast<KeyCode>(static_cast<int>(first) + index); }

}  // namespace

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (const auto& entry : NamedKeys)
        if (entry.name == name) return entry.key;
    // A single "F" is taken here as the letter, so the function keys below need at least two
    // characters.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Offset(KeyCode::A, name[0] - 'A');
    if (name.size() == 6 && name.starts_with("Alpha") && name[5] >= '0' && name[5] <= '9')
        return Offset(KeyCode::Alpha0, name[5] - '0');
    if (name.size() == 7 && name.starts_with("Keypad") && name[6] >= '0' && name[6] <= '9')
        return Offset(KeyCode::Keypad0, name[6] - '0');
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            number = number * 10 + (c - '0');
        }
        // "F12" gives 1 * 10 + 2 = 12 and so F1 + 11. "F0" and "F13" are well formed but out of
        // range and end as no key.
        if (number >= 1 && number <= 12) return Offset(KeyCode::F1, number - 1);
    }
    return std::nullopt;
}

// The reverse of ParseKeyCode, with the table first and then the runs: the key 4 places after F1
// gives "F5". A value outside both gives an empty string.
std::string KeyCodeName(KeyCode key) {
    for (const auto& entry : NamedKeys)
        if (entry.key == key) return std::string(entry.name);
    const int value = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('A' + value - static_cast<int>(KeyCode::A)));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return "Alpha" + std::to_string(value - static_cast<int>(KeyCode::Alpha0));
    if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9)
        return "Keypad" + std::to_string(value - static_cast<int>(KeyCode::Keypad0));
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return "F" + std::to_string(value - static_cast<int>(KeyCode::F1) + 1);
    return {};
}

}  // namespace Platform
