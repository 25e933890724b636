/*
 * Defines the record the data benchmarks serialize and fills it with computed values. MakeLevel
 * creates one Item per entry and puts it into the level under a hash, with a small state number
 * under the same hash in a second map. The Describe functions tie stored names to members for the
 * serializer. Nothing is random, so equal entry counts give equal records and timings can be
 * compared between runs.
 */
#pragma once
// The synthetic level record of the data benchmarks: placed items keyed by hash, with rounded
// positions, cells and dates. 1,000 entries is a typical level; 8,000 make a record of about 1 MB
// in either form.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Members.h"
#include "platform/data/RoundedFloatConverter.h"

namespace DataBench {

using Platform::DateTime;
using Platform::Members;
using Platform::OrderedMap;


struct Item {
    std::string guid;
    std::int32_t parent = 0;
    std::vector<float> position{0, 0, 0};
    std::vector<std::int32_t> area{0, 0, 0, 0, 0, 0};
    DateTime placed;
    // Pairs each stored name with a member; positions also pass through a converter set to 3.
    // Records written under one set of names need the same set to be read.
    static void Describe(Members<Item>& m) {
        m.Field("g", &Item::guid)
            .Field("h", &Item::parent)
            .Field("p", &Item::position, Platform::RoundedFloatConverter(3))
            .Field("i", &Item::area)
            .Field("t", &Item::placed);
    }
};

struct Level {
    std::string name;
    float progress = 0;
    OrderedMap<std::int32_t, Item> stuff;
    OrderedMap<std::int32_t, std::int32_t> states;
    static void Describe(Members<Level>& m) {
        m.Field("LevelSceneName", &Level::name)
            .Field("Progress", &Level::progress)
            .Field("Stuff", &Level::stuff)
            .Field("IntDictionary", &Level::states);
    }
};

inline Level MakeLevel(int entries) {
    Level level;
    level.name = "House_03_Kitchen";
    level.progress = 0.42f;
    DateTime start(2026, 1, 1, Platform::DateTimeKind::Utc);
    for (int i = 0; i < entries; ++i) {
        // The product is taken unsigned, where wrapping is well defined. The multiplier is odd, so
        // different i give different keys and no entry replaces another; i = 0 gives -1640531535.
        std::int32_t hash = static_cast<std::int32_t>(2'654'435'761u * static_cast<std::uint32_t>(i + 1));
        Item item;
        // Scatters the numbers instead of counting up: i = 13 gives 102947 % 100000, so
        // "item-2947".
        item.guid = "item-" + std::to_string(i * 7919 % 100'000);
        item.parent = hash ^ 0x5bd1e995;
        item.position = {i * 0.137f, 1.25f, -i * 0.011f};
        item.area = {i % 12, i % 9, i % 12 + 2, i % 9 + 1, i % 4, hash};
        item.placed = start.AddSeconds(i * 37.5);
        level.stuff.insert_or_assign(hash, std::move(item));
        level.states.insert_or_assign(hash, i % 5);
    }
    return level;
}

}  // namespace DataBench
