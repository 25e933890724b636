/*
 * Checks when a lazy value calls its factory, by counting the calls: on the first read, not at all
 * if a value was written first, and again on reinitialization if creation allowed it.
 */
#include "framework/LazyValue.h"

#include <gtest/gtest.h>

using Wendax::LazyValue;

TEST(LazyValue, ComputesOnFirstReadOnly) {
    int calls = 0;
    // The first call gives 10 and a second would give 20, so a repeated computation would show in
    // the value.
    auto lazy = LazyValue<int>::Create([&] { return ++calls * 10; });
    EXPECT_FALSE(lazy.IsValueCreated());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(lazy.Value(), 10);
    EXPECT_TRUE(lazy.IsValueCreated());
    EXPECT_EQ(lazy.Value(), 10);
    lazy.Reinitialize();  // the factory was dropped
    EXPECT_EQ(lazy.Value(), 10);
    EXPECT_EQ(calls, 1);
}

TEST(LazyValue, WrittenValueWinsWithoutCallingTheFactory) {
    int calls = 0;
    auto lazy = LazyValue<int>::Create([&] { return ++calls; });
    lazy.SetValue(42);
    EXPECT_EQ(lazy.Value(), 42);
    lazy.InitializeIfRequired();
    EXPECT_EQ(lazy.Value(), 42);
    EXPECT_EQ(calls, 0);
}

TEST(LazyValue, ReinitializationRecomputesWhenAllowed) {
    int calls = 0;
    auto lazy = LazyValue<int>::Create([&] { return ++calls; }, true);
    EXPECT_EQ(lazy.Value(), 1);
    lazy.Reinitialize();
    EXPECT_EQ(lazy.Value(), 2);
    // A value is present, so the factory isn't called and 2 stays.
    lazy.InitializeIfRequired();
    EXPECT_EQ(lazy.Value(), 2);
}

TEST(LazyValue, WithoutFactoryStaysEmpty) {
    LazyValue<int> lazy;
    // Reading gives the default 0 but doesn't count as creating a value.
    EXPECT_EQ(lazy.Value(), 0);
    EXPECT_FALSE(lazy.IsValueCreated());
}
