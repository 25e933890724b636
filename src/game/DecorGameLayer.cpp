/*
 * Answers the decoration model by forwarding each request to whatever is installed at that moment:
 * the store and tutorial links, the alerts service, or functions kept in function-local statics.
 * Those statics are shared by all instances and emptied by the game layer's process reset, after
 * which they must be installed again. When a target is absent the answer is false, a log line or
 * nothing, but a closing callback is still invoked.
 */
#include "game/DecorGameLayer.h"

#include "game/PacksStoreOpener.h"

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "economy/EconomyLinks.h"
#include "game/GameFlowLinks.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/IAlertsService.h"

namespace Game {

bool DecorGameLayer::CanStoreBeShown() const {
    const auto* store = EconomyLinks::Store();
    return store && store->CanBeShown();
}

void DecorGameLayer::OpenStore(const std::string& actionSource, ActionInitiator initiator, std::optional<std::int32_t> sortingOrder,
                               std::optional<float> planeDistance) {
    // Without a store link the request is dropped with no log line; CanStoreBeShown tells a caller
    // beforehand.
    if (auto* store = EconomyLinks::Store())
        store->TryOpenStoreScreenAt(StoreSectionType::Bucks, actionSource, initiator, sortingOrder, planeDistance);
}


void DecorGameLayer::HideAllTutorials() {
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
}

void DecorGameLayer::ShowTapHint(Platform::RectTransform& target, Platform::Vector2 offset) {
    if (auto* tutorials = GameFlowLinks::Tutorials())
        tutorials->ShowClickHandAtUiObject(&target.GetTransform(), {offset.x, offset.y, 0.0f}, 0.0f);
}

void DecorGameLayer::ShowHint(const std::string& localizationKey, float seconds) {
    // Without a host (a model used alone) there are no alerts to show it in.
    auto* alerts = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance() : nullptr;
    // The host is tested before the service is looked up, and a missing host or a missing service
    // both arrive here as null.
    if (!alerts) {
        Platform::Console::LogWarning("GameManager: no alerts to show the hint " + localizationKey + " in.");
        return;
    }
    Wendax::AlertsServiceExtensions::ShowHint(*alerts, std::string(), localizationKey, seconds);
}

namespace {
// Returns a reference to the one stored function, so the setter and the reader share it. The reset
// is registered on the first call, and the function is declared before it so that it is destroyed
// after the registration.
DecorGameLayer::InvalidPackPopupOpener& Opener() {
    static DecorGameLayer::InvalidPackPopupOpener opener;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { opener = {}; });
    return opener;
}
}  // namespace

void DecorGameLayer::SetInvalidPackPopupOpener(InvalidPackPopupOpener opener) { Opener() = std::move(opener); }

namespace {
// Holds the cash popup's opener, with the same first-use reset as the invalid-pack opener above.
std::function<void()>& CashPopupOpener() {
    static std::function<void()> opener;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { opener = {}; });
    return opener;
}
}  // namespace

namespace {
std::function<bool(const std::string&)>& EventActiveQuery() {
    static std::function<bool(const std::string&)> query;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { query = {}; });
    return query;
}
}  // namespace

void DecorGameLayer::SetEventActiveQuery(std::function<bool(const std::string&)> query) { EventActiveQuery() = std::move(query); }
bool DecorGameLayer::IsEventActive(const std::string& eventId) const {
    const auto& query = EventActiveQuery();
    // An empty query is tested first because calling an empty std::function throws
    // std::bad_function_call.
    return query && query(eventId);
}

void DecorGameLayer::SetNotEnoughCashInHousePopupOpener(std::function<void()> opener) { CashPopupOpener() = std::move(opener); }
// Tells whether ShowNotEnoughCashInHousePopup would open something or only log.
bool DecorGameLayer::HasNotEnoughCashInHousePopupOpener() { return static_cast<bool>(CashPopupOpener()); }

void DecorGameLayer::ShowNotEnoughCashInHousePopup() {
    if (const auto& open = CashPopupOpener()) {
        open();
        return;
    }
    Platform::Console::Log("GameManager: no not-enough-cash popup installed.");
}

void DecorGameLayer::ShowInvalidPackPopup(InventoryPackType packType, std::function<void(bool)> onClosed) {
    if (const auto& open = Opener()) {
        // The callback moves into the opener, which from here on is responsible for answering it;
        // the early return keeps the fallback below from answering too.
        open(packType, std::move(onClosed));
        return;
    }
    Platform::Console::Log("GameManager: no invalid-pack popup installed (" + InventoryPackTypeInfo::Name(packType) + ").");
    // Answers false, meaning the pack is not to be opened anyway, so a caller waiting for the
    // popup's result can go on.
    if (onClosed) onClosed(false);
}

namespace {
// The slot behind PacksStoreOpener's static methods, which OpenFurniturePacksStore reads through
// Current.
PacksStoreOpener::Opener& InstalledPacksStoreOpener() {
    static PacksStoreOpener::Opener opener;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { opener = {}; });
    return opener;
}
}  // namespace

void PacksStoreOpener::Install(Opener opener) { InstalledPacksStoreOpener() = std::move(opener); }
bool PacksStoreOpener::Installed() { return static_cast<bool>(InstalledPacksStoreOpener()); }
// Refers to the live slot, not a copy, so a later Install or reset changes what a kept reference
// sees.
const PacksStoreOpener::Opener& PacksStoreOpener::Current() { return InstalledPacksStoreOpener(); }

void DecorGameLayer::OpenFurniturePacksStore(RoomType roomType, std::int32_t ownedItemsCount, const std::string& actionSource,
                                             std::function<void()> onClosed) {
    if (const auto& open = PacksStoreOpener::Current()) {
        open(roomType, ownedItemsCount, actionSource, std::move(onClosed));
        return;
    }
    Platform::Console::Log("GameManager: no packs store yet (" + actionSource + ").");
    // Runs before this method returns, so callers must be ready for the close to arrive during
    // their own call.
    if (onClosed) onClosed();
}

}  // namespace Game
