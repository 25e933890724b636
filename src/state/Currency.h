#pragma once
// Currencies and resources; each value is also the index of its balance in the save.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/ValueCodec.h"

namespace Game {

/// The gaps between the groups (6-9, 15-19, 25-49) are no currencies.
enum class Currency : std::int32_t {
    None = -1,
    Gems = 0,
    Keys = 1,
    Tickets = 2,
    Bucks = 3,
    Likes = 4,
    Stars = 5,
    Paper = 10,
    Metal = 11,
    Brick = 12,
    Plastic = 13,
    Wood = 14,
    Saw = 20,
    Plane = 21,
    Brush = 22,
    Hammer = 23,
    Scraper = 24,
    SkipBooster = 50,
    HintBooster = 51,
};

/// Names and the set of defined values.
class CurrencyInfo {
public:
    /// The largest balance index.
    static constexpr std::int32_t MaxIndex = 51;

    /// A value of the enumeration other than None: a balance index.
    static bool IsDefined(std::int32_t index);
    /// The member's name ("Gems"), or the number in decimal for a value that is none.
    static std::string Name(Currency currency);
    /// By member name (exact case) or decimal number; none for anything else.
    static std::optional<Currency> Parse(std::string_view text);
    /// By member name in any letter case, or the number of a member; none otherwise ("7" too).
    static std::optional<Currency> ParseDefined(std::string_view text);
};

}  // namespace Game

namespace Platform {

/// Maps keyed by currency name their members by the currency's name.
template <>
struct MapKey<Game::Currency> {
    static std::string ToText(Game::Currency key) { return Game::CurrencyInfo::Name(key); }
    static Game::Currency Parse(const std::string& text, ReadContext& ctx) {
        auto currency = Game::CurrencyInfo::Parse(text);
        if (!currency) ctx.Fail("'" + text + "' is not a currency");
        return *currency;
    }
};

}  // namespace Platform
