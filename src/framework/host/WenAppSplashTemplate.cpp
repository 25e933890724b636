#include "framework/host/WenAppSplashTemplate.h"

#include "framework/host/WenAppSplash.h"
#include "platform/core/Errors.h"

namespace Wendax {

WenAppSplashTemplate::WenAppSplashTemplate(std::string name, Builder builder) : _builder(std::move(builder)) {
    if (!_builder) throw Platform::ArgumentNullException("builder");
    SetName(std::move(name));
}

WenAppSplash* WenAppSplashTemplate::Instantiate() const {
    if (IsDestroyed()) return nullptr;
    auto& root = Platform::GameObject::Create(Name() + "(Clone)");
    // Built inactive, as a copied template is: no component wakes before its fields are set.
    root.SetActive(false);
    WenAppSplash* splash = nullptr;
    try {
        splash = &_builder(root);
    } catch (...) {
        Platform::Object::Destroy(&root);
        throw;
    }
    root.SetActive(true);
    return splash;
}

}  // namespace Wendax
