// The display's mode switch: size, exact rate and full-screen mode together.
#include "platform/device/Screen.h"

#include <gtest/gtest.h>

namespace {

using Platform::FullScreenMode;
using Platform::Screen;

class ScreenTest : public ::testing::Test {
protected:
    // The screen's state is static, so it is reset after each test, also after a failed one, to
    // keep a switched mode from reaching the next.
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, SetResolutionSwitchesTheModeWithItsExactRateAndTheGivenFullScreenMode) {
    EXPECT_EQ(FullScreenMode::FullScreenWindow, Screen::GetFullScreenMode());
    Screen::SetResolutions({{1080, 2400, {60, 1}}, {720, 1600, {60000, 1001}}});
    // Picks the second listed mode and a full-screen mode other than the default, so that both
    // changes are visible.
    Screen::SetResolution(720, 1600, FullScreenMode::ExclusiveFullScreen, {60000, 1001});
    const auto current = Screen::CurrentResolution();
    EXPECT_EQ(720, current.width);
    EXPECT_EQ(1600, current.height);
    // The ratio is compared by its two parts, since a rate rounded to 59.94 or 60 would lose the
    // exact 60000 / 1001.
    EXPECT_EQ(60000u, current.refreshRateRatio.numerator);
    EXPECT_EQ(1001u, current.refreshRateRatio.denominator);
    EXPECT_EQ(FullScreenMode::ExclusiveFullScreen, Screen::GetFullScreenMode());
    EXPECT_EQ(2u, Screen::Resolutions().size()) << "the list stays";

    Screen::Reset();
    EXPECT_EQ(FullScreenMode::FullScreenWindow, Screen::GetFullScreenMode());
    EXPECT_TRUE(Screen::DefaultResolution == Screen::CurrentResolution());
}

}  // namespace
