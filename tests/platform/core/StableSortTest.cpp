/*
 * Checks that sorting loses no element and leaves equal ones in input order, and that it also
 * copes with predicates that are no proper ordering. The inputs are small tables, plain number
 * runs or values drawn from fixed seeds. The overload that takes a caller's buffer is compared
 * with the plain one.
 */
#include "platform/core/StableSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

struct Keyed {
    int Key;
    int Order;
};

TEST(StableSort, KeepsInputOrderOfEqualKeys) {
    std::vector<Keyed> items;
    std::mt19937 random(7);
    // Five possible keys for 300 items give many equal ones; Order records the input position, so
    // it must rise within each key.
    for (int i = 0; i < 300; ++i) items.push_back({static_cast<int>(random() % 5), i});
    Platform::StableSort(items, [](const Keyed& a, const Keyed& b) { return a.Key < b.Key; });
    for (std::size_t i = 1; i < items.size(); ++i) {
        ASSERT_LE(items[i - 1].Key, items[i].Key) << i;
        if (items[i - 1].Key == items[i].Key) {
            ASSERT_LT(items[i - 1].Order, items[i].Order) << i;
        }
    }
}

TEST(StableSort, SmallAndEmptyInputs) {
    struct Case {
        std::string name;
        std::vector<int> input;
        std::vector<int> sorted;
    };
    const Case cases[] = {{"empty", {}, {}},
                          {"one", {4}, {4}},
                          {"two reversed", {2, 1}, {1, 2}},
                          {"already sorted", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
                          {"reversed past the insertion limit", {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                           {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto items = c.input;
        Platform::StableSort(items, [](int a, int b) { return a < b; });
        EXPECT_EQ(items, c.sorted);
    }
}

// Near values compare as equal: not transitive, so std::sort may run out of range on it.
TEST(StableSort, ToleranceComparisonGivesAPermutationInNearOrder) {
    std::vector<float> items;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> value(0.0f, 3.0f);
    for (int i = 0; i < 1000; ++i) items.push_back(std::round(value(random) * 100.0f) / 100.0f);
    auto expected = items;
    // With this tolerance 1.00 equals 1.04 and 1.04 equals 1.08, yet 1.00 is less than 1.08.
    const auto nearLess = [](float a, float b) { return a < b - 0.05f; };
    Platform::StableSort(items, nearLess);
    // Sorted with the plain float order, the result and the input must match exactly, which shows
    // that no value was lost or doubled.
    auto sortedCopy = items;
    std::sort(sortedCopy.begin(), sortedCopy.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedCopy, expected);
    // Only neighbours are compared, since steps within the tolerance can add up over a longer
    // distance.
    for (std::size_t i = 1; i < items.size(); ++i) ASSERT_FALSE(nearLess(items[i], items[i - 1])) << i;
}

// The caller's buffer: whatever it held is not read, and a kept buffer is not grown again.
TEST(StableSort, CallerHeldBufferGivesTheSameOrderAndIsReused) {
    std::mt19937 random(3);
    // Shorter than the 200 items to sort, and filled with a key of -1 that no item has, so a
    // leftover entry in the result would show.
    std::vector<Keyed> buffer(7, Keyed{-1, -1});
    const Keyed* firstStorage = nullptr;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<Keyed> items;
        for (int i = 0; i < 200; ++i) items.push_back({static_cast<int>(random() % 4), i});
        auto plain = items;
        const auto byKey = [](const Keyed& a, const Keyed& b) { return a.Key < b.Key; };
        Platform::StableSort(plain, byKey);
        Platform::StableSort(items, buffer, byKey);
        for (std::size_t i = 0; i < items.size(); ++i) {
            ASSERT_EQ(plain[i].Key, items[i].Key) << i;
            ASSERT_EQ(plain[i].Order, items[i].Order) << i;
        }
        // Taken after the first sort, which may still have to grow the buffer. Later rounds sort
        // equally many items and must find the same storage.
        if (round == 0) firstStorage = buffer.data();
        EXPECT_EQ(firstStorage, buffer.data()) << "the buffer keeps its storage";
    }
}

TEST(StableSort, PredicateThatAlwaysAnswersTrueStaysInBounds) {
    std::vector<int> items(100);
    for (int i = 0; i < 100; ++i) items[i] = i;
    // Claims both a < b and b < a, so no order can be expected; the numbers 0 to 99 must merely
    // all still be there.
    Platform::StableSort(items, [](int, int) { return true; });
    std::sort(items.begin(), items.end());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(items[i], i);
}

}  // namespace
