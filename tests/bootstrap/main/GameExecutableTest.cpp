// Runs the real game executable: its quit path, the start-up summary and a save that survives a
// restart with the same data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempDataFolder.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunGame(const std::string& args) {
    std::string command = std::string(GAME_EXECUTABLE) + " " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class GameExecutableTest : public ::testing::Test {
protected:
    std::string DataDir() const { return "--data-dir '" + _folder.string() + "'"; }

    TestSupport::TempDataFolder _data;
    // Not there yet: the game creates it.
    std::filesystem::path _folder{_data.PathOf("data")};
};

}  // namespace

TEST_F(GameExecutableTest, RunsTheHostAndKeepsThePlayerAcrossRestarts) {
    auto first = RunGame("--frames 90 " + DataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("= AppHost Running Started"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("= AppHost Running Complete"), std::string::npos);
    EXPECT_NE(first.output.find("[INF | 00:00:00]: App started"), std::string::npos);
    EXPECT_NE(first.output.find("(first launch)"), std::string::npos);
    EXPECT_EQ(first.output.find("GameSaveData.SaveSafely"), std::string::npos) << "a debug line, not shown by default";
    // The host hands over to the game controller before it completes.
    const auto completed = first.output.find("GameManager Init Completed.");
    ASSERT_NE(completed, std::string::npos) << first.output;
    EXPECT_LT(completed, first.output.find("= AppHost Running Complete"));
    EXPECT_TRUE(std::filesystem::exists(_folder / "gamesave.json"));

    auto second = RunGame("--frames 90 " + DataDir());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Player: level"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("(first launch)"), std::string::npos) << second.output;
    EXPECT_FALSE(std::filesystem::exists(_folder / "gamesave.tmp.json"));
}

TEST_F(GameExecutableTest, RejectsBadOptions) {
    struct Case {
        const char* args;
        const char* message;
    };
    for (const Case& c : {Case{"--frames", "missing value for --frames"}, Case{"--bogus", "unknown option '--bogus'"},
                          Case{"--sntp nohost", "--sntp wants HOST:PORT"}, Case{"--log-level loud", "unknown log level"}}) {
        SCOPED_TRACE(c.args);
        auto run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}
