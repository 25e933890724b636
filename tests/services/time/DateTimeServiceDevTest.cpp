/*
 * Tests the development clock in two parts: the calendar arithmetic of AddDisctreteOffset, and the
 * effect of offsets on a live service. The service here is neither configured nor started, so
 * without offsets it shows the device time and DeviceNow() serves as the reference. The fixture
 * collects the time of each DateTimeChanged event in `raised`, which lets a test check what the
 * clock reads as well as how often it announced a change.
 */
#include "services/time/DateTimeService_Dev.h"

#include <gtest/gtest.h>

#include "ClockTestSupport.h"

namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Wendax::Timing::DateTimeDiscreteOffset;
using Wendax::Timing::DateTimeService_Dev;

TEST(DateTimeServiceDev, DiscreteOffsetUsesCalendarArithmetic) {
    struct Case {
        const char* name;
        DateTime start;
        DateTimeDiscreteOffset offset;
        DateTime expected;
    };
    // Years are applied first, then months, then smaller parts, and a day the target month lacks
    // falls back to its last day. In "years before months", 29 Feb 2024 becomes 28 Feb 2025 and
    // then 28 Mar; months first would give 29 Mar. In "negative parts", 31 Mar 00:00:30 becomes 28
    // Feb 00:00:30, less an hour is 27 Feb 23:00:30, less 45 seconds is 22:59:45.
    const Case cases[] = {
        {"month from 31 January, leap year", DateTime(2024, 1, 31, 10, 0, 0), {0, 1, 0, 0, 0, 0}, DateTime(2024, 2, 29, 10, 0, 0)},
        {"month from 31 January", DateTime(2025, 1, 31, 10, 0, 0), {0, 1, 0, 0, 0, 0}, DateTime(2025, 2, 28, 10, 0, 0)},
        {"year from 29 February", DateTime(2024, 2, 29, 10, 0, 0), {1, 0, 0, 0, 0, 0}, DateTime(2025, 2, 28, 10, 0, 0)},
        {"years before months", DateTime(2024, 2, 29, 0, 0, 0), {1, 1, 0, 0, 0, 0}, DateTime(2025, 3, 28, 0, 0, 0)},
        {"months before days", DateTime(2025, 1, 31, 0, 0, 0), {0, 1, 1, 0, 0, 0}, DateTime(2025, 3, 1, 0, 0, 0)},
        {"negative parts", DateTime(2025, 3, 31, 0, 0, 30), {0, -1, 0, -1, 0, -45}, DateTime(2025, 2, 27, 22, 59, 45)},
        {"time parts", DateTime(2025, 12, 31, 23, 0, 0), {0, 0, 0, 1, 2, 3}, DateTime(2026, 1, 1, 0, 2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, DateTimeService_Dev::AddDisctreteOffset(c.start, c.offset));
    }
}

class DateTimeServiceDevTest : public ClockTests::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        service->DateTimeChanged().SubscribeForever([this](DateTime time, bool) { raised.push_back(time); });
    }
    std::shared_ptr<DateTimeService_Dev> service = std::make_shared<DateTimeService_Dev>();
    std::vector<DateTime> raised;
};

TEST_F(DateTimeServiceDevTest, OffsetsShowOnlyWhileTheToolsAreOn) {
    // Offsets set while the tools are off are kept but have no effect on the time and raise no
    // event.
    service->SetDiscreteOffset(DateTimeDiscreteOffset(0, 0, 1, 0, 0, 0));
    service->SetIntervalOffset(TimeSpan::FromMinutes(30));
    EXPECT_EQ(DeviceNow(), service->UtcNow());
    EXPECT_TRUE(raised.empty());

    service->SetDevToolsEnabled(true);
    auto expected = DeviceNow().AddDays(1) + TimeSpan::FromMinutes(30);
    EXPECT_EQ(expected, service->UtcNow());
    ASSERT_EQ(1u, raised.size());
    EXPECT_EQ(expected, raised.back());

    // Switching off brings the device time back without an event, so the count stays at one.
    service->SetDevToolsEnabled(false);
    EXPECT_EQ(DeviceNow(), service->UtcNow());
    EXPECT_EQ(1u, raised.size());
}

TEST_F(DateTimeServiceDevTest, SettersRaiseOnlyOnAChange) {
    service->SetDevToolsEnabled(true);
    service->SetDevToolsEnabled(true);
    EXPECT_TRUE(raised.empty()) << "switching on without offsets changes nothing";

    DateTimeDiscreteOffset oneSecond(0, 0, 0, 0, 0, 1);
    service->SetDiscreteOffset(oneSecond);
    service->SetDiscreteOffset(oneSecond);
    EXPECT_EQ(1u, raised.size());
    EXPECT_EQ(DeviceNow() + TimeSpan::FromSeconds(1), raised.back());

    service->SetDiscreteOffset(std::nullopt);
    service->SetDiscreteOffset(std::nullopt);
    EXPECT_EQ(2u, raised.size());
    EXPECT_EQ(DeviceNow(), raised.back());

    service->SetIntervalOffset(TimeSpan::FromSeconds(5));
    service->SetIntervalOffset(TimeSpan::FromSeconds(5));
    service->SetIntervalOffset(std::nullopt);
    // The interval offset adds two events to the earlier two: one for setting five seconds, none
    // for the repeat, one for clearing.
    EXPECT_EQ(4u, raised.size());
}

}  // namespace
