/*
 * Wraps an input asset parsed from an embedded JSON text and connects receivers to its actions.
 * The constructor parses the text and looks up the maps and actions by name; the pointers it keeps
 * are borrowed from the asset and end with it. The view classes work on the wrapper's shared
 * state: a list of receivers for each map and, for "General", the event subscriptions made for
 * each receiver. Adding a receiver fills both, and dropping its subscriptions is what stops its
 * calls.
 */
#include "game/GameInputActions.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Game {
namespace {

// The constructor looks up "Player", "General", "Tap" and "TapPosition" by these exact names, and
// each binding points at its action by name too, so a rename has to be made in all those places.
// Both actions have a touch and a mouse binding, which lets either device drive them; for touch,
// only touch0 is bound.
constexpr std::string_view DefinitionText = R"json({
    "name": "GameInputActions",
    "maps": [
        {
            "name": "Player",
            "id": "5c3f6a2e-8d14-4b7a-9e61-2f0b7c4d9a13",
            "actions": [],
            "bindings": []
        },
        {
            "name": "General",
            "id": "a7e2d4c1-3b5f-4e86-b0a9-6d1c8f2e7b45",
            "actions": [
                {
                    "name": "Tap",
                    "type": "Button",
                    "id": "e41b9c07-52d3-4f1a-8c6e-9b3a0d7f2e18",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "Tap",
                    "initialStateCheck": false
                },
                {
                    "name": "TapPosition",
                    "type": "Value",
                    "id": "3d8f0a6b-1c27-49e5-a4b2-7e5c9d1f6a30",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "9b6c2e41-7a0d-4f38-b5e9-1c4d8a3f0e72",
                    "path": "<Touchscreen>/touch0/press",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Tap",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "f2a7d035-6e1b-4c94-8d2f-0b9e5a7c1d63",
                    "path": "<Mouse>/leftButton",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Tap",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "61e0c9b8-4d2a-4b7f-93c5-a8f1e6d2b047",
                    "path": "<Touchscreen>/touch0/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TapPosition",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "c85d3f12-0e9a-4a61-b7d4-5f2c0e8b9a16",
                    "path": "<Mouse>/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TapPosition",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": []
})json";

// Compares addresses, so two receivers of the same class count as different.
template <class T>
bool Listed(const std::vector<T*>& list, T* instance) {
    return std::find(list.begin(), list.end(), instance) != list.end();
}

}  // namespace

// The view refers to a constant with static lifetime, so it stays valid after the wrapper is gone.
std::string_view GameInputActions::Definition() { return DefinitionText; }

// The true arguments make a missing name throw here instead of leaving a null pointer for the
// views to dereference later.
GameInputActions::GameInputActions() : _asset(Platform::InputActionAsset::FromJson(DefinitionText)) {
    m_Player = _asset->FindActionMap("Player", true);
    m_General = _asset->FindActionMap("General", true);
    m_General_Tap = m_General->FindAction("Tap", true);
    m_General_TapPosition = m_General->FindAction("TapPosition", true);
}

GameInputActions::~GameInputActions() { Dispose(); }

// Runs again from the destructor after an explicit call; the second pass finds everything empty
// and does nothing.
void GameInputActions::Dispose() {
    // Handlers go first: they point into the asset's events.
    _generalSubscriptions.clear();
    m_Player = nullptr;
    m_General = nullptr;
    m_General_Tap = nullptr;
    m_General_TapPosition = nullptr;
    // Last, because the asset owns the maps and actions that the pointers above referred to.
    _asset.reset();
}

void GameInputActions::PlayerActions::AddCallbacks(IPlayerActions* instance) const {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    if (!instance || Listed(list, instance)) return;
    list.push_back(instance);
}

// Empty because adding a "Player" receiver makes no subscriptions; the map has no actions to
// follow.
void GameInputActions::PlayerActions::UnregisterCallbacks(IPlayerActions*) const {}

void GameInputActions::PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
    std::erase(m_Wrapper->m_PlayerActionsCallbackInterfaces, instance);
}

// Null leaves the list empty, since AddCallbacks ignores it.
void GameInputActions::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    m_Wrapper->m_PlayerActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

void GameInputActions::GeneralActions::AddCallbacks(IGeneralActions* instance) const {
    auto& list = m_Wrapper->m_GeneralActionsCallbackInterfaces;
    if (!instance || Listed(list, instance)) return;
    list.push_back(instance);
    GeneralSubscriptions entry{instance, {}};
    using Handler = std::function<void(const Platform::InputAction::Context&)>;
    // The handlers capture the bare pointer and do not keep the receiver alive, so it has to be
    // removed before it is destroyed.
    const Handler onTap = [instance](const Platform::InputAction::Context& context) { instance->OnTap(context); };
    const Handler onTapPosition = [instance](const Platform::InputAction::Context& context) {
        instance->OnTapPosition(context);
    };
    // Two actions with three phases each give six subscriptions per receiver. The receiver tells
    // the phases apart by the context it is passed.
    for (const auto& [action, handler] : {std::pair{&Tap(), onTap}, std::pair{&TapPosition(), onTapPosition}}) {
        entry.subscriptions.push_back(action->Started().Subscribe(handler));
        entry.subscriptions.push_back(action->Performed().Subscribe(handler));
        entry.subscriptions.push_back(action->Canceled().Subscribe(handler));
    }
    // The stored entry keeps the handlers connected; a subscription lasts as long as its object
    // does.
    m_Wrapper->_generalSubscriptions.push_back(std::move(entry));
}

// Erasing the entry destroys its subscriptions and so ends the calls. As the receiver stays
// listed, AddCallbacks ignores it until RemoveCallbacks or SetCallbacks has taken it off the list.
void GameInputActions::GeneralActions::UnregisterCallbacks(IGeneralActions* instance) const {
    std::erase_if(m_Wrapper->_generalSubscriptions,
                  [instance](const GeneralSubscriptions& entry) { return entry.instance == instance; });
}

void GameInputActions::GeneralActions::RemoveCallbacks(IGeneralActions* instance) const {
    auto& list = m_Wrapper->m_GeneralActionsCallbackInterfaces;
    if (!Listed(list, instance)) return;
    std::erase(list, instance);
    UnregisterCallbacks(instance);
}

void GameInputActions::GeneralActions::SetCallbacks(IGeneralActions* instance) const {
    // Unregistering changes the subscriptions and not the list, so the list can be walked
    // meanwhile.
    for (IGeneralActions* listed : m_Wrapper->m_GeneralActionsCallbackInterfaces) UnregisterCallbacks(listed);
    // Must come before AddCallbacks: a receiver that was already listed would otherwise be skipped
    // as a duplicate and be left with no subscriptions.
    m_Wrapper->m_GeneralActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

}  // namespace Game
