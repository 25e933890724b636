/*
 * Builds and runs the debug menu inside the SDK screen's panel, from finding or instantiating its
 * document to handling its buttons. InstallLinks joins it to the debug service and the SDK screen
 * through callbacks. GetInstance keeps one menu and wires its buttons once, and ShowPopup then
 * takes a snapshot of SDK and device facts into the labels. The two list windows are rebuilt from
 * the service's lists on each opening by cloning card templates, and their cards are destroyed on
 * closing. The ad and reload switches live in DebugService, not in the menu, so labels are re-read
 * from there after a click.
 */
#include "sdk/ui/UIZentrikDebugMenu.h"

#include <cstdio>

#include "app/TaskExtensions.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Clipboard.h"
#include "platform/device/QuitRequest.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "sdk/DebugService.h"
#include "sdk/PerfomanceManager.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ZTUtils.h"
#include "sdk/Zentrik.h"
#include "sdk/ui/ZentrikToast.h"
#include "sdk/ui/ZentrikUI.h"

namespace ZentrikSdk {
namespace {

// Upper limit of lines in the FPS tags text; ShowPopup takes them from the end of the tag list.
constexpr std::size_t ShownTags = 6;

// The menu found or made by GetInstance. Reading it directly, as the hide and config callbacks do,
// never creates a menu; going through GetInstance may.
Platform::ObjectRef<UIZentrikDebugMenu>& Kept() {
    static Platform::ObjectRef<UIZentrikDebugMenu> instance;
    // Registered once, on the first call, so that a reset of the SDK's process state empties the
    // reference and the next GetInstance looks for the menu afresh.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { instance = {}; });
    return instance;
}

// A reference that resolves to nothing is skipped, so a document that leaves out a label still
// gives a working menu.
void SetText(const Platform::ObjectRef<Platform::Text>& label, std::string text) {
    if (auto* target = label.Get()) target->SetText(std::move(text));
}

void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

/// The button's first text below it.
void SetLabel(const Platform::ObjectRef<Platform::Button>& button, std::string text) {
    if (auto* target = button.Get())
        if (auto* label = target->GetGameObject().GetComponentInChildren<Platform::Text>(true)) label->SetText(std::move(text));
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

/// "dd/MM/yyyy HH:mm:ss" of the device's local time.
std::string LocalTime() {
    // Ticks are 100 ns units; adding the offset before the split makes the date itself local, not
    // just the hour.
    const auto ticks = Platform::Clock::UtcNowTicks() + Platform::Clock::LocalUtcOffset().Ticks() -
                       Platform::Clock::UnixEpochTicks;
    // Division truncates toward zero, so a negative remainder takes one off to round down. One
    // tick before the epoch gives second -1, then day -1 and second 86399 of that day: 23:59:59 on
    // 31/12/1969.
    const auto seconds = ticks / 10'000'000 - (ticks % 10'000'000 < 0 ? 1 : 0);
    auto days = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
    const auto ofDay = seconds - days * 86400;
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    days += 719468;
    // The added 719468 days move day zero to 1 March of year 0, so a leap day falls at the end of
    // a counted year. An era is 400 years, or 146097 days. For 1970-01-01 the count is 719468,
    // which gives era 4 and day 135080 within it.
    const auto era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. For day 135080 that is (135080 - 92 + 3 - 0)
    // / 365 = 369, and the day of that March-based year is then 306.
    const auto yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const auto dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month index counted from March: 0 is March, 10 is January. Day 306 gives 1532 / 153 = 10, so
    // day 1 and month 1.
    const auto mp = (5 * dayOfYear + 2) / 153;
    const auto day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const auto month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, hence the extra one: 369 + 1600
    // + 1 = 1970.
    const auto year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", static_cast<int>(day), static_cast<int>(month),
                  static_cast<int>(year), static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60),
                  static_cast<int>(ofDay % 60));
    return text;
}

/// Puts the index-th card below the ones before it and makes the list's content tall enough.
void Stack(Platform::GameObject& card, std::size_t index, Platform::RectTransform& content) {
    // Used above the first card, between cards and below the last. With cards 100 high the step is
    // 112, so index 2 sits at y = -236 and the content becomes 348 high.
    constexpr float Spacing = 12;
    auto* rect = card.GetComponent<Platform::RectTransform>();
    if (!rect) return;
    const float step = rect->SizeDelta().y + Spacing;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -Spacing - step * static_cast<float>(index)});
    content.SetSizeDelta({content.SizeDelta().x, Spacing + step * static_cast<float>(index + 1)});
}

// A bridge that reports no state gives an empty string, so the label shows its prefix alone.
std::string ThermalStateText() { return ZTBridgeManager::Instance().GetThermalState().value_or(""); }

// Subscribes a member function of a component to a button. The owner is captured as an ObjectRef
// and resolved at click time, so a click is ignored once the reference is empty. The caller has to
// store the returned subscription; for an unset button it is an empty one.
template <class T>
Platform::Subscription OnClick(const Platform::ObjectRef<Platform::Button>& button, T& owner, void (T::*handler)()) {
    auto* target = button.Get();
    if (!target) return {};
    return target->OnClick().Subscribe([self = Platform::ObjectRef<T>(&owner), handler] {
        if (auto* component = self.Get()) (component->*handler)();
    });
}

}  // namespace

// ---- Cards

UIZentrikVersionItem::UIZentrikVersionItem(const UIZentrikVersionItem& other)
    : Component(other),
      titleText(other.titleText),
      descriptionText(other.descriptionText),
      selectButton(other.selectButton),
      selectedMark(other.selectedMark) {}

// The copy constructor takes over the template's references, and here each is handed to the remap.
// A new reference field has to be added in both places.
void UIZentrikVersionItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(titleText);
    remap.Remap(descriptionText);
    remap.Remap(selectButton);
    remap.Remap(selectedMark);
}

// May be called again on the same card: the texts are replaced, while the click is subscribed only
// the first time.
void UIZentrikVersionItem::Init(const std::string& version, const std::string& comment) {
    _version = version;
    SetText(titleText, version);
    SetText(descriptionText, comment);
    if (_initialized) return;
    _initialized = true;
    if (auto* button = selectButton.Get())
        _click = button->OnClick().Subscribe([self = Platform::ObjectRef<UIZentrikVersionItem>(this)] {
            auto* card = self.Get();
            if (!card) return;
            // The version is read from the card at click time, so a card given a new version by a
            // later Init selects that one.
            if (auto* menu = UIZentrikDebugMenu::GetInstance()) menu->SelectNewConfigVersion(card->Version());
        });
}

void UIZentrikVersionItem::SetSelected(bool selected) {
    _selected = selected;
    SetActive(selectedMark, selected);
}

// The click subscription is deliberately not copied: a clone starts without one, and its first
// Init subscribes its own copy button.
UIZentrikAdInfoItem::UIZentrikAdInfoItem(const UIZentrikAdInfoItem& other)
    : Component(other),
      adTime(other.adTime),
      adType(other.adType),
      adNetwork(other.adNetwork),
      creativeId(other.creativeId),
      copyButton(other.copyButton) {}

void UIZentrikAdInfoItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(adTime);
    remap.Remap(adType);
    remap.Remap(adNetwork);
    remap.Remap(creativeId);
    remap.Remap(copyButton);
}

// The prefixes become part of the label texts, which Copy reads back. Repeated calls renew the
// texts but keep an active subscription.
void UIZentrikAdInfoItem::Init(const std::string& time, const std::string& type, const std::string& network,
                               const std::string& creative) {
    SetText(adTime, "AdTime: " + time);
    SetText(adType, "AdType: " + type);
    SetText(adNetwork, "Ad Network: " + network);
    SetText(creativeId, "Creative Id: " + creative);
    if (!_click.IsActive()) _click = OnClick(copyButton, *this, &UIZentrikAdInfoItem::Copy);
}

// Joins what the labels show rather than stored values, so the prefixes are copied too: "AdTime:
// a, AdType: b, Ad Network: c, Creative Id: d".
void UIZentrikAdInfoItem::Copy() {
    std::string text;
    for (const auto* part : {&adTime, &adType, &adNetwork, &creativeId}) {
        if (!text.empty()) text += ", ";
        if (auto* label = part->Get()) text += label->GetText();
    }
    Platform::Clipboard::SetText(text);
    ZentrikToast::Show("Copied", 0.3f, Platform::Color{1, 1, 1, 1}, ToastPosition::BottomCenter);
}

// ---- The menu

void UIZentrikDebugMenu::RemapReferences(const Platform::ObjectRemap& remap) {
    // The copy constructor copies the whole parts struct at once, but this list is written by
    // hand: a part added to the struct must be added here as well.
    for (auto* text : {&configText, &zentrikVersionText, &idfaText, &ipCountryText, &localTimeText, &appKeyText, &gdprText,
                       &zentrikLoadTime, &adNetworkStatusText, &thermalState, &rateApp, &selectVersionTitleText,
                       &minFPSRateText, &minFPSSpikesText, &fpsTagsText})
        remap.Remap(*text);
    for (auto* button : {&closeButton, &closeAndReloadButton, &rewardedOffBtn, &interstitialOffBtn, &bannerOffBtn,
                         &reloadConfigBtn, &openConfigsBtn, &closeConfigBtn, &medDebuggerBtn, &openAdsInfoBtn,
                         &closeAdsInfoBtn})
        remap.Remap(*button);
    remap.Remap(goConfigsWindow);
    remap.Remap(goAdsInfoWindow);
    remap.Remap(versionScrollViewContent);
    remap.Remap(adInfoScrollViewContent);
    remap.Remap(versionCardView);
    remap.Remap(adInfoCardView);
}

// Tries the kept reference, then a menu already under the panel, then the document. A failure is
// not remembered, so the next call tries again.
UIZentrikDebugMenu* UIZentrikDebugMenu::GetInstance() {
    auto& kept = Kept();
    if (kept) return kept.Get();
    auto* ui = ZentrikUI::getInstance();
    auto* panel = ui ? ui->debugMenuPanel.Get() : nullptr;
    if (!panel) {
        Platform::Console::LogError("[UIZentrikDebugMenu] The SDK screen has no debug menu panel.");
        return nullptr;
    }
    auto* menu = panel->GetComponentInChildren<UIZentrikDebugMenu>(true);
    if (!menu) {
        try {
            Platform::Assets::SceneObjectResources::Instantiate(DocumentPath, &panel->GetTransform());
            // The menu is searched for under the panel again instead of taken from the
            // instantiated object, so it need not sit on the document's root.
            menu = panel->GetComponentInChildren<UIZentrikDebugMenu>(true);
        } catch (...) {
            Platform::Console::LogError("[UIZentrikDebugMenu] The debug menu cannot be made: " +
                                        Platform::ErrorMessage(std::current_exception()));
        }
    }
    if (!menu) return nullptr;
    kept = menu;
    menu->Wire();
    return menu;
}

// Showing goes through GetInstance and may build the menu. Hiding and the config result use the
// kept reference, so neither builds a menu just to hide or update it.
void UIZentrikDebugMenu::InstallLinks() {
    DebugService::SetDebugMenuOpener([] {
        if (auto* ui = ZentrikUI::getInstance()) ui->ShowDebugMenu();
    });
    DebugService::SetConfigUpdatedHandler([](bool updated) {
        if (auto* menu = Kept().Get()) menu->ConfigUpdated(updated);
    });
    auto& links = ZentrikUI::DebugMenuLinks();
    links.StartVersionsDownload = [] {
        // Nobody waits for the download; its outcome is seen through VersionCount, which reads the
        // service's list at each call.
        Vornis::Threading::TaskExtensions::Forget(DebugService::Instance().DownloadVersionList());
    };
    links.VersionCount = [] { return DebugService::Instance().VersionList.size(); };
    links.ShowDebugMenuPopup = [] {
        if (auto* menu = GetInstance()) menu->ShowPopup();
    };
    links.HideDebugMenuPopup = [] {
        if (auto* menu = Kept().Get()) menu->HidePopup();
    };
}

// The flag keeps a second call from subscribing the handlers twice, which would make one click
// flip a switch and flip it back.
void UIZentrikDebugMenu::Wire() {
    if (_wired) return;
    _wired = true;
    using Self = UIZentrikDebugMenu;
    const std::pair<const Platform::ObjectRef<Platform::Button>*, void (Self::*)()> handlers[] = {
        {&closeButton, &Self::OnCloseClicked},
        {&closeAndReloadButton, &Self::OnCloseAndReloadClicked},
        {&rewardedOffBtn, &Self::OnRewardedOffClicked},
        {&interstitialOffBtn, &Self::OnInterstitialOffClicked},
        {&bannerOffBtn, &Self::OnBannerOffClicked},
        {&reloadConfigBtn, &Self::OnReloadConfigClicked},
        {&openConfigsBtn, &Self::OnOpenConfigsClicked},
        {&closeConfigBtn, &Self::OnCloseConfigsClicked},
        {&medDebuggerBtn, &Self::OnMedDebuggerClicked},
        {&openAdsInfoBtn, &Self::OnOpenAdsInfoClicked},
        {&closeAdsInfoBtn, &Self::OnCloseAdsInfoClicked},
    };
    // The subscriptions are stored in the menu, so they last as long as it does.
    for (const auto& [button, handler] : handlers) _clicks.push_back(OnClick(*button, *this, handler));
}

// Fills the labels once per opening; of these facts, only the thermal state is refreshed by
// Update. Both inner windows are closed first, so the menu opens on its main page whatever was
// open before.
void UIZentrikDebugMenu::ShowPopup() {
    GetGameObject().SetActive(true);
    if (auto* ui = ZentrikUI::getInstance()) SetActive(ui->debugMenuPanel, true);
    SetActive(goConfigsWindow, false);
    SetActive(goAdsInfoWindow, false);
    const auto build = Zentrik::BuildVersion();
    // Starts from the version in use, which is the card OnOpenConfigsClicked will mark until
    // another is picked.
    _selectedVersion = build;
    const auto info = Zentrik::runtimeInfo();
    const auto& runtime = RemoteConfigManager::Instance().Config.runtime;
    SetText(configText, "Config version: " + build);
    SetText(zentrikVersionText, "Zentrik version: " + std::to_string(ZTManager::Version));
    SetText(idfaText, "IDFA: " + info.idfa);
    SetText(ipCountryText, "Country: " + runtime.country);
    SetText(localTimeText, "Local time: " + LocalTime());
    SetText(appKeyText, "App key: " + ZTManager::Instance().Config.appKey);
    SetText(gdprText, std::string("GDPR: ") + TrueFalse(Zentrik::GetGdprStatus()));
    SetText(zentrikLoadTime, "Zentrik load time: " +
                                 std::to_string(ZTUtils::currentTimestamp() - DebugService::Instance().startInitTimeStamp));
    SetText(adNetworkStatusText, "SKad: " + ZTBridgeManager::Instance().GetATTStatus().value_or(""));
    SetText(thermalState, "Thermal state: " + ThermalStateText());
    SetText(rateApp, std::string("Rate app: ") + TrueFalse(Zentrik::IsRateAppPopupShown()));
    SetText(minFPSRateText, "Min FPS rate: " + std::to_string(runtime.fps_tag_min_rate));
    SetText(minFPSSpikesText, "Min FPS spikes: " + std::to_string(runtime.fps_tag_min_spikes));
    const auto& tags = PerfomanceManager::LastTrackedTags();
    std::string shown;
    // Eight tags start at index 2 and show 2 to 7; four start at 0. The comparison comes first
    // because the unsigned subtraction would wrap around on a short list.
    for (auto i = tags.size() > ShownTags ? tags.size() - ShownTags : 0; i < tags.size(); ++i)
        shown += (shown.empty() ? "" : "\n") + tags[i];
    SetText(fpsTagsText, shown.empty() ? std::string("Tags wasn't detected") : shown);
    // The thermal label has just been filled, so the next refresh is due a full interval from now.
    _lastThermalCheckTimestampMs = ZTUtils::currentTimestampMs();
    RefreshSwitchLabels();
}

// The inner windows keep their active flags here; ShowPopup turns them off at the next opening.
void UIZentrikDebugMenu::HidePopup() {
    DestroyVersionCards();
    DestroyAdInfoCards();
    GetGameObject().SetActive(false);
}

void UIZentrikDebugMenu::Update() {
    const auto now = ZTUtils::currentTimestampMs();
    // Limits the bridge query to once per interval: after a check at 5000 ms, a frame at 5999 does
    // nothing and one at 6000 refreshes.
    if (now - _lastThermalCheckTimestampMs < ThermalCheckIntervalMs) return;
    _lastThermalCheckTimestampMs = now;
    SetText(thermalState, "Thermal: " + ThermalStateText());
}

// The ad flags mean "disabled" and the reload flag means "enabled", so the On and Off texts are
// the other way round in the last line.
void UIZentrikDebugMenu::RefreshSwitchLabels() {
    const auto& service = DebugService::Instance();
    SetLabel(rewardedOffBtn, service.RewardedDisabled ? "Rewarded Off" : "Rewarded On");
    SetLabel(interstitialOffBtn, service.InterstitialDisabled ? "Interstitial Off" : "Interstitial On");
    SetLabel(bannerOffBtn, service.BannerDisabled ? "Banner Off" : "Banner On");
    SetLabel(reloadConfigBtn, service.ReloadConfigEnabled ? "Reload config On" : "Reload config Off");
}

// Remembers the pick so that a reopened configs window marks it again, then moves the mark among
// the cards now listed.
void UIZentrikDebugMenu::SelectNewConfigVersion(const std::string& version) {
    _selectedVersion = version;
    for (const auto& card : _versionCards)
        if (auto* item = card.Get()) item->SetSelected(item->Version() == version);
    Platform::Console::Log("Version selected: " + version);
    // Set before the change is started: ConfigUpdated writes its result into the same label, and
    // this text must not overwrite it.
    SetText(selectVersionTitleText, "UPDATING TO " + version);
    DebugService::Instance().ChangeConfigVersion(version);
}

// Reads the build version again on failure too, so the label shows the configuration really in
// use.
void UIZentrikDebugMenu::ConfigUpdated(bool updated) {
    SetText(configText, "Config version: " + Zentrik::BuildVersion());
    SetText(selectVersionTitleText, updated ? "VERSION UPDATED" : "VERSION UPDATE IS FAILED!");
}

void UIZentrikDebugMenu::OnCloseClicked() {
    if (auto* ui = ZentrikUI::getInstance()) ui->HideDebugMenu();
    // Also hides the menu when there is no SDK screen to do it.
    GetGameObject().SetActive(false);
}

// Only requests that the application quit; the reload is left to its next start.
void UIZentrikDebugMenu::OnCloseAndReloadClicked() { Platform::QuitRequest::Quit(); }

void UIZentrikDebugMenu::OnRewardedOffClicked() {
    auto& service = DebugService::Instance();
    service.RewardedDisabled = !service.RewardedDisabled;
    RefreshSwitchLabels();
}

void UIZentrikDebugMenu::OnInterstitialOffClicked() {
    auto& service = DebugService::Instance();
    service.InterstitialDisabled = !service.InterstitialDisabled;
    RefreshSwitchLabels();
}

// Unlike the other two ad switches, this one also acts at once, hiding or showing the banner after
// the flag has its new value.
void UIZentrikDebugMenu::OnBannerOffClicked() {
    auto& service = DebugService::Instance();
    service.BannerDisabled = !service.BannerDisabled;
    if (service.BannerDisabled)
        ZTManager::Instance().HideBanner();
    else
        ZTManager::Instance().ShowBanner();
    RefreshSwitchLabels();
}

// The flag is not written here: the label shows whatever the service reports after starting or
// stopping.
void UIZentrikDebugMenu::OnReloadConfigClicked() {
    auto& service = DebugService::Instance();
    if (service.ReloadConfigEnabled)
        service.StopReload();
    else
        service.StartReload();
    RefreshSwitchLabels();
}

// Old cards go first, so opening the window twice does not list versions twice. Without a template
// or a content parent the window still opens, with no cards.
void UIZentrikDebugMenu::OnOpenConfigsClicked() {
    DestroyVersionCards();
    SetActive(goConfigsWindow, true);
    auto* source = versionCardView.Get();
    auto* parent = versionScrollViewContent.Get();
    if (!source || !parent) return;
    for (const auto& entry : DebugService::Instance().VersionList) {
        auto& object = Platform::Object::Instantiate(source->GetGameObject(), &parent->GetTransform());
        // The template is inactive, so its clone has to be switched on.
        object.SetActive(true);
        auto* card = object.GetComponent<UIZentrikVersionItem>();
        if (!card) continue;
        card->Init(entry.version, entry.comment);
        card->SetSelected(entry.version == _selectedVersion);
        // The size before the append is this card's index, so the first card gets 0; appending
        // first would leave an empty slot at the top.
        Stack(object, _versionCards.size(), *parent);
        _versionCards.emplace_back(card);
    }
}

void UIZentrikDebugMenu::OnCloseConfigsClicked() {
    DestroyVersionCards();
    SetActive(goConfigsWindow, false);
}

void UIZentrikDebugMenu::OnMedDebuggerClicked() { ZTBridgeManager::Instance().ShowMaxMediationDebug(); }

// Works like the configs window. The buffer is read only at this moment, so ads shown later appear
// at the next opening.
void UIZentrikDebugMenu::OnOpenAdsInfoClicked() {
    DestroyAdInfoCards();
    SetActive(goAdsInfoWindow, true);
    auto* source = adInfoCardView.Get();
    auto* parent = adInfoScrollViewContent.Get();
    if (!source || !parent) return;
    for (const auto& ad : DebugService::Instance().ZentrikAdsInfoBuffer) {
        auto& object = Platform::Object::Instantiate(source->GetGameObject(), &parent->GetTransform());
        object.SetActive(true);
        auto* card = object.GetComponent<UIZentrikAdInfoItem>();
        if (!card) continue;
        card->Init(ad.adTime, ad.adType, ad.adNetwork, ad.creativeId);
        Stack(object, _adInfoCards.size(), *parent);
        _adInfoCards.emplace_back(card);
    }
}

void UIZentrikDebugMenu::OnCloseAdsInfoClicked() {
    DestroyAdInfoCards();
    SetActive(goAdsInfoWindow, false);
}

// Destroys the card's whole object, not just the component, and passes over cards that are already
// gone. Clearing the list makes the next stacking start from index 0.
void UIZentrikDebugMenu::DestroyVersionCards() {
    for (const auto& card : _versionCards)
        if (auto* item = card.Get()) Platform::Object::Destroy(&item->GetGameObject());
    _versionCards.clear();
}

void UIZentrikDebugMenu::DestroyAdInfoCards() {
    for (const auto& card : _adInfoCards)
        if (auto* item = card.Get()) Platform::Object::Destroy(&item->GetGameObject());
    _adInfoCards.clear();
}

}  // namespace ZentrikSdk
