#pragma once
// The touch input of a level and of the map: the action asset "GameplayInputActions" built from
// its embedded definition, with its one map "Touch" and the map's eleven actions.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/input/InputAction.h"

namespace Game {

using InputContext = Platform::InputActionCallbackContext;

/// Receives every phase (started, performed, canceled) of each action of the "Touch" map.
class ITouchActions {
public:
    virtual ~ITouchActions() = default;
    virtual void OnFirstFingerPos(const InputContext& context) = 0;
    virtual void OnSecondFingerPos(const InputContext& context) = 0;
    virtual void OnFirstFingerContact(const InputContext& context) = 0;
    virtual void OnSecondFingerContact(const InputContext& context) = 0;
    virtual void OnSpacePressed(const InputContext& context) = 0;
    virtual void OnEscapePressed(const InputContext& context) = 0;
    virtual void OnPressed1(const InputContext& context) = 0;
    virtual void OnPressed2(const InputContext& context) = 0;
    virtual void OnPressed3(const InputContext& context) = 0;
    virtual void OnPressed4(const InputContext& context) = 0;
    virtual void OnPressed5(const InputContext& context) = 0;
};

class GameplayInputActions;

/// A view of the "Touch" map through its wrapper; it holds nothing of its own.
class TouchActions {
public:
    explicit TouchActions(GameplayInputActions& wrapper) : _wrapper(&wrapper) {}

    Platform::InputAction& FirstFingerPos() const;
    Platform::InputAction& SecondFingerPos() const;
    Platform::InputAction& FirstFingerContact() const;
    Platform::InputAction& SecondFingerContact() const;
    Platform::InputAction& SpacePressed() const;
    Platform::InputAction& EscapePressed() const;
    Platform::InputAction& Pressed1() const;
    Platform::InputAction& Pressed2() const;
    Platform::InputAction& Pressed3() const;
    Platform::InputAction& Pressed4() const;
    Platform::InputAction& Pressed5() const;

    Platform::InputActionMap& Get() const;
    operator Platform::InputActionMap&() const { return Get(); }  // NOLINT(google-explicit-constructor)
    void Enable() const;
    void Disable() const;
    bool enabled() const;

    /// Ignores null and a receiver already registered; otherwise registers it and subscribes its
    /// method of each action to the action's three phases, in action order.
    void AddCallbacks(ITouchActions* receiver) const;
    /// Removes the receiver's subscriptions; the list of receivers stays as it is.
    void UnregisterCallbacks(ITouchActions* receiver) const;
    /// Removes the receiver from the list and, if it was there, its subscriptions.
    void RemoveCallbacks(ITouchActions* receiver) const;
    /// Unregisters every listed receiver, empties the list, then adds `receiver`.
    void SetCallbacks(ITouchActions* receiver) const;

private:
    GameplayInputActions* _wrapper;
};

/// Each user makes one of its own (the level's input controller, the map's touch input, the
/// promotional hand); they never share an asset. Main thread.
///
/// With a mouse only, both finger positions read the pointer, the left button is the first
/// finger's contact and the Z key held stands for a second finger at the pointer.
class GameplayInputActions {
public:
    /// The embedded definition (the input system's action-asset JSON).
    static const std::string_view Definition;

    /// Builds the asset; every map and action lookup is required (ArgumentException when missing).
    GameplayInputActions();
    ~GameplayInputActions();
    GameplayInputActions(const GameplayInputActions&) = delete;
    GameplayInputActions& operator=(const GameplayInputActions&) = delete;

    /// Destroys the asset; the wrapper is unusable afterwards.
    void Dispose();
    Platform::InputActionAsset& asset() const { return *_asset; }

    // The asset's own operations.
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    const std::optional<Platform::InputBinding>& bindingMask() const { return _asset->bindingMask(); }
    void SetBindingMask(std::optional<Platform::InputBinding> mask) { _asset->SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<std::string>>& devices() const { return _asset->devices(); }
    void SetDevices(std::optional<std::vector<std::string>> devices) { _asset->SetDevices(std::move(devices)); }
    const std::vector<std::string>& controlSchemes() const { return _asset->controlSchemes(); }
    bool Contains(const Platform::InputAction* action) const { return _asset->Contains(action); }
    std::vector<Platform::InputAction*> Actions() const { return _asset->Actions(); }
    std::vector<Platform::InputBinding> bindings() const { return _asset->bindings(); }
    Platform::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return _asset->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const Platform::InputBinding& mask, Platform::InputAction*& action) const { return _asset->FindBinding(mask, action); }

    TouchActions Touch() { return TouchActions(*this); }
    /// The registered receivers, in order.
    const std::vector<ITouchActions*>& TouchCallbackReceivers() const { return _receivers; }

private:
    friend class TouchActions;
    static constexpr int ActionCount = 11;

    std::unique_ptr<Platform::InputActionAsset> _asset;
    Platform::InputActionMap* _touch = nullptr;
    Platform::InputAction* _actions[ActionCount] = {};
    std::vector<ITouchActions*> _receivers;
    // Each registered receiver's 33 subscriptions (11 actions, 3 phases).
    std::map<ITouchActions*, std::vector<Platform::Subscription>> _subscriptions;
};

}  // namespace Game
