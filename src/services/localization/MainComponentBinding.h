#pragma once
// How a component add-on finds the component it drives on its own object.
#include "platform/core/Console.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::Localization {

/// The add-on's main component: the first T on the add-on's object, found again whenever the
/// previous one is gone.
template <class T>
class MainComponentBinding {
public:
    /// The bound component while it is alive, else null.
    T* Get() const { return _mainComponent.IsAlive() ? _mainComponent.Get() : nullptr; }

    /// Nothing while bound. Otherwise binds the T on the owner's object, or logs
    /// "{add-on type} requires a component of type '{T}' to bind to." when there is none.
    void TryAssign(const Platform::Component& owner) {
        if (_mainComponent.IsAlive()) return;
        _mainComponent = owner.GetComponent<T>();
        if (!_mainComponent.IsAlive())
            Platform::Console::LogError(owner.GetType().FullName() + " requires a component of type '" +
                                        Platform::TypeName<T>() + "' to bind to.");
    }

private:
    Platform::ObjectRef<T> _mainComponent;
};

}  // namespace Wendax::Localization
