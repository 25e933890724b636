/*
 * Checks the random picks, the shuffle and the small sequence helpers against the seeded global
 * generator. Most random tests set a seed, make the expected draws by hand, set the same seed
 * again and then call the helper, so the result has to match draw for draw. Both the values
 * returned and the number of draws matter: an extra draw would shift every later random result
 * under the same seed. The remaining tests cover empty and absent input.
 */
#include "framework/ArrayExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "framework/Collection.h"

using Tovik::ArrayExtensions;
using Tovik::Random;

namespace {

/// The state after `draws` integer draws from `seed`.
Random::State StateAfterDraws(std::uint32_t seed, int draws) {
    // Reseeds the shared generator, so whatever state it had is lost. The range of 0 to 100
    // differs from the ranges a shuffle uses; the comparison relies on each integer draw moving
    // the state on by one step, whatever its range.
    Random::InitState(seed);
    for (int i = 0; i < draws; ++i) Random::Range(0, 100);
    return Random::GetState();
}

}  // namespace

TEST(ArrayExtensions, ShuffleDrawsOneNumberLessThanTheCount) {
    for (int count : {0, 1, 2, 5}) {
        SCOPED_TRACE(count);
        std::vector<int> list(static_cast<std::size_t>(count));
        ArrayExtensions::FillWith(list, [](std::size_t i) { return static_cast<int>(i); });
        const auto original = list;
        Random::InitState(17);
        ArrayExtensions::Shuffle(list);
        // The last element left has nothing to trade places with, so 5 elements take 4 draws, 2
        // take one, and 0 or 1 take none.
        EXPECT_EQ(Random::GetState(), StateAfterDraws(17, count > 1 ? count - 1 : 0));
        if (count <= 1) {
            EXPECT_EQ(list, original);
        }
    }
}

TEST(ArrayExtensions, ShuffleSwapsFromTheEndWithEachDraw) {
    // Replays the draws by hand: k in [0, n), then n - 1 and k trade places.
    Random::InitState(99);
    std::vector<std::string> expected = {"a", "b", "c", "d", "e", "f"};
    for (int n = static_cast<int>(expected.size()); n > 1;) {
        // The upper bound is excluded, so with six elements k runs from 0 to 5. It may be the last
        // index itself, and the element then stays where it is.
        const int k = Random::Range(0, n);
        --n;
        std::swap(expected[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(n)]);
    }
    // The same seed again, so that the shuffle sees the numbers just used by hand.
    Random::InitState(99);
    std::vector<std::string> shuffled = {"a", "b", "c", "d", "e", "f"};
    ArrayExtensions::Shuffle(shuffled);
    EXPECT_EQ(shuffled, expected);
}

TEST(ArrayExtensions, GetRandomReturnsTheElementAtTheDrawnIndex) {
    const std::vector<std::string> list = {"x", "y", "z", "w"};
    Random::InitState(4);
    const int drawn = Random::Range(0, 4);
    Random::InitState(4);
    // 99 is outside the list, so an index that was never written would be noticed.
    std::size_t index = 99;
    EXPECT_EQ(ArrayExtensions::GetRandom(list, index), list[static_cast<std::size_t>(drawn)]);
    EXPECT_EQ(index, static_cast<std::size_t>(drawn));
    const std::array<int, 1> single = {7};
    EXPECT_EQ(ArrayExtensions::GetRandom(single), 7);
}

TEST(ArrayExtensions, GetRandomOfEmptyListThrows) {
    const std::vector<int> empty;
    EXPECT_THROW(ArrayExtensions::GetRandom(empty), Platform::InvalidOperationException);
}

TEST(ArrayExtensions, RandomOrDefaultOfEmptyIsDefaultWithoutDraw) {
    Random::InitState(2);
    const auto before = Random::GetState();
    // Unlike GetRandom, which throws on an empty list, this gives the type's default value and
    // leaves the generator untouched.
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(std::vector<std::string>{}), "");
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(std::list<int>{}), 0);
    EXPECT_EQ(Random::GetState(), before);
}

TEST(ArrayExtensions, RandomOrDefaultPicksFromSequencesWithoutIndexing) {
    const std::list<int> sequence = {10, 20, 30};
    Random::InitState(6);
    const int drawn = Random::Range(0, 3);
    Random::InitState(6);
    // A std::list has no index operator, so the element has to be reached by stepping. The values
    // encode their position: a draw of 2 means the third element, 10 × 3 = 30.
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(sequence), 10 * (drawn + 1));
}

TEST(ArrayExtensions, FillWithSetsEachIndexInOrder) {
    std::vector<int> order;
    std::array<int, 4> array{};
    auto& result = ArrayExtensions::FillWith(array, [&](std::size_t i) {
        order.push_back(static_cast<int>(i));
        return static_cast<int>(i * i);
    });
    // The container is filled in place and returned by reference, not as a copy.
    EXPECT_EQ(&result, &array);
    EXPECT_EQ(array, (std::array<int, 4>{0, 1, 4, 9}));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST(ArrayExtensions, ForEachSkipsAbsentSequenceOrAction) {
    const std::vector<int> values = {1, 2, 3};
    std::vector<int> seen;
    ArrayExtensions::ForEach(values, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, values);

    const std::vector<int>* none = nullptr;
    // A null sequence, an empty std::function and a null function pointer are each passed over
    // without a call, so `seen` keeps its three values.
    ArrayExtensions::ForEach(none, [&](int v) { seen.push_back(v); });
    ArrayExtensions::ForEach(values, std::function<void(int)>{});
    void (*noFunction)(int) = nullptr;
    ArrayExtensions::ForEach(values, noFunction);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Collection, IsNullOrEmpty) {
    const std::vector<int> empty, full = {1};
    const std::vector<int>* none = nullptr;
    // Takes a pointer, so that an absent collection and an empty one give the same answer.
    EXPECT_TRUE(Tovik::Collection::IsNullOrEmpty(none));
    EXPECT_TRUE(Tovik::Collection::IsNullOrEmpty(&empty));
    EXPECT_FALSE(Tovik::Collection::IsNullOrEmpty(&full));
}
