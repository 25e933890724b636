/*
 * Holds the build functions for the SDK's screens and the steps that turn one into a kept object.
 * A caller usually looks for an existing screen with FindRoot, otherwise runs a template through
 * Instantiate, and then passes the result to Adopt.
 */
#include "sdk/ads/ZentrikAssets.h"

#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "sdk/ZTManager.h"
#include "sdk/ads/ZentrikAdIdPopup.h"

namespace ZentrikSdk {
namespace {

// Both orientations start with this same bare canvas, and the two fields can be replaced
// separately.
void BuildScreenCanvas(Platform::GameObject& root) { root.AddComponent<Platform::Canvas>(); }

}  // namespace

ZentrikAssets::ZentrikAssets()
    : zentrikUIPortrait(&BuildScreenCanvas),
      zentrikUILandscape(&BuildScreenCanvas),
      adIdPopup(&ZentrikAdIdPopup::BuildTemplate) {}

ZentrikAssets& ZentrikAssets::Instance() {
    static ZentrikAssets assets;
    // Resetting assigns a newly constructed asset, so replaced templates return to the built-in
    // ones.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk,
                                                          [] { assets = ZentrikAssets(); });
    return assets;
}

const ZentrikAssets::Template& ZentrikAssets::ZentrikUI() const {
    // Headless there is no orientation sensor: the display's mode decides.
    const bool portrait = Platform::Screen::Height() >= Platform::Screen::Width();
    return portrait ? zentrikUIPortrait : zentrikUILandscape;
}

Platform::GameObject* ZentrikAssets::Instantiate(const Template& asset, std::string name) {
    if (!asset) return nullptr;
    auto& root = Platform::GameObject::Create(std::move(name));
    // Must come before the template runs: components added under an active root could wake with
    // their fields still unset.
    root.SetActive(false);
    try {
        asset(root);
    } catch (...) {
        // Without this, a failed build would leave an inactive, partly filled root in the scene.
        Platform::Object::Destroy(&root);
        throw;
    }
    root.SetActive(true);
    return &root;
}

Platform::GameObject* ZentrikAssets::FindRoot(const std::function<bool(Platform::GameObject&)>& match) {
    // This is a local copy, so adding the persistent scene does not alter the scene manager's own
    // list.
    auto scenes = Platform::SceneManager::GetLoadedScenes();
    scenes.push_back(&Platform::SceneManager::PersistentScene());
    for (auto* scene : scenes)
        for (auto* root : scene->GetRootGameObjects())
            if (match(*root)) return root;
    return nullptr;
}

void ZentrikAssets::Adopt(Platform::Component& screen, std::string name) {
    auto& object = screen.GetGameObject();
    if (auto* canvas = object.GetComponent<Platform::Canvas>())
        canvas->SetSortingOrder(ZTManager::Instance().Config.canvasSortingOrder);
    // The topmost object is the one kept, since a child lives and dies with its root; the name
    // below goes to the screen's own object.
    Platform::Object::DontDestroyOnLoad(&object.Root());
    object.SetName(std::move(name));
}

}  // namespace ZentrikSdk
