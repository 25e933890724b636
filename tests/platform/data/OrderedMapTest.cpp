#include "platform/data/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

using Platform::OrderedMap;

namespace {

template <class Map>
std::vector<typename Map::key_type> Keys(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMap, IteratesInInsertionOrderAndAssignmentKeepsThePlace) {
    OrderedMap<std::string, int> map;
    map["c"] = 1;
    map.insert_or_assign("a", 2);
    map.Add("b", 3);
    map["c"] = 10;
    map.insert_or_assign("a", 20);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.at("c"), 10);
    EXPECT_EQ(map.size(), 3u);
}

TEST(OrderedMap, ErasingKeepsTheOrderOfTheRest) {
    OrderedMap<int, int> map{{5, 0}, {1, 0}, {9, 0}, {3, 0}};
    EXPECT_EQ(map.erase(1), 1u);
    EXPECT_EQ(map.erase(1), 0u);
    map.erase(map.find(3));
    map[1] = 0;
    EXPECT_EQ(Keys(map), (std::vector<int>{5, 9, 1}));
    EXPECT_FALSE(map.contains(3));
}

TEST(OrderedMap, LookupsAndErrors) {
    OrderedMap<int, std::string> map{{7, "seven"}};
    EXPECT_EQ(*map.TryGetValue(7), "seven");
    EXPECT_EQ(map.TryGetValue(8), nullptr);
    EXPECT_EQ(map.count(7), 1u);
    EXPECT_FALSE(map.try_emplace(7, "other").second);
    EXPECT_EQ(map.at(7), "seven");
    EXPECT_THROW(map.Add(7, "again"), Platform::DuplicateKeyException);
    try {
        map.at(8);
        ADD_FAILURE() << "no error";
    } catch (const Platform::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key '8' was not present in the dictionary.");
    }
}

TEST(OrderedMap, CopiesAreIndependentAndMovesKeepLookups) {
    OrderedMap<std::string, int> original{{"x", 1}, {"y", 2}};
    OrderedMap<std::string, int> copy = original;
    copy["x"] = 100;
    copy.erase("y");
    EXPECT_EQ(original.at("x"), 1);
    EXPECT_TRUE(original.contains("y"));
    OrderedMap<std::string, int> moved = std::move(original);
    EXPECT_EQ(moved.at("y"), 2);
    moved["z"] = 3;
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"x", "y", "z"}));
    copy = moved;
    EXPECT_EQ(copy, moved);
    copy.erase("x");
    copy["x"] = 1;
    EXPECT_FALSE(copy == moved);  // same entries, other order
}

// Entries live in blocks the map's list owns: a map emptied, moved from, assigned over or
// swapped takes entries again, and every value is destroyed once (the sanitizers see the rest).
TEST(OrderedMap, EntriesOutliveEmptyingMovingAndSwapping) {
    auto filled = [](int from, int count) {
        OrderedMap<int, std::string> map;
        for (int i = from; i < from + count; ++i) map[i] = std::string(40, static_cast<char>('a' + i % 26));
        return map;
    };
    OrderedMap<int, std::string> map = filled(0, 100);
    for (int i = 0; i < 100; ++i) map.erase(i);
    EXPECT_TRUE(map.empty());
    map[7] = "seven";  // after the last entry went, its blocks went too
    EXPECT_EQ(Keys(map), (std::vector<int>{7}));

    OrderedMap<int, std::string> taken = std::move(map);
    map[1] = "one";  // a moved-from map starts over
    taken = filled(200, 50);  // assigned over: its old entries go, the new ones come along
    EXPECT_EQ(taken.size(), 50u);
    EXPECT_EQ(taken.at(249), std::string(40, static_cast<char>('a' + 249 % 26)));
    std::swap(map, taken);
    EXPECT_EQ(taken.at(1), "one");
    map.erase(200);
    map[300] = "three hundred";
    EXPECT_EQ(map.size(), 50u);
    EXPECT_EQ(Keys(map).back(), 300);
    OrderedMap<int, std::string> copy = map;
    map.clear();
    EXPECT_EQ(copy.at(300), "three hundred");
    EXPECT_EQ(copy.size(), 50u);
}

// The index is a table of its own: whatever mix of inserts and erases, every key is found where
// the entries say, and no removed key is.
TEST(OrderedMap, LookupsHoldThroughManyInsertsAndErases) {
    OrderedMap<int, int> map;
    std::vector<int> expected;  // keys in order
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int step = 0; step < 20000; ++step) {
        // Keys close together and far apart, so runs of probes form and break.
        int key = static_cast<int>(next() % 2000) * ((step / 5000) % 2 == 0 ? 1 : 65536);
        if (next() % 3 == 0) {
            auto it = std::find(expected.begin(), expected.end(), key);
            EXPECT_EQ(map.erase(key), it == expected.end() ? 0u : 1u);
            if (it != expected.end()) expected.erase(it);
        } else if (map.try_emplace(key, key).second) {
            expected.push_back(key);
        }
    }
    ASSERT_EQ(Keys(map), expected);
    for (int key : expected) {
        ASSERT_TRUE(map.contains(key)) << key;
        EXPECT_EQ(map.at(key), key);
    }
    for (int key = 0; key < 2000; ++key) {
        bool present = std::find(expected.begin(), expected.end(), key) != expected.end();
        EXPECT_EQ(map.contains(key), present) << key;
    }
    OrderedMap<int, int> copy = map;
    EXPECT_EQ(copy, map);
    for (int key : expected) EXPECT_EQ(copy.at(key), key);
}

// Entries appended unindexed, then indexed in one go: repeated keys keep their first place with
// the last value, and the map behaves as one filled entry by entry (lookups, then changes).
TEST(OrderedMap, AppendedEntriesIndexedAtOnceKeepTheFirstPlaceAndTheLastValue) {
    OrderedMap<int, std::string> map;
    std::vector<std::pair<int, std::string>> appended;
    for (int i = 0; i < 300; ++i) appended.push_back({(i * 37) % 250, "v" + std::to_string(i)});
    std::vector<int> expectedOrder;
    OrderedMap<int, std::string> oneByOne;
    for (const auto& [key, value] : appended) {
        map.AppendUnindexed(key) = value;
        if (oneByOne.insert_or_assign(key, value).second) expectedOrder.push_back(key);
    }
    map.IndexAppended();
    ASSERT_EQ(map.size(), 250u);
    EXPECT_EQ(Keys(map), expectedOrder);
    EXPECT_EQ(map, oneByOne);
    for (const auto& [key, value] : oneByOne) EXPECT_EQ(map.at(key), value) << key;
    EXPECT_FALSE(map.contains(250));
    EXPECT_EQ(map.erase(0), 1u);
    map.insert_or_assign(1000, "new");
    EXPECT_EQ(map.at(1000), "new");
    EXPECT_FALSE(map.contains(0));

    OrderedMap<int, std::string> empty;
    empty.IndexAppended();
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(empty.contains(1));
}

}  // namespace
