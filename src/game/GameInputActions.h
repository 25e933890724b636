#pragma once
// The application-wide input actions outside a level's own touch handling: "General" (a tap
// anywhere and where it happened) and "Player" (a switch that a running level turns on).
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/input/InputAction.h"

namespace Game {

/// Receivers of the "Player" map; it has no actions yet.
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;
};

/// Receivers of the "General" map.
class IGeneralActions {
public:
    virtual ~IGeneralActions() = default;
    virtual void OnTap(const Platform::InputAction::Context& context) = 0;
    virtual void OnTapPosition(const Platform::InputAction::Context& context) = 0;
};

/// Built from its embedded definition when constructed; the game controller keeps one for the
/// whole run. Receivers are held by pointer: remove one before it goes. Main thread.
class GameInputActions {
public:
    /// A view of the "Player" map.
    class PlayerActions {
    public:
        explicit PlayerActions(GameInputActions& wrapper) : m_Wrapper(&wrapper) {}
        Platform::InputActionMap& Get() const { return *m_Wrapper->m_Player; }
        operator Platform::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }
        void AddCallbacks(IPlayerActions* instance) const;
        void UnregisterCallbacks(IPlayerActions* instance) const;
        void RemoveCallbacks(IPlayerActions* instance) const;
        void SetCallbacks(IPlayerActions* instance) const;

    private:
        GameInputActions* m_Wrapper;
    };

    /// A view of the "General" map.
    class GeneralActions {
    public:
        explicit GeneralActions(GameInputActions& wrapper) : m_Wrapper(&wrapper) {}
        Platform::InputAction& Tap() const { return *m_Wrapper->m_General_Tap; }
        Platform::InputAction& TapPosition() const { return *m_Wrapper->m_General_TapPosition; }
        Platform::InputActionMap& Get() const { return *m_Wrapper->m_General; }
        operator Platform::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }
        /// Null and a receiver already added are ignored; otherwise OnTap follows every phase of
        /// "Tap" and OnTapPosition every phase of "TapPosition".
        void AddCallbacks(IGeneralActions* instance) const;
        /// Unsubscribes the receiver; the list keeps it.
        void UnregisterCallbacks(IGeneralActions* instance) const;
        /// Removes the receiver from the list and, only if it was there, unsubscribes it.
        void RemoveCallbacks(IGeneralActions* instance) const;
        /// Drops every receiver, then adds this one (null: none).
        void SetCallbacks(IGeneralActions* instance) const;

    private:
        GameInputActions* m_Wrapper;
    };

    /// The definition the asset is built from, in the input system's JSON layout.
    static std::string_view Definition();

    /// ArgumentException when the definition lacks a map or action the wrapper names.
    GameInputActions();
    GameInputActions(const GameInputActions&) = delete;
    GameInputActions& operator=(const GameInputActions&) = delete;
    ~GameInputActions();

    /// Destroys the asset; the wrapper is unusable afterwards.
    void Dispose();

    Platform::InputActionAsset& asset() const { return *_asset; }
    const std::optional<Platform::InputBinding>& bindingMask() const { return _asset->bindingMask(); }
    void SetBindingMask(std::optional<Platform::InputBinding> mask) { _asset->SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<std::string>>& devices() const { return _asset->devices(); }
    void SetDevices(std::optional<std::vector<std::string>> devices) { _asset->SetDevices(std::move(devices)); }
    const std::vector<std::string>& controlSchemes() const { return _asset->controlSchemes(); }
    std::vector<Platform::InputBinding> bindings() const { return _asset->bindings(); }
    bool Contains(const Platform::InputAction* action) const { return _asset->Contains(action); }
    /// The actions of every map, in order (what enumerating the wrapper gives).
    std::vector<Platform::InputAction*> GetEnumerator() const { return _asset->Actions(); }
    /// Both maps.
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    Platform::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return _asset->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const Platform::InputBinding& bindingMask, Platform::InputAction*& action) const {
        return _asset->FindBinding(bindingMask, action);
    }

    PlayerActions Player() { return PlayerActions(*this); }
    GeneralActions General() { return GeneralActions(*this); }

private:
    struct GeneralSubscriptions {
        IGeneralActions* instance;
        std::vector<Platform::Subscription> subscriptions;
    };

    std::unique_ptr<Platform::InputActionAsset> _asset;
    Platform::InputActionMap* m_Player = nullptr;
    std::vector<IPlayerActions*> m_PlayerActionsCallbackInterfaces;
    Platform::InputActionMap* m_General = nullptr;
    std::vector<IGeneralActions*> m_GeneralActionsCallbackInterfaces;
    Platform::InputAction* m_General_Tap = nullptr;
    Platform::InputAction* m_General_TapPosition = nullptr;
    // The event handlers each receiver got, kept apart from the list so unregistering leaves it.
    std::vector<GeneralSubscriptions> _generalSubscriptions;
};

}  // namespace Game
