#pragma once
// The console's resources: every widget, page and overlay is a template (an object tree) under
// "Vornis.DevConsole/" in the content, and the settings object "InternalResources" names the
// templates that are referenced rather than loaded by path, and the log's icons and colours.
#include <memory>
#include <string>
#include <type_traits>

#include "platform/assets/AssetErrors.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Sprite.h"

namespace Vornis::DevConsole {

/// A component whose template must set reference fields: the first one left unset, by its field
/// name ("ConsoleButton._caption"), or null when all are set.
class IConsoleTemplate {
public:
    virtual ~IConsoleTemplate() = default;
    virtual const char* MissingReference() const = 0;
};

/// The settings object, on the root of the resource "Vornis.DevConsole/InternalResources".
/// Main thread.
class InternalResources : public Platform::Component {
public:
    static constexpr const char* ResourcesRoot = "Vornis.DevConsole";

    InternalResources() = default;
    InternalResources(const InternalResources&) = default;

    /// Templates of the same document (its children): the console's view and the toolbar toggle.
    Platform::ObjectRef<Platform::GameObject> _consoleView;
    Platform::ObjectRef<Platform::GameObject> _dashboardToolbarToggle;
    std::shared_ptr<const Platform::Sprite> _infoIcon, _warningIcon, _errorIcon;
    Platform::Color _infoColor = Platform::Color::white;
    Platform::Color _warningColor = Platform::Color::white;
    Platform::Color _errorColor = Platform::Color::white;

    /// The settings object, loaded on first use and again when the cached one was destroyed.
    /// FileNotFoundException when the resource is missing, AssetFormatException when it is not
    /// valid or its root has no InternalResources.
    static InternalResources& Instance();

    /// The template at "Vornis.DevConsole/<path>" (not a copy): its root object, or the root's T.
    /// FileNotFoundException naming the path when there is none; AssetFormatException naming it
    /// when the root has no T.
    template <class T>
    static T& Load(const std::string& path);

    /// A copy of the template at the path, named `name` (T's simple name when empty), at the root
    /// of the active scene; returns its T. The template is checked first, so that nothing is made
    /// when it fails: Load's errors, and AssetFormatException naming the path and the field when
    /// T is an IConsoleTemplate with a reference left unset.
    template <class T>
    static T& CreateFromResource(const std::string& path, const std::string& name = {});

    /// The same for a template held by reference (`description` names it in errors).
    template <class T>
    static T& CreateFromTemplate(const Platform::GameObject* original, const std::string& description, const std::string& name = {});

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InternalResources>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    static Platform::GameObject& LoadObject(const std::string& path);
    [[noreturn]] static void ThrowMissingComponent(const std::string& asset, const Platform::GameObject& object, const std::string& type);
    [[noreturn]] static void ThrowMissingReference(const std::string& asset, const Platform::GameObject& object, const char* field);
    static Platform::GameObject& Copy(const Platform::Component& original, const std::string& name, const std::string& typeName);
};

template <class T>
T& InternalResources::Load(const std::string& path) {
    auto& object = LoadObject(path);
    if constexpr (std::is_same_v<T, Platform::GameObject>) {
        return object;
    } else {
        T* component = object.GetComponent<T>();
        if (!component) ThrowMissingComponent(std::string(ResourcesRoot) + "/" + path, object, Platform::Type::Of<T>().Name());
        return *component;
    }
}

template <class T>
T& InternalResources::CreateFromTemplate(const Platform::GameObject* original, const std::string& description, const std::string& name) {
    if (!original) throw Platform::Assets::AssetFormatException("The console's template '" + description + "' is not set.");
    T* component = original->GetComponent<T>();
    if (!component) ThrowMissingComponent(description, *original, Platform::Type::Of<T>().Name());
    if constexpr (std::is_base_of_v<IConsoleTemplate, T>)
        if (const char* field = component->MissingReference()) ThrowMissingReference(description, *original, field);
    auto& copy = Copy(*component, name, Platform::Type::Of<T>().Name());
    return *copy.template GetComponent<T>();
}

template <class T>
T& InternalResources::CreateFromResource(const std::string& path, const std::string& name) {
    return CreateFromTemplate<T>(&LoadObject(path), std::string(ResourcesRoot) + "/" + path, name);
}

}  // namespace Vornis::DevConsole

PLATFORM_TYPE_NAME(Vornis::DevConsole::InternalResources, "Vornis.DevConsole.InternalResources")
