#pragma once
// Spending a store currency on an in-game purchase, or sending the player to the store for it.
#include <cstdint>
#include <functional>
#include <string>

#include "state/Currency.h"

namespace Game {

/// Static, main thread; only while the game layer exists.
class IngamePurchasesHelper {
public:
    /// Short of `amount`: opens the store at the currency's section and stops (nothing spent, no
    /// callback). Otherwise spends it (saturating), moves the HUD counter over 1.5 s and calls back.
    static void TryPurchase(Currency currency, std::int32_t amount, const std::string& placement, const std::string& source,
                            const std::function<void()>& callback);
    /// The store at the section of gems, keys, tickets or bucks, opened by the user from `source`.
    /// NotImplementedException naming the currency for any other one.
    static void OpenStoreScreen(Currency currency, const std::string& source);
};

}  // namespace Game
