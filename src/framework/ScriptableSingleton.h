#pragma once
// Class-wide access to a settings or library asset stored under its type's name.
#include <memory>

#include "framework/Resources.h"
#include "framework/ScriptableAsset.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Type.h"

namespace Wendax {

/// Base of an asset T (class T : public ScriptableSingleton<T>) loaded once from the resources at
/// the path equal to T's simple name, and again after the loaded one was destroyed. Main thread.
template <class T>
class ScriptableSingleton : public Tovik::ScriptableAsset {
public:
    /// The cached asset when alive, else the one loaded now; null when there is none (no error).
    static T* Instance() {
        if (!IsAlive(_instance.get())) {
            _instance = Tovik::Resources::Load<T>(Platform::Type::Of<T>().Name());
            static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                                  [] { _instance.reset(); });
        }
        return _instance.get();
    }

protected:
    /// Overrides must call the base's.
    void OnDestroy() override {
        if (_instance.get() == this) _instance.reset();
    }

private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace Wendax
