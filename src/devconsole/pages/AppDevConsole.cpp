/*
 * Assembles the game's developer console and joins its controls to the running game.
 * Initialization builds the pages and windows once; their buttons and switches then look up the
 * save record, game, audio, haptics and energy objects when used, and mostly do nothing if the
 * object is absent. Balance changes go through the save record or the recycling controller, after
 * which the HUD counter is moved to match. Opening stores the time scale and the level's input
 * state before suspending both, and closing puts them back, so the two calls have to come in
 * pairs.
 */
#include "devconsole/pages/AppDevConsole.h"

#include <algorithm>
#include <string>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "devconsole/host/ConsolePage.h"
#include "devconsole/host/EngineLogConsolePage.h"
#include "devconsole/host/FpsMeterOverlay.h"
#include "devconsole/host/SystemInfoWindow.h"
#include "devconsole/pages/AddressableConsoleWindow.h"
#include "devconsole/pages/BackendClientConsoleWindow.h"
#include "devconsole/pages/CloudSavesConsoleWindow.h"
#include "devconsole/pages/GraphicsConsoleWindow.h"
#include "devconsole/pages/DateTimeConsoleWindow.h"
#include "devconsole/pages/GameEventConsoleWindow.h"
#include "devconsole/pages/GameplayConsoleWindow.h"
#include "devconsole/pages/SavesConsoleWindow.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "devconsole/ui/InputFields.h"
#include "economy/EconomyLinks.h"
#include "economy/EnergyController.h"
#include "framework/records/BuildInfo.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/level/Level.h"
#include "platform/data/DateTime.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/runtime/FrameLoop.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"
#include "sdk/Zentrik.h"
#include "services/ads/IAdsService.h"
#include "services/audio/IAudioService.h"
#include "services/haptics/IHapticService.h"
#include "services/localization/LocalizationService.h"
#include "services/notifications/LocalNotificationsService.h"
#include "state/GameSaveData.h"
#include "ui/kit/CurrencyControl.h"
#include "ui/screens/UserInputServiceExtensions.h"

namespace Vornis::DevConsole::UI {

// None is entered by hand and the loop covers indices 0 to MaxIndex inclusive. Indices without a
// defined currency are skipped, so gaps in the numbering yield no entries.
std::vector<std::pair<Game::Currency, std::string>> EnumConstants<Game::Currency>::List() {
    std::vector<std::pair<Game::Currency, std::string>> list{{Game::Currency::None, "None"}};
    for (std::int32_t index = 0; index <= Game::CurrencyInfo::MaxIndex; ++index)
        if (Game::CurrencyInfo::IsDefined(index)) {
            const auto currency = static_cast<Game::Currency>(index);
            list.emplace_back(currency, Game::CurrencyInfo::Name(currency));
        }
    return list;
}

}  // namespace Vornis::DevConsole::UI

namespace Wendax {

namespace ConsoleUI = Vornis::DevConsole::UI;
using Vornis::DevConsole::IConsoleContainerWidget;

namespace {

constexpr float ClearButtonWidth = 400;
constexpr float AddButtonWidth = 200;
constexpr float AmountFieldWidth = 180;
constexpr float ChangeButtonWidth = 160;
// The caption of the notification button spells out "5 sec" by hand, so a new value here needs the
// caption changed too.
constexpr float NotificationDelaySeconds = 5;
/// Past the last pack type: the names are read up to here.
constexpr std::int32_t PackTypesEnd = 64;

// Asks for the service only once an application host exists. Callers have to expect null, both for
// a missing host and for a service that isn't registered.
template <class T>
T* HostService() {
    return Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<T>::Instance() : nullptr;
}

// The page receives the window through a shared pointer, and the reference returned here is only
// for filling it during construction of the page.
ConsoleUI::CustomConsoleWindow& AddWindow(IConsoleContainerWidget& page, const char* caption) {
    auto& window = Vornis::DevConsole::AddOwnedWidget(page, std::make_shared<ConsoleUI::CustomConsoleWindow>());
    window.SetCaption(caption);
    return window;
}

// Adapts a callback without parameters to the click handler's signature. The callback is moved
// into the handler, so it may outlive the caller's local variables, but whatever it captures by
// reference has to live as long as the button.
ConsoleUI::ConsoleButton& AddButton(IConsoleContainerWidget& container, const char* caption, std::function<void()> click) {
    return ConsoleUI::AddButton(container, caption).AddClickHandler([click = std::move(click)](ConsoleUI::ConsoleButton&) { click(); });
}

ConsoleUI::ConsoleToggle& AddSwitch(IConsoleContainerWidget& container, const char* title, bool value,
                                    std::function<void(bool)> changed) {
    auto& toggle = ConsoleUI::AddToggleProperty(container, title);
    // The starting value is set before the handler is attached, so building the switch never runs
    // `changed` and writes nothing back to a service or the save record.
    toggle.Value(value);
    ConsoleUI::AddValueChangedHandler(toggle, [changed = std::move(changed)](ConsoleUI::ConsoleToggle& t) { changed(t.Value()); });
    return toggle;
}

// Lists the same four currencies that "Clear Resources" sets to 0. ChangeChosenResource moves a
// counter only for these.
bool IsHudCurrency(Game::Currency currency) {
    return currency == Game::Currency::Gems || currency == Game::Currency::Keys || currency == Game::Currency::Tickets ||
           currency == Game::Currency::Bucks;
}

// Sends the counter to an absolute balance, not by a difference, so callers pass the balance after
// the change. Without a HUD, or without a control for the currency, nothing happens.
void CountHudCounter(Game::Currency currency, std::int32_t balance) {
    auto* hud = Game::GameHudManager::Instance();
    if (auto* control = hud ? hud->GetCurrencyControl(currency) : nullptr) control->SetValueTo(balance, AppDevConsole::CounterDuration);
}

Game::RecyclingController* Recycling() {
    // The cast yields null both when no link is set and when the link is of another type, so one
    // test covers both cases.
    auto* link = dynamic_cast<Game::RecyclingLink*>(Game::EconomyLinks::Recycling());
    return link ? link->Current() : nullptr;
}

void SendTestNotification() {
    LocalNotifications::LocalNotification notification;
    notification.Title = "Title";
    notification.Text = "Text";
    notification.SmallIconId = "notification_small_0";
    notification.LargeIconId = "notification_large_0";
    // The delay counts from the moment of the click, since the time is computed here and not when
    // the button is built.
    notification.FireTime = Platform::DateTime::Now().AddSeconds(NotificationDelaySeconds);
    LocalNotifications::LocalNotificationsService::Instance().AddNotification(notification);
}

}  // namespace

AppDevConsole::AppDevConsole() : _cachedUserInputEnable(true) {}

void AppDevConsole::OnInitialize(Vornis::DevConsole::IDevConsoleDesigner& console) {
    // The base class sets itself up before any page is added to the designer.
    DevConsole::OnInitialize(console);
    Vornis::DevConsole::FpsMeterOverlayExtensions::AddFpsMeterOverlay(console);
    Vornis::DevConsole::EngineLogConsolePageExtensions::AddEngineLogPage(console).SetShowErrors(true);

    auto& general = Vornis::DevConsole::ConsolePageExtensions::AddPage(console, GeneralPageTitle, true);
    MoveToPage(general);
    AddGeneralWindow(general);
    AddResourcesWindow(general);
    // The window gets a callback that closes the console, so it needs no knowledge of this class.
    // The callback holds `this`, and the console therefore has to outlive the window.
    Vornis::DevConsole::AddOwnedWidget(general, std::make_shared<GameplayConsoleWindow>([this] { Close(); }));
    Vornis::DevConsole::AddOwnedWidget(general, std::make_shared<GameEventConsoleWindow>());
    AddInventoryPacksWindow(general);
    AddVotingWindow(general);
    AddEnergyWindow(general);

    auto& misc = Vornis::DevConsole::ConsolePageExtensions::AddPage(console, MiscPageTitle, true);
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<SavesConsoleWindow>([this] { Close(); }));
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<Timing::DateTimeConsoleWindow>());
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<Assets::AddressableConsoleWindow>());
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<BackendClientConsoleWindow>());
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<CloudSavesConsoleWindow>([this] { Close(); }));
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<Wendax::DevConsole::GraphicsConsoleWindow>());

    auto& info = Vornis::DevConsole::ConsolePageExtensions::AddPage(console, "", true);
    auto& project = Vornis::DevConsole::UI::AddSystemInfoWindow(info).GetOrAddSection("Project");
    project.AddOrReplaceRecord("Zentrik version", std::to_string(ZentrikSdk::Zentrik::GetVersion()));
    project.AddOrReplaceRecord("Version", Platform::ApplicationInfo::Version());
    project.AddOrReplaceRecord("Commit id", BuildInfo::CommitId());
}

void AppDevConsole::AddGeneralWindow(IConsoleContainerWidget& page) {
    auto& window = AddWindow(page, "General");
    auto& columns = ConsoleUI::AddColumnsLayout(window).SetColumnsCount(2).SetFillMode(ConsoleUI::ColumnsLayoutFillMode::ByRows);
    // These pointers serve only to read the starting values. The handlers below look the services
    // up again, so they also work with one registered after the console was built.
    const auto* audio = HostService<IAudioService>();
    const auto* haptics = HostService<IHapticService>();
    AddSwitch(columns, "UI", true, [this](bool on) { SetUiVisible(on); });
    // Without a haptic service the switch starts off, whereas the music and SFX switches start on
    // without an audio service. A change goes to the service for immediate effect and to the save
    // record, each independently of the other.
    _enableVibro = &AddSwitch(columns, "Vibro", haptics && haptics->IsEnabled(), [](bool on) {
        if (auto* haptics = HostService<IHapticService>()) haptics->SetIsEnabled(on);
        if (auto* save = Game::GameSaveData::Instance()) save->SetHapticEnabled(on);
    });
    // The switch shows sound on while the service and the save record store mute, hence the
    // negation in each direction: switching to on calls SetMuteMusic(false) on both.
    _enableMusic = &AddSwitch(columns, "Music", !audio || !audio->MuteMusic(), [](bool on) {
        if (auto* audio = HostService<IAudioService>()) audio->SetMuteMusic(!on);
        if (auto* save = Game::GameSaveData::Instance()) save->SetMuteMusic(!on);
    });
    _enableSfx = &AddSwitch(columns, "SFX", !audio || !audio->MuteSfx(), [](bool on) {
        if (auto* audio = HostService<IAudioService>()) audio->SetMuteSfx(!on);
        if (auto* save = Game::GameSaveData::Instance()) save->SetMuteSfx(!on);
    });
    // The switch exists only if the ads service also offers the developer interface; the cast
    // gives null for a missing service as well. Unlike the other handlers, this one keeps the
    // pointer found here, so that service has to outlive the switch.
    if (auto* ads = dynamic_cast<IAdsServiceDevTools*>(HostService<IAdsService>())) {
        // One switch stands for three flags. It starts on if at least one is set, and a change
        // then writes the same value to all three, so a mixed state isn't kept.
        const bool simulated = ads->SimulateInterstitialImpressions() || ads->SimulateRewardedVideoImpressions() || ads->SimulateBannerImpressions();
        AddSwitch(columns, "Ads simulation", simulated, [ads](bool on) {
            ads->SetSimulateInterstitialImpressions(on);
            ads->SetSimulateRewardedVideoImpressions(on);
            ads->SetSimulateBannerImpressions(on);
        });
    }

    auto& localization = Localization::LocalizationService::Instance();
    // With localization disabled the dropdown isn't created and _localization stays null, which is
    // why OnConsoleOpening tests it before use.
    if (localization.IsEnabled()) {
        _localization = &ConsoleUI::AddStringDropdownProperty(&window, "Localization");
        for (const auto* culture : localization.GetSupportedCultures())
            if (culture) _localization->AddItem(culture->Name(), culture->EnglishName());
        // The current culture is selected before the handler is attached, so building the window
        // doesn't call SetCurrentCulture. The value handed over is the culture's name; the English
        // name is added alongside it.
        _localization->Value(localization.CurrentCultureName());
        ConsoleUI::AddValueChangedHandler(*_localization, [](ConsoleUI::StringDropdown& dropdown) {
            Localization::LocalizationService::Instance().SetCurrentCulture(dropdown.Value());
        });
    }
    AddButton(window, "Send Local Notification (5 sec)", &SendTestNotification);
}

void AppDevConsole::AddResourcesWindow(IConsoleContainerWidget& page) {
    auto& window = AddWindow(page, "Resources");
    ConsoleUI::SetFixedWidth(AddButton(window, "Clear Resources",
                                       [] {
                                           for (auto currency : {Game::Currency::Gems, Game::Currency::Bucks, Game::Currency::Tickets,
                                                                 Game::Currency::Keys})
                                               SetCurrency(currency, 0);
                                       }),
                             ClearButtonWidth);
    struct AddRow {
        Game::Currency currency;
        const char* title;
        std::int32_t amount;
    };
    // The amounts are only what the fields start with: a click on "Add" reads whatever the field
    // holds by then.
    for (const AddRow added : {AddRow{Game::Currency::Gems, "Gems", 100}, AddRow{Game::Currency::Bucks, "Bucks", 1000}}) {
        auto& row = ConsoleUI::AddPropertyLayout(window, added.title);
        auto& field = ConsoleUI::AddIntInputField(row).SetValue(added.amount);
        // The loop variable is gone by the time of the click, so the currency is copied for the
        // handler. The field is captured by reference because it is a widget that stays in the
        // row, not a local object.
        const auto currency = added.currency;
        ConsoleUI::SetFixedWidth(AddButton(row, "Add", [currency, &field] { ChangeCurrency(currency, field.Value()); }), AddButtonWidth);
    }
    auto& row = ConsoleUI::AddHorizontalLayout(window);
    // ChangeChosenResource reads this dropdown, so it has to be set before either button below can
    // be clicked.
    _resources = &ConsoleUI::AddEnumDropdown<Game::Currency>(&row);
    auto& amount = ConsoleUI::SetFixedWidth(ConsoleUI::AddIntInputField(row).SetValue(10), AmountFieldWidth);
    // Removal is an addition with the sign turned: 10 in the field becomes a change of -10, and
    // both buttons share one path.
    ConsoleUI::SetFixedWidth(AddButton(row, "Remove", [this, &amount] { ChangeChosenResource(-amount.Value()); }), ChangeButtonWidth);
    ConsoleUI::SetFixedWidth(AddButton(row, "Add", [this, &amount] { ChangeChosenResource(amount.Value()); }), ChangeButtonWidth);
    // This switch and the next start off without reading the controller's flags, and they write a
    // flag only on a change while a game manager exists.
    AddSwitch(window, "Is All Stuff Unlocked", false, [](bool on) {
        if (auto* game = Game::GameManager::Instance()) game->DecorObjectsController().IsAllObjectsUnlocked = on;
    });
    AddSwitch(window, "Is Object Debug Info Enabled", false, [](bool on) {
        if (auto* game = Game::GameManager::Instance()) game->DecorObjectsController().IsObjectDebugInfoEnabled = on;
    });
}

void AppDevConsole::AddInventoryPacksWindow(IConsoleContainerWidget& page) {
    auto& window = AddWindow(page, "Inventory Packs");
    auto& amount = ConsoleUI::AddIntProperty(window, "Amount").SetValue(5);
    auto& type = ConsoleUI::AddStringDropdownProperty(&window, "Pack Type");
    // Type values 1 to 63 are tried. A value whose name is merely its own number is taken as
    // undefined and left out: a name of "7" for value 7 adds no entry.
    for (std::int32_t value = 1; value < PackTypesEnd; ++value) {
        const auto name = Game::InventoryPackTypeInfo::Name(static_cast<Game::InventoryPackType>(value));
        if (name != std::to_string(value)) type.AddItem(name, name);
    }
    // Selected before the handler below is attached, because that handler adds packs and building
    // the window must not change the inventory.
    type.Value(Game::InventoryPackTypeInfo::Name(Game::InventoryPackType::Decor_Gray));
    ConsoleUI::AddValueChangedHandler(type, [&amount](ConsoleUI::StringDropdown& dropdown) {
        // The dropdown deals in names, so the chosen one is parsed back to a type. If that fails,
        // no pack is added.
        if (auto chosen = Game::InventoryPackTypeInfo::ParseDefined(dropdown.Value())) AddPack(*chosen, amount.Value());
    });
    AddButton(window, "Add", [&amount] { AddPack(Game::InventoryPackType::Decor_Gray, amount.Value()); });
}

void AppDevConsole::AddVotingWindow(IConsoleContainerWidget& page) {
    auto& window = AddWindow(page, "Vote Settings");
    AddButton(window, "Reset TIMER", [] {
        // Writes straight into the save record in memory; this handler itself requests no saving.
        if (auto* save = Game::GameSaveData::Instance()) save->VotingSaveData.CoolDownTimeStarted = 0;
    });
}

void AppDevConsole::AddEnergyWindow(IConsoleContainerWidget& page) {
    auto& window = AddWindow(page, "Energy Settings");
    // Each energy handler fetches the controller at the click, so the buttons have no effect while
    // the economy offers none.
    AddButton(window, "Reset ENERGY", [] {
        if (auto* energy = Game::EconomyLinks::Energy()) energy->RemoveEnergy();
    });
    auto& limited = ConsoleUI::AddPropertyLayout(window, "Amount");
    auto& amount = ConsoleUI::AddIntInputField(limited).SetValue(5);
    AddButton(limited, "Add Limited", [&amount] {
        if (auto* energy = Game::EconomyLinks::Energy()) energy->ChangeEnergy(amount.Value());
    });
    auto& unlimited = ConsoleUI::AddPropertyLayout(window, "Minutes");
    auto& minutes = ConsoleUI::AddIntInputField(unlimited).SetValue(10);
    AddButton(unlimited, "Add Unlimited", [&minutes] {
        // This field counts minutes, unlike the one above, which is an amount of energy.
        if (auto* energy = Game::EconomyLinks::Energy()) energy->SetEnergyUnlimited(minutes.Value());
    });
}

void AppDevConsole::ChangeCurrency(Game::Currency currency, std::int32_t value) {
    auto* save = Game::GameSaveData::Instance();
    if (!save) return;
    // The record returns the balance after the change, and that goes to the counter. With a
    // balance of 40 and a value of 100, the counter runs to whatever the record reports, not to
    // 100.
    CountHudCounter(currency, save->ChangeCurrency(currency, value, AnalyticsPlacement));
}

void AppDevConsole::SetCurrency(Game::Currency currency, std::int32_t value) {
    auto* save = Game::GameSaveData::Instance();
    if (!save) return;
    save->SetCurrency(currency, value, AnalyticsPlacement);
    // The balance is read back instead of passing `value` on, so the counter shows what the record
    // really holds after the call.
    CountHudCounter(currency, save->GetCurrency(static_cast<std::int32_t>(currency)));
}

void AppDevConsole::AddPack(Game::InventoryPackType packType, std::int32_t amount) {
    auto* save = Game::GameSaveData::Instance();
    if (!save) return;
    for (std::int32_t i = 0; i < amount; ++i) save->Inventory.AddPack(packType);
}

void AppDevConsole::ChangeChosenResource(std::int32_t amount) {
    // Relies on AddResourcesWindow having created the dropdown.
    const auto currency = _resources->Value();
    auto* save = Game::GameSaveData::Instance();
    // The record is needed on the recycling path too, because the counter's target is read from it
    // at the end.
    if (!save) return;
    auto* recycling = Recycling();
    if (recycling) {
        const auto& recyclable = recycling->GetAvailableResources();
        // A currency outside the controller's list clears the pointer, so the test below decides
        // with one condition between recycling and the save record. A missing controller ends up
        // on the same side.
        if (std::find(recyclable.begin(), recyclable.end(), currency) == recyclable.end()) recycling = nullptr;
    }
    if (recycling) recycling->AddRecyclingResource(currency, amount, AnalyticsPlacement);
    else save->ChangeCurrency(currency, amount, AnalyticsPlacement);
    if (IsHudCurrency(currency)) CountHudCounter(currency, save->GetCurrency(static_cast<std::int32_t>(currency)));
}

void AppDevConsole::SetUiVisible(bool visible) {
    // The game's interface and the console's own overlay are switched together; the overlay
    // follows even when no game manager exists.
    if (auto* game = Game::GameManager::Instance()) game->SetUiVisible(visible);
    SetOverlayVisible(visible);
}

void AppDevConsole::OnConsoleOpening() {
    DevConsole::OnConsoleOpening();
    // Registered for the time the console is open and removed in OnConsoleClosed, so the back
    // button reaches the console only between the two.
    if (auto* input = UserInputServiceExtensions::Registered()) UserInputServiceExtensions::AddBackButtonHandler(*input, *this);
    auto& frames = Platform::FrameLoop::Instance();
    // Read before the scale is set to 0: a game running at 2 gets 2 back on closing. A second
    // opening without a close between them would store the 0 instead.
    _cachedTimeScale = frames.TimeScale();
    frames.SetTimeScale(0);

    if (auto* audio = HostService<IAudioService>()) {
        // Settings may have changed while the console was closed, so the switches are brought up
        // to date. They are used without a null test because AddGeneralWindow creates them in
        // every case, which means initialization has to come before the first opening.
        _enableMusic->Value(!audio->MuteMusic());
        _enableSfx->Value(!audio->MuteSfx());
    }
    if (auto* haptics = HostService<IHapticService>()) _enableVibro->Value(haptics->IsEnabled());
    if (_localization) _localization->Value(Localization::LocalizationService::Instance().CurrentCultureName());

    if (auto* level = Game::Level::Current()) {
        // The state has to be read before input is disabled, otherwise closing would find false
        // and leave the level without input.
        _cachedUserInputEnable = level->IsUserInputEnable();
        level->DisableUserInput();
    }
}

void AppDevConsole::OnConsoleClosed() {
    DevConsole::OnConsoleClosed();
    if (auto* input = UserInputServiceExtensions::Registered()) UserInputServiceExtensions::RemoveBackButtonHandler(*input, *this);
    Platform::FrameLoop::Instance().SetTimeScale(_cachedTimeScale);
    // Input comes back only if it was enabled at opening, so a level that had blocked it for its
    // own reasons stays blocked. The level is looked up afresh and may be a different one by now,
    // or none.
    if (auto* level = Game::Level::Current(); level && _cachedUserInputEnable) level->EnableUserInput();
}

// The pressed event's arguments are left as they came.
void AppDevConsole::OnBackButtonPressed(IBackButtonPressedEventArgs& /*args*/) { Close(); }

}  // namespace Wendax
