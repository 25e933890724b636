#pragma once
// The SDK's debug menu for the publisher's QA, opened over the game on debug devices: SDK and
// device facts, the ads switches, the configuration versions to bind, the configuration reload
// and the last shown ads. Its document is "sdk/ui/UIZentrikDebugMenu" (content/sdk/ui/), made
// inside the SDK screen's debug menu panel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZentrikSdk {

/// A card of the configs window: one version of the debug server's list.
class UIZentrikVersionItem final : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Text> titleText;
    Platform::ObjectRef<Platform::Text> descriptionText;
    Platform::ObjectRef<Platform::Button> selectButton;
    /// The marker shown on the card of the version in use.
    Platform::ObjectRef<Platform::GameObject> selectedMark;

    UIZentrikVersionItem() = default;
    UIZentrikVersionItem(const UIZentrikVersionItem& other);

    void Init(const std::string& version, const std::string& comment);
    void SetSelected(bool selected);
    const std::string& Version() const { return _version; }
    bool IsSelected() const { return _selected; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UIZentrikVersionItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    bool _initialized = false;
    bool _selected = false;
    std::string _version;
    Platform::Subscription _click;
};

/// A card of the ads window: one shown ad. Its copy button puts its texts on the clipboard.
class UIZentrikAdInfoItem final : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Text> adTime;
    Platform::ObjectRef<Platform::Text> adType;
    Platform::ObjectRef<Platform::Text> adNetwork;
    Platform::ObjectRef<Platform::Text> creativeId;
    Platform::ObjectRef<Platform::Button> copyButton;

    UIZentrikAdInfoItem() = default;
    UIZentrikAdInfoItem(const UIZentrikAdInfoItem& other);

    void Init(const std::string& time, const std::string& type, const std::string& network, const std::string& creative);
    /// The four texts joined by ", " on the clipboard, and the toast "Copied".
    void Copy();

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UIZentrikAdInfoItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::Subscription _click;
};

/// The menu's parts, set by its document.
struct UIZentrikDebugMenuParts {
    Platform::ObjectRef<Platform::Text> configText, zentrikVersionText, idfaText, ipCountryText, localTimeText,
        appKeyText, gdprText, zentrikLoadTime, adNetworkStatusText, thermalState, rateApp, selectVersionTitleText,
        minFPSRateText, minFPSSpikesText, fpsTagsText;
    Platform::ObjectRef<Platform::Button> closeButton, closeAndReloadButton, rewardedOffBtn, interstitialOffBtn,
        bannerOffBtn, reloadConfigBtn, openConfigsBtn, closeConfigBtn, medDebuggerBtn, openAdsInfoBtn, closeAdsInfoBtn;
    Platform::ObjectRef<Platform::GameObject> goConfigsWindow, goAdsInfoWindow;
    Platform::ObjectRef<Platform::RectTransform> versionScrollViewContent, adInfoScrollViewContent;
    /// Inactive templates of the cards.
    Platform::ObjectRef<UIZentrikVersionItem> versionCardView;
    Platform::ObjectRef<UIZentrikAdInfoItem> adInfoCardView;
};

/// Main thread. Buttons are wired when GetInstance makes or finds the menu.
class UIZentrikDebugMenu final : public Platform::Component, public UIZentrikDebugMenuParts {
public:
    static constexpr const char* DocumentPath = "sdk/ui/UIZentrikDebugMenu";
    static constexpr std::int64_t ThermalCheckIntervalMs = 1000;

    UIZentrikDebugMenu() = default;
    UIZentrikDebugMenu(const UIZentrikDebugMenu& other) : Component(other), UIZentrikDebugMenuParts(other) {}

    /// The menu inside the SDK screen, made from its document the first time; null without the
    /// SDK screen or when the document fails (logged).
    static UIZentrikDebugMenu* GetInstance();
    /// The debug service's links: the shake opens the SDK screen's debug menu, a manual bind
    /// reports here; and the SDK screen's: the version list, showing and hiding the menu.
    static void InstallLinks();

    void ShowPopup();
    void HidePopup();
    void SelectNewConfigVersion(const std::string& version);
    void ConfigUpdated(bool updated);

    // Button handlers.
    void OnCloseClicked();
    void OnCloseAndReloadClicked();
    void OnRewardedOffClicked();
    void OnInterstitialOffClicked();
    void OnBannerOffClicked();
    void OnReloadConfigClicked();
    void OnOpenConfigsClicked();
    void OnCloseConfigsClicked();
    void OnMedDebuggerClicked();
    void OnOpenAdsInfoClicked();
    void OnCloseAdsInfoClicked();

    const std::vector<Platform::ObjectRef<UIZentrikVersionItem>>& VersionCards() const { return _versionCards; }
    const std::vector<Platform::ObjectRef<UIZentrikAdInfoItem>>& AdInfoCards() const { return _adInfoCards; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UIZentrikDebugMenu>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Update() override;

private:
    void Wire();
    void RefreshSwitchLabels();
    void DestroyVersionCards();
    void DestroyAdInfoCards();

    std::string _selectedVersion;
    std::vector<Platform::ObjectRef<UIZentrikVersionItem>> _versionCards;
    std::vector<Platform::ObjectRef<UIZentrikAdInfoItem>> _adInfoCards;
    std::int64_t _lastThermalCheckTimestampMs = 0;
    bool _wired = false;
    std::vector<Platform::Subscription> _clicks;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::UIZentrikVersionItem, "ZentrikSdk.UIZentrikVersionItem")
PLATFORM_TYPE_NAME(ZentrikSdk::UIZentrikAdInfoItem, "ZentrikSdk.UIZentrikAdInfoItem")
PLATFORM_TYPE_NAME(ZentrikSdk::UIZentrikDebugMenu, "ZentrikSdk.UIZentrikDebugMenu")
