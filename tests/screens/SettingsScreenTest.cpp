#include "screens/SettingsScreen.h"

#include <gtest/gtest.h>

#include "ui/screens/ScreensTestSupport.h"

namespace {

class SettingsScreenTest : public ScreensTests::ScreensTest {};

TEST_F(SettingsScreenTest, OpensInTheModeItIsAskedFor) {
    RegisterScreen<Game::SettingsScreen>();
    Game::SettingsScreen::Open(Game::SettingsScreen::Mode::Pause);
    ASSERT_TRUE(RunUntil([] { return Find<Game::SettingsScreen>() != nullptr; }));
    EXPECT_EQ(Game::SettingsScreen::Mode::Pause, Find<Game::SettingsScreen>()->CurrentMode());
}

}  // namespace
