#include "sdk/ads/ZentrikAssets.h"

#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "sdk/ads/ZentrikAdIdPopup.h"

namespace ZentrikSdk {
namespace {

void BuildScreenCanvas(Platform::GameObject& root) { root.AddComponent<Platform::Canvas>(); }

}  // namespace

ZentrikAssets::ZentrikAssets()
    : zentrikUIPortrait(&BuildScreenCanvas),
      zentrikUILandscape(&BuildScreenCanvas),
      adIdPopup(&ZentrikAdIdPopup::BuildTemplate) {}

ZentrikAssets& ZentrikAssets::Instance() {
    static ZentrikAssets assets;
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
    root.SetActive(false);
    try {
        asset(root);
    } catch (...) {
        Platform::Object::Destroy(&root);
        throw;
    }
    root.SetActive(true);
    return &root;
}

}  // namespace ZentrikSdk
