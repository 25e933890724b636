#pragma once
// The asset that holds the SDK's screen templates.
#include <functional>
#include <string>

namespace Platform {
class Component;
class GameObject;
}

namespace ZentrikSdk {

/// One asset for the process, made on first use with the SDK's built-in screens. A template is a
/// build function: it makes a screen's objects and components under the root it is given (the
/// headless engine keeps no authored prefabs). A game or a test may replace a template; an empty
/// one makes nothing. Main thread only.
class ZentrikAssets {
public:
    using Template = std::function<void(Platform::GameObject& root)>;

    static ZentrikAssets& Instance();

    Template zentrikUIPortrait;
    Template zentrikUILandscape;
    Template adIdPopup;

    /// The portrait screen on a portrait display (at least as high as wide), else the landscape one.
    const Template& ZentrikUI() const;

    /// A new root object of the active scene, built inactive and activated once the whole template
    /// has run, so no component wakes before its fields are set. When the build throws, the
    /// half-built root is destroyed and the error propagates. Null for an empty template.
    static Platform::GameObject* Instantiate(const Template& asset, std::string name);

    /// The first root object of the loaded scenes, then of the persistent one, that `match` takes.
    static Platform::GameObject* FindRoot(const std::function<bool(Platform::GameObject&)>& match);
    /// The first component of type T on such a root object; null when there is none.
    template <class T>
    static T* FindOnRoots() {
        T* found = nullptr;
        FindRoot([&](auto& root) { return (found = root.template GetComponent<T>()) != nullptr; });
        return found;
    }
    /// An SDK screen's root as the SDK keeps it: named, its canvas (when it has one) sorted by the
    /// SDK configuration's canvasSortingOrder, kept across scene loads.
    static void Adopt(Platform::Component& screen, std::string name);

private:
    ZentrikAssets();
};

}  // namespace ZentrikSdk
