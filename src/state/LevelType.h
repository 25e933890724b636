#pragma once
// The kinds of level the game plays.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/ValueCodec.h"

namespace Game {

enum class LevelType : std::int32_t { Default = 0, Vip = 1, SpecialEvent = 4, Sorting = 5, LiveOpsLevel = 6, House = 10 };

class LevelTypeInfo {
public:
    /// The member's name, or the number in decimal for a value that is none.
    static std::string Name(LevelType type);
    /// By member name or decimal number.
    static std::optional<LevelType> Parse(std::string_view text);
};

}  // namespace Game

namespace Platform {

/// Maps keyed by level type name their members by the type's name; numbers are read too.
template <>
struct MapKey<Game::LevelType> {
    static std::string ToText(Game::LevelType key) { return Game::LevelTypeInfo::Name(key); }
    static Game::LevelType Parse(const std::string& text, ReadContext& ctx) {
        auto type = Game::LevelTypeInfo::Parse(text);
        if (!type) ctx.Fail("'" + text + "' is not a level type");
        return *type;
    }
};

}  // namespace Platform
