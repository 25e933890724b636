// Comparison by operator code, and the operating-mode test.
#include "framework/ComparisonUtils.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/OperatingMode.h"
#include "platform/core/Errors.h"

using Wendax::ComparisonOperator;
using Wendax::ComparisonUtils;

TEST(ComparisonUtils, IntegersAndFloatsByEachOperator) {
    struct Case {
        ComparisonOperator op;
        bool less, equal, greater;  // results for 1 op 2, 2 op 2, 3 op 2
    };
    const Case cases[] = {
        {ComparisonOperator::Equal, false, true, false},       {ComparisonOperator::NotEqual, true, false, true},
        {ComparisonOperator::Less, true, false, false},        {ComparisonOperator::LessOrEqual, true, true, false},
        {ComparisonOperator::Greater, false, false, true},     {ComparisonOperator::GreaterOrEqual, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        EXPECT_EQ(ComparisonUtils::Compare(1, 2, c.op), c.less);
        EXPECT_EQ(ComparisonUtils::Compare(2, 2, c.op), c.equal);
        EXPECT_EQ(ComparisonUtils::Compare(3, 2, c.op), c.greater);
        EXPECT_EQ(ComparisonUtils::Compare(1.5f, 2.0f, c.op), c.less);
        EXPECT_EQ(ComparisonUtils::Compare(2.0f, 2.0f, c.op), c.equal);
        EXPECT_EQ(ComparisonUtils::Compare(2.5f, 2.0f, c.op), c.greater);
        // NaN compares unequal to everything and is neither less nor greater.
        float nan = std::numeric_limits<float>::quiet_NaN();
        EXPECT_EQ(ComparisonUtils::Compare(nan, 2.0f, c.op), c.op == ComparisonOperator::NotEqual);
    }
}

TEST(ComparisonUtils, UnknownOperatorFailsWithItsNumber) {
    for (int value : {7, -1}) {
        SCOPED_TRACE(value);
        auto op = static_cast<ComparisonOperator>(value);
        try {
            ComparisonUtils::Compare(1, 2, op);
            FAIL() << "no error";
        } catch (const Platform::NotImplementedException& error) {
            EXPECT_EQ(error.Message(), std::to_string(value));
        }
        EXPECT_THROW(ComparisonUtils::Compare(1.0f, 2.0f, op), Platform::NotImplementedException);
    }
}

TEST(OperatingModeExtensions, EnabledWhenThePlayerBitIsSet) {
    using Wendax::OperatingMode;
    struct Case {
        OperatingMode mode;
        bool expected;
    };
    for (const Case& c : {Case{OperatingMode::Disabled, false}, Case{OperatingMode::Player, true},
                          Case{OperatingMode::Editor, false}, Case{OperatingMode::Player | OperatingMode::Editor, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(Wendax::OperatingModeExtensions::IsEnabled(c.mode), c.expected);
    }
}
