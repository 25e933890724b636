// The frame-rate policy: refresh-rate rounding, nearest and maximum rates, modes and start-up steps.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "app/CapturingHostBuilder.h"
#include "app/IAppHost.h"
#include "framework/TargetFrameRateExtensions.h"
#include "framework/TargetFrameRateUtils.h"
#include "platform/core/Errors.h"
#include "platform/device/Screen.h"
#include "support/FrameLoopFixture.h"

using Platform::Resolution;
using Wendax::TargetFrameRateMode;
using Wendax::TargetFrameRateUtils;

namespace {

// The refresh rate is a ratio, as displays report it; leaving out the denominator gives whole
// hertz.
Resolution At(std::uint32_t numerator, std::uint32_t denominator = 1) { return {1080, 1920, {numerator, denominator}}; }

// Keeps the order of the given rates, which lets the tie cases list the same display both ways
// round.
std::vector<Resolution> Display(std::initializer_list<std::uint32_t> hertz) {
    std::vector<Resolution> modes;
    for (auto rate : hertz) modes.push_back(At(rate));
    return modes;
}

class TargetFrameRateTest : public TestSupport::FrameLoopTest {};

// Execute needs a host, but the frame-rate steps should not use it. Both accessors throw, so a
// step that reached for a service or the scene object would fail its test.
class NullHost : public Vornis::IAppHost {
public:
    Vornis::Ioc::IServiceContainer& ServiceContainer() override { throw Platform::NotSupportedException(); }
    Vornis::IAppHostSceneObject& SceneObject() override { throw Platform::NotSupportedException(); }
    Platform::Task<void> RunAsync(Platform::CancellationToken) override { return Platform::CompletedTask(); }
};

}  // namespace

// Halves go to the even neighbour: 121/2 = 60.5 gives 60, while 123/2 = 61.5 gives 62 and 179/2 =
// 89.5 gives 90. NTSC-style ratios such as 60000/1001 = 59.94 round to 60. A zero denominator
// gives 0 instead of dividing, and a rate beyond the int range is held at INT_MAX.
TEST_F(TargetFrameRateTest, RefreshRateRoundsTheRatioHalvesToEven) {
    struct Case {
        Resolution mode;
        int expected;
    };
    const Case cases[] = {
        {At(60), 60},          {At(60000, 1001), 60},  {At(120000, 1001), 120}, {At(121, 2), 60},
        {At(123, 2), 62},      {At(179, 2), 90},       {At(2999, 50), 60},      {At(60, 0), 0},
        {At(4'000'000'000u), INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode.refreshRateRatio.numerator << "/" << c.mode.refreshRateRatio.denominator);
        EXPECT_EQ(TargetFrameRateUtils::GetRefreshRate(c.mode), c.expected);
    }
}

// A rate qualifies only if it lies nearer to the target than 0 does; if none qualifies the answer
// is 60. For target 60, a lone 120 is 60 away, exactly as far as 0, so it is refused, while 90 is
// 30 away and is taken. For target 90, 60 and 120 are both 30 away and the lower wins in either
// order. Targets of 0 or below can never be met this way and also end at 60.
TEST_F(TargetFrameRateTest, NearestFrameRateTakesOnlyRatesCloserThanZeroAndTiesGoLow) {
    struct Case {
        const char* name;
        std::vector<Resolution> display;
        int target;
        int expected;
    };
    const Case cases[] = {
        {"exact", Display({60, 120}), 60, 60},
        {"tie goes to the lower rate", Display({60, 120}), 90, 60},
        {"tie in the other order", Display({120, 60}), 90, 60},
        {"higher", Display({60, 120}), 120, 120},
        {"only 120 is as far from 60 as 0 is", Display({120}), 60, 60},
        {"a single closer rate", Display({90}), 60, 90},
        {"a lower rate", Display({30}), 60, 30},
        {"rounded ratio", {At(60000, 1001), At(120)}, 60, 60},
        {"no modes", {}, 90, 60},
        {"zero target", Display({60}), 0, 60},
        {"negative target", Display({60}), -30, 60},
        {"no reported rate", {At(60, 0)}, 1, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The display modes are global state read by the utility, so they are replaced before each
        // case is evaluated.
        Platform::Screen::SetResolutions(c.display);
        EXPECT_EQ(TargetFrameRateUtils::GetNearestFrameRate(c.target), c.expected);
    }
}

// The comparison uses rounded rates, so 120000/1001 = 119.88 counts as 120. A mode whose rate
// comes out as 0 is treated like no mode at all and yields 60.
TEST_F(TargetFrameRateTest, MaxSupportedIsTheHighestRateOr60) {
    struct Case {
        const char* name;
        std::vector<Resolution> display;
        int expected;
    };
    const Case cases[] = {
        {"several", Display({60, 144, 90}), 144},
        {"none", {}, 60},
        {"no rate reported", {At(60, 0)}, 60},
        {"rounded", {At(120000, 1001)}, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Screen::SetResolutions(c.display);
        EXPECT_EQ(TargetFrameRateUtils::GetMaxSupportedFrameRate(), c.expected);
    }
}

// The two families differ at 90. ClosedTo90Hz looks for the nearest display rate, meets the tie
// between 60 and 120 and gives 60. LimitedTo90Hz returns 90 although the display has no such mode.
TEST_F(TargetFrameRateTest, ModesOnA60And120HzDisplay) {
    Platform::Screen::SetResolutions(Display({60, 120}));
    struct Case {
        TargetFrameRateMode mode;
        int expected;
    };
    const Case cases[] = {
        {TargetFrameRateMode::ClosedTo60Hz, 60},   {TargetFrameRateMode::ClosedTo90Hz, 60},
        {TargetFrameRateMode::ClosedTo120Hz, 120}, {TargetFrameRateMode::LimitedTo60Hz, 60},
        {TargetFrameRateMode::LimitedTo90Hz, 90},  {TargetFrameRateMode::LimitedTo120Hz, 120},
        {TargetFrameRateMode::MaxSupported, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(TargetFrameRateUtils::GetTargetFrameRate(c.mode), c.expected);
        // Setting goes through the same mode calculation but applies the result to the frame loop,
        // so the loop's own value is checked as well.
        TargetFrameRateUtils::SetTargetFrameRate(c.mode);
        EXPECT_EQ(Loop().TargetFrameRate(), c.expected);
    }
}

// The cast builds a value outside the modes. It must raise an error carrying the parameter's name,
// not fall through to some default rate.
TEST_F(TargetFrameRateTest, UnknownModeFailsAsNotImplemented) {
    try {
        TargetFrameRateUtils::GetTargetFrameRate(static_cast<TargetFrameRateMode>(7));
        FAIL() << "no error";
    } catch (const Platform::NotImplementedException& error) {
        EXPECT_EQ(error.Message(), "mode");
    }
}

// Adding a step must change nothing yet: the functions are asked, and the rate is applied, only
// when the host runs the step. Four overloads are covered, taking a number, a mode, and a function
// returning either.
TEST_F(TargetFrameRateTest, StartUpStepsSetTheRateWhenTheyRun) {
    Platform::Screen::SetResolutions(Display({60, 120}));
    int asked = 0;
    TestSupport::CapturingHostBuilder builder;
    Wendax::TargetFrameRateExtensions::SetTargetFrameRate(builder, 45);
    Wendax::TargetFrameRateExtensions::SetTargetFrameRate(builder, TargetFrameRateMode::ClosedTo120Hz);
    // The comma expression counts the call and then returns 30. Wrapping the lambda in
    // std::function states which overload is meant.
    Wendax::TargetFrameRateExtensions::SetTargetFrameRate(builder, std::function<int()>([&] { return ++asked, 30; }));
    Wendax::TargetFrameRateExtensions::SetTargetFrameRate(
        builder, std::function<TargetFrameRateMode()>([&] { return ++asked, TargetFrameRateMode::LimitedTo90Hz; }));
    // An assertion rather than an expectation, because the loop below indexes a four-element table
    // by the number of actions.
    ASSERT_EQ(builder.runActions.size(), 4u);
    EXPECT_EQ(asked, 0);

    struct Expected {
        const char* serviceName;
        int frameRate;
    };
    // In order of registration: the plain 45, the nearest rate to 120, the function's 30, and 90
    // from the limited mode, which the display does not need to support.
    const Expected expected[] = {{"", 45}, {"", 120}, {"", 30}, {"TargetFrameRate", 90}};
    NullHost host;
    for (std::size_t i = 0; i < builder.runActions.size(); ++i) {
        SCOPED_TRACE(i);
        auto& action = *builder.runActions[i];
        EXPECT_EQ(action.Layer(), Vornis::AppHostLayer::CommonServices);
        EXPECT_EQ(action.Queue(), Vornis::AppHostQueue::Main);
        EXPECT_EQ(action.ServiceName(), expected[i].serviceName);
        // The step finishes inside the call, so the new rate can be read straight away without
        // running a frame.
        auto run = action.Execute(host, {});
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(Loop().TargetFrameRate(), expected[i].frameRate);
    }
    // Each of the two functions was asked exactly once, during its own step.
    EXPECT_EQ(asked, 2);
}

// An empty function is refused when the step is added, not later at start-up, and nothing is left
// behind in the builder.
TEST_F(TargetFrameRateTest, StartUpStepsRefuseAMissingFunction) {
    TestSupport::CapturingHostBuilder builder;
    // FAIL() returns from this lambda only, so a missing error in the first call does not keep the
    // second from being checked.
    auto expectActionNull = [](auto call) {
        try {
            call();
            FAIL() << "no error";
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), "action");
        }
    };
    expectActionNull([&] { Wendax::TargetFrameRateExtensions::SetTargetFrameRate(builder, std::function<int()>()); });
    expectActionNull(
        [&] { Wendax::TargetFrameRateExtensions::SetTargetFrameRate(builder, std::function<TargetFrameRateMode()>()); });
    EXPECT_TRUE(builder.runActions.empty());
}
