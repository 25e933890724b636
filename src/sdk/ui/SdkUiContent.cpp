#include "sdk/ui/SdkUiContent.h"

#include "platform/assets/SceneObjectResources.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiSceneTypes.h"
#include "sdk/ui/UIZentrikToast.h"
#include "sdk/ui/ZentrikUI.h"

namespace ZentrikSdk::SdkUiContent {

using Platform::ComponentTypes;
using Platform::ReadOnlyMembers;
using Platform::Assets::SceneObjectResources;

void Register() {
    // The SDK makes its screen as soon as a scene is there, which may be before the game registers its kinds.
    Platform::UiSceneTypes::Register();
    ComponentTypes::Register<ZentrikUI>("ZentrikUI", [](ReadOnlyMembers<ZentrikUI>& m) {
        m.Field("checkedOn", &ZentrikUI::checkedOn)
            .Field("checkedOff", &ZentrikUI::checkedOff)
            .Field("textTitle", &ZentrikUI::textTitle)
            .Field("textTop", &ZentrikUI::textTop)
            .Field("textBottom", &ZentrikUI::textBottom)
            .Field("labelAccept", &ZentrikUI::labelAccept)
            .Field("labelOk", &ZentrikUI::labelOk)
            .Field("buttonAccept", &ZentrikUI::buttonAccept)
            .Field("buttonOk", &ZentrikUI::buttonOk)
            .Field("gdprPanel", &ZentrikUI::gdprPanel)
            .Field("debugMenuPanel", &ZentrikUI::debugMenuPanel);
    });
    ComponentTypes::Register<UIZentrikToast>("UIZentrikToast", [](ReadOnlyMembers<UIZentrikToast>& m) {
        m.Field("uiCanvasGroup", &UIZentrikToast::uiCanvasGroup)
            .Field("uiImage", &UIZentrikToast::uiImage)
            .Field("uiText", &UIZentrikToast::uiText)
            .Field("fadeDuration", &UIZentrikToast::fadeDuration);
    });
    SceneObjectResources::RegisterBuilder(ZentrikUIPath, [](Platform::GameObject& root) { root.AddComponent<Platform::Canvas>(); });
    SceneObjectResources::RegisterBuilder(ToastPath, [](Platform::GameObject& root) {
        root.AddComponent<Platform::Canvas>();
        auto* toast = root.GetComponent<UIZentrikToast>();
        if (auto* content = root.Find("Content"); toast && content)
            toast->uiContentVerticalLayoutGroup = &content->AddComponent<Platform::VerticalLayoutGroup>();
    });
}

ZentrikAssets::Template FromContent(const char* path) {
    return [path](Platform::GameObject& root) { SceneObjectResources::Instantiate(path, &root.GetTransform()); };
}

}  // namespace ZentrikSdk::SdkUiContent
