/*
 * Spends a currency from the player's save on a purchase, or opens the store when the balance is
 * short. The two outcomes exclude each other: the short path ends in OpenStoreScreen and drops the
 * callback, so a purchase is not resumed after a store visit. The save, the HUD and the store are
 * fetched anew on each use.
 */
#include "economy/IngamePurchasesHelper.h"

#include "economy/EconomyLinks.h"
#include "framework/records/WenGameSaveData.h"
#include <limits>

#include "platform/core/Errors.h"

namespace Game {

namespace {
constexpr float CounterAnimationSeconds = 1.5f;
}  // namespace

void IngamePurchasesHelper::TryPurchase(Currency currency, std::int32_t amount, const std::string& placement,
                                        const std::string& source, const std::function<void()>& callback) {
    auto* save = Wendax::WenGameSaveData::Instance();
    if (!save) throw Platform::InvalidOperationException("There is no player save to purchase with.");
    const auto index = static_cast<std::int32_t>(currency);
    // A balance equal to the price is enough: with 50 held, 50 buys and 51 opens the store.
    if (save->GetCurrency(index) < amount) {
        OpenStoreScreen(currency, source);
        return;
    }
    // Negating the smallest int32 would overflow, since 2147483648 does not fit, so that one
    // amount becomes 2147483647.
    const auto balance = save->ChangeCurrency(index, amount == std::numeric_limits<std::int32_t>::min()
                                                         ? std::numeric_limits<std::int32_t>::max()
                                                         : -amount,
                                              placement);
    if (auto* hud = EconomyLinks::Hud(); hud && hud->HasCurrencyControl(currency))
        hud->SetCurrency(currency, balance, CounterAnimationSeconds);
    if (callback) callback();
}

void IngamePurchasesHelper::OpenStoreScreen(Currency currency, const std::string& source) {
    StoreSectionType section;
    switch (currency) {
        case Currency::Gems: section = StoreSectionType::Gems; break;
        case Currency::Keys: section = StoreSectionType::Keys; break;
        case Currency::Tickets: section = StoreSectionType::Tickets; break;
        case Currency::Bucks: section = StoreSectionType::Bucks; break;
        // Thrown before the store is looked up, so an unsupported currency fails even when there
        // is no store.
        default: throw Platform::NotImplementedException(CurrencyInfo::Name(currency));
    }
    if (auto* store = EconomyLinks::Store()) store->TryOpenStoreScreen(section, source, ActionInitiator::User);
}

}  // namespace Game
