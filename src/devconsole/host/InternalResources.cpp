/*
 * Loads templates from under the console's content root, caches the settings object and makes
 * named copies. The header's CreateFromTemplate checks the component and its references before it
 * calls Copy, so a bad template throws before anything is instantiated.
 */
#include "devconsole/host/InternalResources.h"

#include "platform/assets/SceneObjectResources.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"

namespace Vornis::DevConsole {

namespace {

// The first call also registers a reset that empties the cache, so the next Instance() loads
// again.
Platform::ObjectRef<InternalResources>& Cached() {
    static Platform::ObjectRef<InternalResources> cached;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::DevConsole, [] { cached = {}; });
    return cached;
}

}  // namespace

InternalResources& InternalResources::Instance() {
    auto& cached = Cached();
    // An object already marked for destruction may still be reachable through the reference, so it
    // counts as gone.
    if (auto* resources = cached.Get(); resources && !resources->IsDestroyPending()) return *resources;
    auto& resources = Load<InternalResources>("InternalResources");
    cached = &resources;
    return resources;
}

void InternalResources::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_consoleView);
    remap.Remap(_dashboardToolbarToggle);
}

Platform::GameObject& InternalResources::LoadObject(const std::string& path) {
    // "FpsMeter/FpsMeterOverlay" becomes "Vornis.DevConsole/FpsMeter/FpsMeterOverlay".
    return Platform::Assets::SceneObjectResources::Load(std::string(ResourcesRoot) + "/" + path);
}

void InternalResources::ThrowMissingComponent(const std::string& asset, const Platform::GameObject& object, const std::string& type) {
    throw Platform::Assets::AssetFormatException("The asset '" + asset + "' is not valid at '" + Platform::ScenePathOf(object) +
                                                 "': it has no component '" + type + "'.");
}

// The field text comes from MissingReference, for example "FpsMeterOverlay._background".
void InternalResources::ThrowMissingReference(const std::string& asset, const Platform::GameObject& object, const char* field) {
    throw Platform::Assets::AssetFormatException("The asset '" + asset + "' is not valid at '" + Platform::ScenePathOf(object) +
                                                 "', field '" + field + "': the reference is not set.");
}

// Instantiates the whole object that carries the component; the caller then looks up its own
// component on the copy.
Platform::GameObject& InternalResources::Copy(const Platform::Component& original, const std::string& name, const std::string& typeName) {
    auto& copy = Platform::Object::Instantiate(original.GetGameObject());
    copy.SetName(name.empty() ? typeName : name);
    return copy;
}

}  // namespace Vornis::DevConsole
