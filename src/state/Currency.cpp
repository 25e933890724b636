/*
 * Translates currencies to and from text and checks balance indexes, all from one table of values
 * and names, so that the lookups agree on which currencies exist.
 */
#include "state/Currency.h"

#include "state/EnumNames.h"

namespace Game {

namespace {

// A new currency needs a row here and a larger table size, and MaxIndex must rise if its value is
// above 51; otherwise IsDefined rejects it.
constexpr EnumNames::Table<Currency, 19> Names{{
    {Currency::None, "None"},       {Currency::Gems, "Gems"},       {Currency::Keys, "Keys"},
    {Currency::Tickets, "Tickets"}, {Currency::Bucks, "Bucks"},     {Currency::Likes, "Likes"},
    {Currency::Stars, "Stars"},     {Currency::Paper, "Paper"},     {Currency::Metal, "Metal"},
    {Currency::Brick, "Brick"},     {Currency::Plastic, "Plastic"}, {Currency::Wood, "Wood"},
    {Currency::Saw, "Saw"},         {Currency::Plane, "Plane"},     {Currency::Brush, "Brush"},
    {Currency::Hammer, "Hammer"},   {Currency::Scraper, "Scraper"}, {Currency::SkipBooster, "SkipBooster"},
    {Currency::HintBooster, "HintBooster"},
}};

}  // namespace

bool CurrencyInfo::IsDefined(std::int32_t index) {
    // None is in the table as -1, so the lower bound is what excludes it. An index of 7 passes
    // this range but matches no row, so the result is false.
    if (index < 0 || index > MaxIndex) return false;
    for (const auto& [value, name] : Names)
        if (static_cast<std::int32_t>(value) == index) return true;
    return false;
}

std::string CurrencyInfo::Name(Currency currency) { return EnumNames::Name(Names, currency); }

std::optional<Currency> CurrencyInfo::Parse(std::string_view text) { return EnumNames::Parse(Names, text); }

std::optional<Currency> CurrencyInfo::ParseDefined(std::string_view text) { return EnumNames::ParseDefined(Names, text); }

}  // namespace Game
