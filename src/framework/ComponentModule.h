#pragma once
// A component add-on bound to a main component on the same scene object.
#include <concepts>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax {

namespace Detail {
/// Logs "{add-on} requires a component of type '{main}' to bind to.".
void LogMissingMainComponent(const Platform::Type& addOn, const Platform::Type& main);
}  // namespace Detail

/// Base of an add-on to a component T on the same scene object (button add-ons, localized text
/// add-ons, SDK glue). It binds on enabling while unbound; without a T it logs an error each time
/// and binds at the first enabling after a T exists. Main thread only.
template <class T>
    requires std::derived_from<T, Platform::Component>
class ComponentModule : public Platform::Component {
public:
    /// The bound component; null until bound and once it is destroyed.
    T* MainComponent() const { return _mainComponent.IsAlive() ? _mainComponent.Get() : nullptr; }

    /// Binds to the T of this scene object unless bound to a live one already.
    void TryAssignMainComponent() {
        if (_mainComponent.IsAlive()) return;
        _mainComponent = GetComponent<T>();
        if (!_mainComponent.IsAlive()) Detail::LogMissingMainComponent(GetType(), Platform::Type::Of<T>());
    }

protected:
    /// Overrides must call the base's.
    void OnEnable() override {
        if (!_mainComponent.IsAlive()) TryAssignMainComponent();
    }

private:
    Platform::ObjectRef<T> _mainComponent;
};

}  // namespace Wendax
