#include "framework/Random.h"

#include <gtest/gtest.h>

#include <vector>

using Tovik::Random;

TEST(Random, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    auto draw = [](std::uint32_t seed) {
        Random::InitState(seed);
        std::vector<int> values;
        for (int i = 0; i < 16; ++i) values.push_back(Random::Range(0, 1000));
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(Random, StateRestoresTheSequence) {
    Random::InitState(7);
    const Random::State saved = Random::GetState();
    const float first = Random::Value();
    Random::SetState(saved);
    EXPECT_EQ(Random::Value(), first);
    EXPECT_NE(Random::GetState(), saved);
}

TEST(Random, IntegerRangeExcludesUpperBound) {
    Random::InitState(1);
    bool sawLower = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        sawLower |= value == -2;
        sawTop |= value == 2;
    }
    EXPECT_TRUE(sawLower);
    EXPECT_TRUE(sawTop);
}

TEST(Random, IntegerRangeWithoutSpanReturnsLowerWithoutDrawing) {
    struct Case {
        const char* name;
        int min, max;
    };
    const Case cases[] = {{"equal", 5, 5}, {"reversed", 5, -3}, {"empty at zero", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Random::InitState(3);
        const auto before = Random::GetState();
        EXPECT_EQ(Random::Range(c.min, c.max), c.min);
        EXPECT_EQ(Random::GetState(), before);
    }
}

TEST(Random, IntegerRangeCoversTheWholeIntSpanWithoutOverflow) {
    Random::InitState(9);
    for (int i = 0; i < 100; ++i) {
        const int value = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(value, INT32_MAX);
    }
}

TEST(Random, FloatRangeStaysWithinBothBoundsInEitherOrder) {
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        const float up = Random::Range(1.5f, 2.5f);
        ASSERT_GE(up, 1.5f);
        ASSERT_LE(up, 2.5f);
        const float down = Random::Range(2.5f, 1.5f);
        ASSERT_GE(down, 1.5f);
        ASSERT_LE(down, 2.5f);
        const float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, FlipCoinComesUpBothWays) {
    Random::InitState(5);
    int heads = 0;
    for (int i = 0; i < 1000; ++i) heads += Random::FlipCoin() ? 1 : 0;
    EXPECT_GT(heads, 400);
    EXPECT_LT(heads, 600);
}

TEST(Random, VectorsDrawTheirComponentsInOrder) {
    Random::InitState(21);
    const float x = Random::Range(-1.0f, 1.0f);
    const float y = Random::Range(-1.0f, 1.0f);
    const float z = Random::Range(-1.0f, 1.0f);
    const float bx = Random::Range(0.0f, 10.0f);
    const float by = Random::Range(1.0f, 20.0f);
    const float bz = Random::Range(2.0f, 30.0f);
    const auto after = Random::GetState();

    Random::InitState(21);
    const Platform::Vector3 free = Random::Vector3(-1.0f, 1.0f);
    EXPECT_EQ(free.x, x);
    EXPECT_EQ(free.y, y);
    EXPECT_EQ(free.z, z);
    const Platform::Vector3 boxed = Random::Vector3(Platform::Vector3(0, 1, 2), Platform::Vector3(10, 20, 30));
    EXPECT_EQ(boxed.x, bx);
    EXPECT_EQ(boxed.y, by);
    EXPECT_EQ(boxed.z, bz);
    EXPECT_EQ(Random::GetState(), after);
}

TEST(Random, SameForAllAxesDrawsOnce) {
    Random::InitState(8);
    const float x = Random::Range(0.0f, 5.0f);
    const auto after = Random::GetState();
    Random::InitState(8);
    const Platform::Vector3 v = Random::Vector3(0.0f, 5.0f, true);
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, x);
    EXPECT_EQ(v.z, x);
    EXPECT_EQ(Random::GetState(), after);
}
