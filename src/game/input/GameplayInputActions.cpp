/*
 * Builds the input asset from embedded JSON, resolves its actions once into an array, and connects
 * receivers to them. One index runs through everything: the name table, the handler table, the
 * resolved actions and the accessors all use the same order. TouchActions does the work on the
 * wrapper's private state, so every view obtained from one wrapper sees the same receivers and
 * subscriptions. Subscriptions are kept per receiver, which lets one be detached without touching
 * the others.
 */
#include "game/input/GameplayInputActions.h"

#include <algorithm>
#include <array>

namespace Game {

using Platform::InputAction;

namespace {

// The position in this table is the action's index everywhere else. Index 2, for instance, is
// FirstFingerContact here, OnFirstFingerContact in Handlers and _actions[2] in the accessor. A new
// action needs an entry in both tables, in the JSON, in ActionCount and in the interface;
// inserting one in the middle also shifts the accessors' numbers.
constexpr std::array<const char*, 11> ActionNames = {"FirstFingerPos", "SecondFingerPos", "FirstFingerContact", "SecondFingerContact",
                                                     "SpacePressed",   "EscapePressed",   "Pressed1",           "Pressed2",
                                                     "Pressed3",       "Pressed4",        "Pressed5"};

using Handler = void (ITouchActions::*)(const InputContext&);
// Pointers to virtual methods, so a call through one reaches the receiver's own override.
constexpr std::array<Handler, 11> Handlers = {
    &ITouchActions::OnFirstFingerPos, &ITouchActions::OnSecondFingerPos, &ITouchActions::OnFirstFingerContact,
    &ITouchActions::OnSecondFingerContact, &ITouchActions::OnSpacePressed, &ITouchActions::OnEscapePressed,
    &ITouchActions::OnPressed1, &ITouchActions::OnPressed2, &ITouchActions::OnPressed3,
    &ITouchActions::OnPressed4, &ITouchActions::OnPressed5};

}  // namespace

// The map and action names must match the strings looked up by the constructor, letter for letter,
// or construction throws. Bindings refer to their action by name too, so a renamed action has to
// be changed in both lists. Inside this raw string a closing parenthesis followed directly by a
// double quote would end the literal.
const std::string_view GameplayInputActions::Definition = R"({
    "name": "GameplayInputActions",
    "maps": [
        {
            "name": "Touch",
            "id": "b4063cb9-a3e8-4cc2-a35f-6b82d5abfa02",
            "actions": [
                {"name": "FirstFingerPos", "type": "Value", "id": "3313513a-ab2e-43ae-91e9-0c802a799f8b", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "SecondFingerPos", "type": "Value", "id": "34f941c4-2def-41d0-8ce1-25e5bde3cbc8", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "FirstFingerContact", "type": "Button", "id": "9af6d516-afd0-4359-b602-89b240bba448", "expectedControlType": "Button", "processors": "", "interactions": "Press", "initialStateCheck": false},
                {"name": "SecondFingerContact", "type": "Button", "id": "f695c450-4310-48aa-bfa9-2bd173be444e", "expectedControlType": "Button", "processors": "", "interactions": "Press", "initialStateCheck": false},
                {"name": "SpacePressed", "type": "Button", "id": "d85f8395-6b5a-441d-9276-987563c34acc", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "EscapePressed", "type": "Button", "id": "faef62fa-98bb-44d7-9311-fb9ae9924a1f", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Pressed1", "type": "Button", "id": "0ac3ca81-3c35-4bcd-a937-53b4303eccc1", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Pressed2", "type": "Button", "id": "038a4dae-628f-4e0e-af64-624f12f93864", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Pressed3", "type": "Button", "id": "66c28124-c71c-4945-a425-63e7e8c98133", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Pressed4", "type": "Button", "id": "53da5a6e-de1a-4b35-84c6-80d7eb1dbe7c", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Pressed5", "type": "Button", "id": "75920da1-869a-4cab-9714-194912714ba6", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "", "id": "71cc7d99-139e-410f-9ffa-ee68554f061c", "path": "<Touchscreen>/touch0/position", "interactions": "", "processors": "", "groups": "", "action": "FirstFingerPos", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "9c02fbcf-080b-4cfa-a5a8-5672332e03fd", "path": "<Mouse>/position", "interactions": "", "processors": "", "groups": "", "action": "FirstFingerPos", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "a4620739-f162-4717-81b5-4003a15695fd", "path": "<Touchscreen>/touch1/position", "interactions": "", "processors": "", "groups": "", "action": "SecondFingerPos", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "fec6281b-04c5-40f7-9f3c-a3f71d49f3ed", "path": "<Mouse>/position", "interactions": "", "processors": "", "groups": "", "action": "SecondFingerPos", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "bd75d97b-f363-436e-89fc-e100e839a5c7", "path": "<Touchscreen>/touch1/press", "interactions": "", "processors": "", "groups": "", "action": "SecondFingerContact", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "fecb6932-c6ec-4988-a511-d2732e2aab0f", "path": "<Keyboard>/z", "interactions": "", "processors": "", "groups": "", "action": "SecondFingerContact", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "86100288-c10a-4261-a87e-e0596d236f70", "path": "<Touchscreen>/touch0/press", "interactions": "", "processors": "", "groups": "", "action": "FirstFingerContact", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "73b69b68-f8b5-4472-b73f-5c58a5346161", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "", "action": "FirstFingerContact", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "ddf09190-3935-4007-a784-ee98df5c4c34", "path": "<Keyboard>/space", "interactions": "Press", "processors": "", "groups": "", "action": "SpacePressed", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "55aa0696-7741-4022-a149-76d7d2ac0131", "path": "<Keyboard>/1", "interactions": "Press", "processors": "", "groups": "", "action": "Pressed1", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "2b0f53b8-6809-45d9-a24b-cc425536832f", "path": "<Keyboard>/2", "interactions": "Press", "processors": "", "groups": "", "action": "Pressed2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "e3d37551-6879-4ed7-9701-2b31b1fa0211", "path": "<Keyboard>/3", "interactions": "Press", "processors": "", "groups": "", "action": "Pressed3", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "f1bea50c-5448-4e02-87a3-eb5901ddf8e9", "path": "<Keyboard>/escape", "interactions": "Press", "processors": "", "groups": "", "action": "EscapePressed", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "c3b86e8b-24a4-4a1a-af46-b2c480671774", "path": "<Keyboard>/4", "interactions": "Press", "processors": "", "groups": "", "action": "Pressed4", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "d6733beb-122c-443d-98e9-0867c2acc736", "path": "<Keyboard>/5", "interactions": "Press", "processors": "", "groups": "", "action": "Pressed5", "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": []
})";

// The asset exists before the body runs, so the lookups can use it. The map and action pointers
// kept here are borrowed from it and last only as long as it does. If a lookup throws, the asset
// is still released, as it is an already built member.
GameplayInputActions::GameplayInputActions() : _asset(Platform::InputActionAsset::FromJson(Definition)) {
    _touch = _asset->FindActionMap("Touch", true);
    for (int i = 0; i < ActionCount; ++i) _actions[i] = _touch->FindAction(ActionNames[static_cast<std::size_t>(i)], true);
}

// Members go in reverse order of declaration, so the subscriptions are dropped before the asset
// whose events they belong to. Moving _asset below them in the class would turn that around.
GameplayInputActions::~GameplayInputActions() = default;

// Keeps the destructor's order: subscriptions first, while the actions they point into still
// exist, then the asset. The borrowed pointers are nulled so none is left dangling. A second call
// finds everything empty and changes nothing.
void GameplayInputActions::Dispose() {
    _subscriptions.clear();
    _receivers.clear();
    _asset.reset();
    _touch = nullptr;
    std::fill(std::begin(_actions), std::end(_actions), nullptr);
}

// These accessors dereference without a check, so they need a wrapper that is alive and not yet
// disposed. The numbers follow ActionNames.
InputAction& TouchActions::FirstFingerPos() const { return *_wrapper->_actions[0]; }
InputAction& TouchActions::SecondFingerPos() const { return *_wrapper->_actions[1]; }
InputAction& TouchActions::FirstFingerContact() const { return *_wrapper->_actions[2]; }
InputAction& TouchActions::SecondFingerContact() const { return *_wrapper->_actions[3]; }
InputAction& TouchActions::SpacePressed() const { return *_wrapper->_actions[4]; }
InputAction& TouchActions::EscapePressed() const { return *_wrapper->_actions[5]; }
InputAction& TouchActions::Pressed1() const { return *_wrapper->_actions[6]; }
InputAction& TouchActions::Pressed2() const { return *_wrapper->_actions[7]; }
InputAction& TouchActions::Pressed3() const { return *_wrapper->_actions[8]; }
InputAction& TouchActions::Pressed4() const { return *_wrapper->_actions[9]; }
InputAction& TouchActions::Pressed5() const { return *_wrapper->_actions[10]; }

// Looked up through the wrapper on each call, so a copied view stays valid as long as the wrapper
// lives and is not disposed.
Platform::InputActionMap& TouchActions::Get() const { return *_wrapper->_touch; }
// Switches the whole map, so all eleven actions start or stop together.
void TouchActions::Enable() const { Get().Enable(); }
void TouchActions::Disable() const { Get().Disable(); }
bool TouchActions::enabled() const { return Get().enabled(); }

void TouchActions::AddCallbacks(ITouchActions* receiver) const {
    auto& receivers = _wrapper->_receivers;
    // Without the duplicate check a receiver added twice would be called twice for each phase.
    if (!receiver || std::find(receivers.begin(), receivers.end(), receiver) != receivers.end()) return;
    receivers.push_back(receiver);
    // Creates an empty entry for a new receiver. The map's nodes don't move, so the reference
    // stays good while the loop fills it.
    auto& subscriptions = _wrapper->_subscriptions[receiver];
    for (std::size_t i = 0; i < ActionNames.size(); ++i) {
        auto& action = *_wrapper->_actions[i];
        const Handler handler = Handlers[i];
        // Captures the bare receiver pointer and the handler by value. Nothing here owns the
        // receiver, so it must be removed, or the wrapper disposed, before it is destroyed.
        const auto call = [receiver, handler](const InputContext& context) { (receiver->*handler)(context); };
        // The same callable serves all three phases, so the receiver has only the context to tell
        // a press from a release.
        subscriptions.push_back(action.Started().Subscribe(call));
        subscriptions.push_back(action.Performed().Subscribe(call));
        subscriptions.push_back(action.Canceled().Subscribe(call));
    }
}

// Erasing the entry destroys the stored subscription handles; a receiver without an entry is no
// error. One detached this way is still listed, so AddCallbacks passes over it until
// RemoveCallbacks or SetCallbacks has taken it off the list.
void TouchActions::UnregisterCallbacks(ITouchActions* receiver) const { _wrapper->_subscriptions.erase(receiver); }

void TouchActions::RemoveCallbacks(ITouchActions* receiver) const {
    auto& receivers = _wrapper->_receivers;
    auto found = std::find(receivers.begin(), receivers.end(), receiver);
    // A receiver that isn't listed, null included, leaves both the list and the subscriptions
    // untouched.
    if (found == receivers.end()) return;
    receivers.erase(found);
    UnregisterCallbacks(receiver);
}

void TouchActions::SetCallbacks(ITouchActions* receiver) const {
    // Calls UnregisterCallbacks rather than RemoveCallbacks, because the latter erases from the
    // very vector this loop walks and would invalidate its iterators.
    for (auto* listed : _wrapper->_receivers) UnregisterCallbacks(listed);
    _wrapper->_receivers.clear();
    // The list is empty by now, so a receiver that was already registered is subscribed afresh,
    // exactly once. Passing null adds nothing and so leaves the map with no receivers.
    AddCallbacks(receiver);
}

}  // namespace Game
