#pragma once
// An asset a splash view is copied from.
#include <functional>
#include <string>

#include "framework/ScriptableAsset.h"
#include "platform/scene/GameObject.h"

namespace Wendax {

class WenAppSplash;

/// A splash view kept outside the scenes, as a template: its build function makes the view's
/// objects and components under a fresh root and returns the view. Stored in the resources or
/// referenced by the splash configuration. Main thread only.
class WenAppSplashTemplate : public Tovik::ScriptableAsset {
public:
    using Builder = std::function<WenAppSplash&(Platform::GameObject& root)>;

    /// ArgumentNullException("builder") for an empty function.
    WenAppSplashTemplate(std::string name, Builder builder);

    /// A new copy as a root object of the active scene, named "<name>(Clone)"; its components
    /// wake once the whole copy is built. Null when the asset was destroyed. When the build
    /// function throws, the half-built copy is destroyed and the error propagates.
    WenAppSplash* Instantiate() const;

private:
    Builder _builder;
};

}  // namespace Wendax
