/*
 * Teaches the platform how to build the SDK's screens from content documents. Register maps kind
 * and field names to C++ types and members, then adds builders for two document paths that supply
 * the canvas parts. FromContent wraps a path in a template that instantiates the document later.
 * UIManager calls Register before it installs such templates, so the kinds and builders are known
 * by the time a screen is made.
 */
#include "sdk/ui/SdkUiContent.h"

#include "platform/assets/SceneObjectResources.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiSceneTypes.h"
#include "sdk/ui/UIZentrikDebugMenu.h"
#include "sdk/ui/UIZentrikToast.h"
#include "sdk/ui/ZentrikUI.h"

namespace ZentrikSdk::SdkUiContent {

using Platform::ComponentTypes;
using Platform::ReadOnlyMembers;
using Platform::Assets::SceneObjectResources;

void Register() {
    // The SDK makes its screen as soon as a scene is there, which may be before the game registers its kinds.
    Platform::UiSceneTypes::Register();
    // The strings are the names the content documents use, separate from the member pointers:
    // renaming a member needs no change in the documents, but changing a string does.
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
    // uiContentVerticalLayoutGroup is not in this list because the toast's builder below sets it.
    ComponentTypes::Register<UIZentrikToast>("UIZentrikToast", [](ReadOnlyMembers<UIZentrikToast>& m) {
        m.Field("uiCanvasGroup", &UIZentrikToast::uiCanvasGroup)
            .Field("uiImage", &UIZentrikToast::uiImage)
            .Field("uiText", &UIZentrikToast::uiText)
            .Field("fadeDuration", &UIZentrikToast::fadeDuration);
    });
    // This card and the next are kinds of their own, apart from the menu, so a document can name
    // them by themselves.
    ComponentTypes::Register<UIZentrikVersionItem>("UIZentrikVersionItem", [](ReadOnlyMembers<UIZentrikVersionItem>& m) {
        m.Field("titleText", &UIZentrikVersionItem::titleText)
            .Field("descriptionText", &UIZentrikVersionItem::descriptionText)
            .Field("selectButton", &UIZentrikVersionItem::selectButton)
            .Field("selectedMark", &UIZentrikVersionItem::selectedMark);
    });
    ComponentTypes::Register<UIZentrikAdInfoItem>("UIZentrikAdInfoItem", [](ReadOnlyMembers<UIZentrikAdInfoItem>& m) {
        m.Field("adTime", &UIZentrikAdInfoItem::adTime)
            .Field("adType", &UIZentrikAdInfoItem::adType)
            .Field("adNetwork", &UIZentrikAdInfoItem::adNetwork)
            .Field("creativeId", &UIZentrikAdInfoItem::creativeId)
            .Field("copyButton", &UIZentrikAdInfoItem::copyButton);
    });
    // The list is written out by hand, so a new menu member that a document should fill needs its
    // own entry here.
    ComponentTypes::Register<UIZentrikDebugMenu>("UIZentrikDebugMenu", [](ReadOnlyMembers<UIZentrikDebugMenu>& m) {
        using Menu = UIZentrikDebugMenu;
        m.Field("configText", &Menu::configText)
            .Field("zentrikVersionText", &Menu::zentrikVersionText)
            .Field("idfaText", &Menu::idfaText)
            .Field("ipCountryText", &Menu::ipCountryText)
            .Field("localTimeText", &Menu::localTimeText)
            .Field("appKeyText", &Menu::appKeyText)
            .Field("gdprText", &Menu::gdprText)
            .Field("zentrikLoadTime", &Menu::zentrikLoadTime)
            .Field("adNetworkStatusText", &Menu::adNetworkStatusText)
            .Field("thermalState", &Menu::thermalState)
            .Field("rateApp", &Menu::rateApp)
            .Field("selectVersionTitleText", &Menu::selectVersionTitleText)
            .Field("minFPSRateText", &Menu::minFPSRateText)
            .Field("minFPSSpikesText", &Menu::minFPSSpikesText)
            .Field("fpsTagsText", &Menu::fpsTagsText)
            .Field("closeButton", &Menu::closeButton)
            .Field("closeAndReloadButton", &Menu::closeAndReloadButton)
            .Field("rewardedOffBtn", &Menu::rewardedOffBtn)
            .Field("interstitialOffBtn", &Menu::interstitialOffBtn)
            .Field("bannerOffBtn", &Menu::bannerOffBtn)
            .Field("reloadConfigBtn", &Menu::reloadConfigBtn)
            .Field("openConfigsBtn", &Menu::openConfigsBtn)
            .Field("closeConfigBtn", &Menu::closeConfigBtn)
            .Field("medDebuggerBtn", &Menu::medDebuggerBtn)
            .Field("openAdsInfoBtn", &Menu::openAdsInfoBtn)
            .Field("closeAdsInfoBtn", &Menu::closeAdsInfoBtn)
            .Field("goConfigsWindow", &Menu::goConfigsWindow)
            .Field("goAdsInfoWindow", &Menu::goAdsInfoWindow)
            .Field("versionScrollViewContent", &Menu::versionScrollViewContent)
            .Field("adInfoScrollViewContent", &Menu::adInfoScrollViewContent)
            .Field("versionCardView", &Menu::versionCardView)
            .Field("adInfoCardView", &Menu::adInfoCardView);
    });
    // Laid out at the screens' reference size and touched: the debug menu's buttons and the
    // consent popup's.
    SceneObjectResources::RegisterBuilder(ZentrikUIPath, [](Platform::GameObject& root) {
        root.AddComponent<Platform::Canvas>();
        auto& scaler = root.AddComponent<Platform::CanvasScaler>();
        scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Sizes in the document are meant for 1080 by 1920: that screen shows them at scale 1, and
        // one of 2160 by 3840 doubles them.
        scaler.SetReferenceResolution({1080, 1920});
        // 0.5 gives width and height equal weight, which matters because UIManager uses this one
        // document for portrait and landscape.
        scaler.SetMatchWidthOrHeight(0.5f);
        // The raycaster lets the canvas receive touches; without it the buttons would not react.
        root.AddComponent<Platform::GraphicRaycaster>();
    });
    // Unlike the SDK screen, the toast gets no scaler and no raycaster here.
    SceneObjectResources::RegisterBuilder(ToastPath, [](Platform::GameObject& root) {
        root.AddComponent<Platform::Canvas>();
        // Looked up, not added: the toast component has to be on the root already when this
        // builder runs.
        auto* toast = root.GetComponent<UIZentrikToast>();
        // Adds the column to the child named "Content" and hands its address to the toast; if
        // either is absent, the toast's pointer is left as it was.
        if (auto* content = root.Find("Content"); toast && content)
            toast->uiContentVerticalLayoutGroup = &content->AddComponent<Platform::VerticalLayoutGroup>();
    });
}

// The lambda keeps the pointer, not a copy of the text, so path must outlive the template. The
// path constants in the header do, as string literals last for the whole program.
ZentrikAssets::Template FromContent(const char* path) {
    return [path](Platform::GameObject& root) { SceneObjectResources::Instantiate(path, &root.GetTransform()); };
}

}  // namespace ZentrikSdk::SdkUiContent
