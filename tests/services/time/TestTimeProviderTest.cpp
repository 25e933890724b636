/*
 * Checks that the test provider answers only after 100 ms of loop time, either with the clock
 * shifted by a given span or with a fixed error.
 */
#include "services/time/TestTimeProvider.h"

#include <gtest/gtest.h>

#include "support/FrameLoopFixture.h"

namespace {

using Platform::TimeSpan;
using Wendax::Timing::TestTimeProvider;

class TestTimeProviderTest : public TestSupport::FrameLoopTest {};

TEST_F(TestTimeProviderTest, AnswersAfterATenthOfASecond) {
    TestTimeProvider shifted(TimeSpan::FromMinutes(10));
    auto time = shifted.GetDateTimeAsync();
    Loop().RunFor(99);
    EXPECT_FALSE(time.IsCompleted());
    // The last millisecond of the 100; stopping at 99 first proves that the answer is not early.
    Advance(1);
    ASSERT_TRUE(time.IsCompletedSuccessfully());
    EXPECT_EQ(Platform::DateTime::UtcNow() + TimeSpan::FromMinutes(10), time.Result());

    TestTimeProvider failing(true);
    auto failure = failing.GetDateTimeAsync();
    Loop().RunFor(110);
    ASSERT_TRUE(failure.IsFaulted());
    EXPECT_EQ("Test Exception", Platform::ErrorMessage(failure.Error()));
}

}  // namespace
