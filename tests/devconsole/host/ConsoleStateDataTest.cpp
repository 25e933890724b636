/*
 * Checks the console's stored settings from both sides: raw PlayerPrefs entries are read through
 * ConsoleStateData, and values set through it are read back raw. Each key gets the prefix
 * "Vornis.DevConsole.", and a position takes two float entries ending in ".x" and ".y". The store
 * is shared, so SetUp empties it before each test.
 */
#include "devconsole/host/ConsoleStateData.h"

#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "support/ProcessReset.h"

namespace {

using Platform::PlayerPrefs;
using Platform::Vector2;
using Vornis::DevConsole::ConsoleStateData;

class ConsoleStateDataTest : public TestSupport::ProcessTest {
protected:
    void SetUp() override {
        ProcessTest::SetUp();
        PlayerPrefs::DeleteAll();
    }
};

TEST_F(ConsoleStateDataTest, FlagsAreIntsAboveZeroAndAbsentOnesGiveTheDefaultWithoutStoring) {
    EXPECT_TRUE(ConsoleStateData::GetBool("Flag", true));
    EXPECT_FALSE(PlayerPrefs::HasKey("Vornis.DevConsole.Flag"));
    const std::pair<int, bool> stored[] = {{5, true}, {1, true}, {0, false}, {-1, false}};
    for (auto [value, expected] : stored) {
        PlayerPrefs::SetInt("Vornis.DevConsole.Flag", value);
        // The default passed is the opposite of the expected value, so falling back to it instead
        // of reading the entry would fail.
        EXPECT_EQ(expected, ConsoleStateData::GetBool("Flag", !expected)) << value;
    }
    ConsoleStateData::SetBool("Flag", true);
    EXPECT_EQ(1, PlayerPrefs::GetInt("Vornis.DevConsole.Flag"));
}

TEST_F(ConsoleStateDataTest, PositionsNeedBothEntriesAndAnAbsentOneDeletesThem) {
    const auto x = "Vornis.DevConsole.OverlayButtonTrigger.Position.x";
    const auto y = "Vornis.DevConsole.OverlayButtonTrigger.Position.y";
    // Each half is stored alone in turn, as a lone x or y must count as no position.
    PlayerPrefs::SetFloat(x, 3);
    EXPECT_FALSE(ConsoleStateData::GetVector2("OverlayButtonTrigger.Position"));
    PlayerPrefs::DeleteKey(x);
    PlayerPrefs::SetFloat(y, 4);
    EXPECT_FALSE(ConsoleStateData::GetVector2("OverlayButtonTrigger.Position"));

    ConsoleStateData::SetVector2("OverlayButtonTrigger.Position", Vector2(490, 0));
    EXPECT_EQ(490, PlayerPrefs::GetFloat(x));
    EXPECT_EQ(Vector2(490, 0), *ConsoleStateData::GetVector2("OverlayButtonTrigger.Position"));

    ConsoleStateData::SetVector2("OverlayButtonTrigger.Position", std::nullopt);
    EXPECT_FALSE(PlayerPrefs::HasKey(x));
    EXPECT_FALSE(PlayerPrefs::HasKey(y));
    // With both entries deleted, the caller's default comes back.
    EXPECT_EQ(Vector2(1, 2), ConsoleStateData::GetVector2("OverlayButtonTrigger.Position", Vector2(1, 2)));
}

}  // namespace
