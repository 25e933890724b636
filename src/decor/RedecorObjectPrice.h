#pragma once
// The price of a catalogue object: how it is paid, the amount and the uses it gives.
#include <cstdint>

namespace Game {

/// Money is paid in bucks, Gems in gems; Free and AD (a rewarded video) cost no currency.
enum class RedecorObjectPriceType : std::int32_t { Money = 0, Free = 1, Gems = 2, AD = 3 };

/// A small value, copied by value.
class RedecorObjectPrice {
public:
    RedecorObjectPrice() = default;
    RedecorObjectPrice(RedecorObjectPriceType type, std::int32_t amount, std::int32_t uses) : _type(type), _amount(amount), _uses(uses) {}

    RedecorObjectPriceType Type() const { return _type; }
    /// 0 for AD.
    std::int32_t Amount() const { return _amount; }
    std::int32_t Uses() const { return _uses; }

    friend bool operator==(const RedecorObjectPrice&, const RedecorObjectPrice&) = default;

private:
    RedecorObjectPriceType _type = RedecorObjectPriceType::Money;
    std::int32_t _amount = 0;
    std::int32_t _uses = 0;
};

}  // namespace Game
