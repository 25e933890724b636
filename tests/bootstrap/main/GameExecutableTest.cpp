// Runs the real game executable: its quit path, the start-up summary and a save that survives a
// restart with the same data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <regex>
#include <cstdint>
#include <set>
#include <thread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/CatalogBuilder.h"
#include "platform/assets/Sha256.h"
#include "platform/core/Application.h"
#include "platform/data/Bson.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/FileSystem.h"
#include "platform/data/RecordSerializer.h"
#include "platform/render/Texture2D.h"
#include "server/LocalServer.h"
#include "state/RenovationMapData.h"
#include "support/TempDataFolder.h"

// Last: its macros (None, Status, ...) would clash with the names of the headers above.
#include <X11/Xlib.h>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

/// `prefix` goes before the executable (a command to run it under).
RunResult RunGame(const std::string& args, const std::string& prefix = {}) {
    std::string command = prefix + std::string(GAME_EXECUTABLE) + " " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

/// Runs the game until every one of `lines` has shown in its output, then asks it to quit as
/// SIGTERM does, so a run waits on what it checks rather than on a count of frames. `--seconds`
/// is only the hang guard.
RunResult RunGameUntil(const std::vector<std::string>& lines, const std::string& args, const std::string& prefix = {}) {
    const std::string command = "exec " + prefix + std::string(GAME_EXECUTABLE) + " --seconds 600 " + args + " 2>&1";
    RunResult result;
    int fds[2];
    if (pipe(fds) != 0) return result;
    const pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    bool asked = false;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = read(fds[0], buffer.data(), buffer.size())) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        result.output.append(buffer.data(), static_cast<std::size_t>(n));
        if (!asked && std::all_of(lines.begin(), lines.end(),
                                  [&](const std::string& line) { return result.output.find(line) != std::string::npos; })) {
            asked = true;
            kill(pid, SIGTERM);
        }
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

const std::string InitCompleted = "GameManager Init Completed.";

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

/// The scripted player's runs end with its own end line; `--seconds` only guards against a hang
/// (real minutes, well inside the test's own timeout), and its line then names what the player was
/// doing.
const std::string HangGuard = "--seconds 900 ";

/// The scripted player's end line and its error lines, for a failed expectation's message.
std::string PlayerLines(const std::string& output) {
    std::string lines;
    std::size_t at = 0;
    while ((at = output.find("AutoPlayer: ", at)) != std::string::npos) {
        const auto start = output.rfind('\n', at) + 1;
        const auto end = output.find('\n', at);
        const auto line = output.substr(start, end - start);
        if (line.find("[error]") != std::string::npos || line.find(" level(s) completed, ") != std::string::npos)
            lines += line + "\n";
        at = end == std::string::npos ? output.size() : end;
    }
    return lines.empty() ? "the scripted player never ended\n" : lines;
}

/// The run ended because the scripted player played its levels.
void ExpectPlayed(const RunResult& run, int levels) {
    ASSERT_NE(run.output.find("AutoPlayer: " + std::to_string(levels) + " level(s) completed, played"),
              std::string::npos)
        << PlayerLines(run.output) << run.output;
    ASSERT_EQ(run.exitCode, 0) << PlayerLines(run.output);
}

class GameExecutableTest : public ::testing::Test {
protected:
    std::string DataDir() const { return "--data-dir '" + _folder.string() + "'"; }
    /// The game's own content built beside the data folder; the folder a content server serves.
    std::filesystem::path BuildGameContent() const {
        const auto built = _root / "built";
        Platform::Assets::CatalogBuilder::Build((std::filesystem::path(Platform::Application::ContentPath()) / "assets").string(),
                                                built.string());
        return built / "remote";
    }

    TestSupport::TempDataFolder _data;
    /// The data folder, not there yet: the game creates it. Beside it the tests put content of their own.
    std::filesystem::path _folder{_data.PathOf("data")};
    std::filesystem::path _root{_data.Path()};
};

}  // namespace

TEST_F(GameExecutableTest, RunsTheHostAndKeepsThePlayerAcrossRestarts) {
    auto first = RunGameUntil({InitCompleted, "= AppHost Running Complete"}, DataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("= AppHost Running Started"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("= AppHost Running Complete"), std::string::npos);
    EXPECT_NE(first.output.find("[INF | 00:00:00]: App started"), std::string::npos);
    EXPECT_EQ(first.output.find("GameSaveData.SaveSafely"), std::string::npos) << "a debug line, not shown by default";
    // The host hands over to the game controller before it completes.
    const auto completed = first.output.find("GameManager Init Completed.");
    ASSERT_NE(completed, std::string::npos) << first.output;
    EXPECT_LT(completed, first.output.find("= AppHost Running Complete"));
    EXPECT_TRUE(std::filesystem::exists(_folder / "gamesave.json"));

    auto second = RunGameUntil({InitCompleted}, "--log-level debug " + DataDir());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Player: level"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("(first launch)"), std::string::npos) << second.output;
    EXPECT_FALSE(std::filesystem::exists(_folder / "gamesave.tmp.json"));
}

TEST_F(GameExecutableTest, TakesTheServersNewerCatalogueAtStartUp) {
    // The game's content, one version on: the local server has a catalogue the build does not.
    const auto source = _root / "source";
    std::filesystem::create_directories(_folder);
    std::filesystem::copy(std::filesystem::path(Platform::Application::ContentPath()) / "assets", source,
                          std::filesystem::copy_options::recursive);
    auto text = Platform::FileSystem::ReadAllBytes((source / "catalog-source.json").string());
    auto document = Platform::JsonText::Parse(std::string(text.begin(), text.end()));
    document["Version"] = document["Version"].get<int>() + 1;
    std::ofstream(source / "catalog-source.json") << Platform::JsonText::Write(document);
    auto newer = Platform::Assets::CatalogBuilder::Build(source.string(), (_root / "built").string());
    Server::LocalServer server({.contentDir = _root / "built" / "remote"});
    server.Start();

    auto run = RunGame("--frames 90 --server " + server.BaseUrl() + " " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto cached = _folder / "assets" / "catalog.json";
    ASSERT_TRUE(std::filesystem::exists(cached)) << run.output;
    EXPECT_EQ(Platform::Assets::Sha256::OfFile((_root / "built" / "catalog.json").string()),
              Platform::Assets::Sha256::OfFile(cached.string()));
    EXPECT_EQ(1u, server.Journal().EntriesFor("/cdn/android/catalog.json").size());
    EXPECT_EQ(run.output.find("Failed to check for catalog updates."), std::string::npos) << run.output;
}

TEST_F(GameExecutableTest, WithTheServerStoppedTheCatalogueCheckFailsAndTheGameGoesOn) {
    std::string url;
    {
        Server::LocalServer gone;
        gone.Start();
        url = gone.BaseUrl();
    }
    auto run = RunGameUntil({InitCompleted}, "--server " + url + " " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Failed to check for catalog updates.\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Cannot connect to destination host"), std::string::npos);
    EXPECT_NE(run.output.find("GameManager Init Completed."), std::string::npos);
}

// Every start stops with the error rather than starting a fresh save over the folder (and
// granting the starting currencies again).
TEST_F(GameExecutableTest, ASaveThatCannotBeOpenedStopsTheStartWithAnErrorNamingIt) {
    std::filesystem::create_directories(_folder / "gamesave.json");
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        auto run = RunGame("--frames 30 " + DataDir());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("Cannot open '" + (_folder / "gamesave.json").string() + "': it is a folder."),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("(first launch)"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Player: level"), std::string::npos) << run.output;
    }
    EXPECT_TRUE(std::filesystem::is_directory(_folder / "gamesave.json"));
    EXPECT_FALSE(std::filesystem::exists(_folder / "gamesave.bak.json"));
}

// A data folder in which nothing can be made (a read-only device, a folder of another user) costs
// what the player does, not the game: it starts and plays with its saves failing, one error names
// the folder and the reason, one more the first failed save, and the exit code tells that the
// last save failed.
TEST_F(GameExecutableTest, AnEmptyDataFolderThatCannotBeWrittenDoesNotStopTheGame) {
    std::filesystem::create_directories(_folder);
    // Reached by any user (the test's own folder is its owner's only), written by none.
    std::filesystem::permissions(_root, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                              std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                              std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // As root the permission bits would not apply: the game runs as an unprivileged user then,
    // once that user can run it from here (a clone in a private folder keeps its programs and
    // content from everyone else).
    std::string as;
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv > /dev/null") != 0) GTEST_SKIP() << "running as root without setpriv";
        as = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
        const auto content = std::filesystem::path(Platform::Application::ContentPath()) / "GameSettings.json";
        const auto probe = RunGame("--help", as);
        const bool readable = std::system((as + "test -r '" + content.string() + "'").c_str()) == 0;
        if (probe.exitCode != 0 || !readable)
            GTEST_SKIP() << "the user nobody cannot run the game from this folder ("
                         << (probe.exitCode != 0 ? probe.output : "its content is not readable: " + content.string())
                         << "); a clone in a folder others may enter runs this test";
    }
    auto run = RunGame("--frames 90 " + DataDir(), as);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("GameManager Init Completed."), std::string::npos) << run.output;
    const std::string failed = "[error] Saving failed; from now on the progress is kept in memory only, until a save succeeds "
                               "again: System.IO.IOException: Cannot create '" + _folder.string() + "/";
    EXPECT_EQ(CountOf(run.output, failed), 1u) << "its saves fail, as saves fail: the first one says so\n" << run.output;
    const auto line = run.output.find(failed);
    if (line != std::string::npos)
        EXPECT_NE(run.output.substr(line, run.output.find('\n', line) - line).find("': Permission denied."), std::string::npos);
    EXPECT_NE(run.output.find("[warning] The last save of "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[error] The data folder '" + _folder.string() +
                              "' cannot be written: Permission denied. The game goes on, but nothing it saves is kept."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("AggregateException"), std::string::npos) << run.output;
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(_folder));
}

TEST_F(GameExecutableTest, RejectsBadOptions) {
    struct Case {
        const char* args;
        const char* message;
    };
    for (const Case& c : {Case{"--frames", "missing value for --frames"}, Case{"--bogus", "unknown option '--bogus'"},
                          Case{"--sntp nohost", "--sntp wants HOST:PORT"}, Case{"--log-level loud", "unknown log level"},
                          Case{"--autoplay-levels -1", "--autoplay-levels wants a number of levels"}}) {
        SCOPED_TRACE(c.args);
        auto run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

namespace {

Platform::JsonValue ReadSave(const std::filesystem::path& file) {
    const auto bytes = Platform::FileSystem::ReadAllBytes(file.string());
    return Platform::Bson::Decode(bytes);
}

void WriteSave(const std::filesystem::path& file, const Platform::JsonValue& document) {
    Platform::FileSystem::WriteAllBytes(file.string(), Platform::Bson::Encode(document));
}

/// Every string `from` in the document becomes `to`; how many did.
int RenameScene(Platform::JsonValue& document, const std::string& from, const std::string& to) {
    if (document.is_string()) {
        if (document.get<std::string>() != from) return 0;
        document = to;
        return 1;
    }
    int renamed = 0;
    if (document.is_structured())
        for (auto& child : document) renamed += RenameScene(child, from, to);
    return renamed;
}

}  // namespace

TEST_F(GameExecutableTest, TwoRunsOnOneDataFolderFillEnergyOnce) {
    auto first = RunGameUntil({InitCompleted, "New game energy: 5"}, "--log-level debug " + DataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("(first launch)"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("New game energy: 5"), std::string::npos) << first.output;
    auto save = ReadSave(_folder / "gamesave.json");
    ASSERT_TRUE(save.contains("EnergySaveData")) << save.dump();
    EXPECT_EQ(save["EnergySaveData"]["EnergyCount"], 5);
    EXPECT_EQ(save["EnergySaveData"]["IsNewGameEnergyAdded"], true);
    EXPECT_EQ(save["EnergySaveData"]["ActiveEnergyIAPOffer"], "free");

    // The player spent four energy in the first run.
    save["EnergySaveData"]["EnergyCount"] = 1;
    WriteSave(_folder / "gamesave.json", save);
    auto second = RunGameUntil({InitCompleted, "Energy: 1 of 5"}, "--log-level debug " + DataDir());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("New game energy"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Energy: 1 of 5"), std::string::npos) << second.output;
    EXPECT_EQ(ReadSave(_folder / "gamesave.json")["EnergySaveData"]["EnergyCount"], 1) << "no second fill";
}

TEST_F(GameExecutableTest, DownloadsTheDueBundleInTheBackgroundAndFindsItOnTheDeviceNextTime) {
    // The game's own remote content, as the local server serves it to a new player.
    Server::LocalServer server({.contentDir = BuildGameContent()});
    server.Start();
    // The running event ev_a wants its house bundle from the first start; once it is on the
    // device, a run takes one "just in case" bundle instead.
    const auto event = "/cdn/android/bundles/Event_1.bundle";
    const auto music = "/cdn/android/bundles/Music.bundle";

    auto first = RunGameUntil({InitCompleted, "Event_1 is downloaded."}, "--server " + server.BaseUrl() + " " + DataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Need to download packs: Event_1"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Event_1 downloading..."), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Event_1 is downloaded."), std::string::npos) << first.output;
    EXPECT_EQ(1u, server.Journal().EntriesFor(event).size());
    bool cached = false;
    for (const auto& entry : std::filesystem::directory_iterator(_folder / "assets" / "bundles"))
        cached = cached || entry.path().filename().string().starts_with("Event_1.");
    EXPECT_TRUE(cached) << "kept in the data folder";

    auto second = RunGameUntil({InitCompleted, "Event_1 is downloaded True", "Music is downloaded."}, "--server " + server.BaseUrl() + " " + DataDir());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Event_1 is downloaded True"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("Event_1 downloading..."), std::string::npos) << second.output;
    EXPECT_EQ(1u, server.Journal().EntriesFor(event).size()) << "not fetched again";
    EXPECT_NE(second.output.find("Download just in case bundles"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Music downloading..."), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Music is downloaded."), std::string::npos) << second.output;
    EXPECT_EQ(1u, server.Journal().EntriesFor(music).size());
}

namespace {

/// The first renovation level teaches its pack box, its old furniture and zooming: the item hints
/// followed into the box, the recycle dialog of the first furniture step tapped through, the zoom
/// hint pinched; the next level's
/// sofa is held where the sale's hand shows, and the house's tutorials are built kinds.
void ExpectTheRenovationLessons(const std::string& output, bool houseRoad) {
    const auto from = output.find("Level start: Level_2 (play_button)");
    const auto until = output.find("Level completed: Level_2");
    ASSERT_LT(from, until) << output;
    const auto level = output.substr(from, until - from);
    for (const char* line : {"AutoPlayer: the tutorial's hand slides from newspaper_01: dragging it to the end of its hint",
                             "AutoPlayer: tapping the dialog (narrative_recycle_1)",
                             "AutoPlayer: the tutorial's zoom hint shows: pinching the room"})
        EXPECT_NE(level.find(line), std::string::npos) << "the pack-box, old-furniture or zoom lesson in Level_2: " << line << "\n" << level;
    if (houseRoad) {
        EXPECT_EQ(output.find(": not built yet; it completes at once."), std::string::npos) << output;
        EXPECT_NE(output.find("Tutorial hint: HouseOutfitTutorialAction on "), std::string::npos) << output;
        // Once the kitchen has progress, its skip-button lesson points at the free skip booster,
        // which the scripted player touches.
        const auto house = output.find("House: room Kitchen_A opened");
        ASSERT_NE(house, std::string::npos) << output;
        const auto skip = output.find(": touching FreeSkipButton", house);
        EXPECT_LT(skip, output.find("Level completed: house_2", house)) << "the skip-button lesson in house_2's kitchen\n" << output;
    } else {
        EXPECT_NE(output.find("AutoPlayer: holding pin_sofa_old_sofa_01 until it sells, where the tutorial's hand holds"), std::string::npos)
            << output;
    }
}

}  // namespace

TEST_F(GameExecutableTest, TheScriptedPlayerPlaysLevelsFromTheMapAndTheSaveKeepsTheRoad) {
    // A new player on a fresh data folder, the level scenes served as remote content.
    Server::LocalServer server({.contentDir = BuildGameContent()});
    server.Start();

    auto run = RunGame("--autoplay-levels 3 " + HangGuard + "--log-level debug --server " + server.BaseUrl() + " " +
                       DataDir());
    ASSERT_NO_FATAL_FAILURE(ExpectPlayed(run, 3));
    std::size_t at = 0;
    // The first mission's level is the tutorial: its hands followed to the phone, no result screen.
    // After the second house is bought the road follows its plot's timer: a skip the gems pay for
    // (its price falls with the time left, which a busy machine shortens) renovates the house as the
    // third level; otherwise the third mission's level is played.
    const bool houseRoad = run.output.find("AutoPlayer: the plot of the house house_2 is being rebuilt: touching its timer's skip") != std::string::npos;
    std::vector<const char*> road = {"Map shown", "AutoPlayer: level 1 of 3", "Level start: Level_Tutorial (play_button)",
                             "Tutorial step 030_1lvl_start", "Tutorial step 040_tap_unpacking",
                             "AutoPlayer: the tutorial's hand taps at", "touching ubox_1", "Tutorial step 050_first_object",
                             "AutoPlayer: the tutorial's hand slides from book_01: dragging it to the end of its hint",
                             "AutoPlayer: placed book_01 on ", "AutoPlayer: opening box ubox_2", "Tutorial step 060_open_drawer",
                             "touching drawer", "Tutorial step phone_call: the phone rings", "Tutorial step phone_call: the level completes",
                             "Level completed: Level_Tutorial, 1 level(s) completed", "Map shown",
                             "AutoPlayer: the level completed without a result screen; back on the map",
                             "Level start: Level_2 (play_button)", "Tutorial step 090_2lvl_start",
                             "AutoPlayer: breaking Stage/wardrobe_spot_old_wardrobe_01 at front_doors (step 1 of 3)",
                             "AutoPlayer: breaking Stage/wardrobe_spot_old_wardrobe_01 at back_panel (step 3 of 3)",
                             "AutoPlayer: tapping the taped box tbox_paper",
                             "AutoPlayer: tapping the taped box tbox_metal", "AutoPlayer: touching the pin of the wall walls",
                             "AutoPlayer: choosing a paint for the wall walls in the variant panel", "AutoPlayer: tapping the paint box of the wall walls",
                             "AutoPlayer: painting the wall walls", "AutoPlayer: touching the Next button of Level_2",
                             "AutoPlayer: touching the Complete button of Level_2", "Level completed: Level_2, 2 level(s) completed", "Tutorial step 150_result_screen",
                             // Its stars, like the third level's, follow the time taken.
                             " stars, CurrencyRewards, GiftRewards",
                             "AutoPlayer: touching ClaimButton of the result screen's CurrencyRewards stage", "result_reward",
                             // The first gift takes one level: its box is opened by its button and its key placed.
                             "AutoPlayer: touching OpenButton of the result screen's GiftRewards stage",
                             "Result screen: the gift is opened: Keys 1 placed (result_gift)", "Tutorial step 170_first_gift",
                             "AutoPlayer: touching NextButton of the result screen's GiftRewards stage", "Map shown",
                             "Level start: Level_3 (play_button)", "AutoPlayer: touching the pin of the wall walls",
                             "AutoPlayer: tapping the wallpaper box of the wall walls", "AutoPlayer: wallpapering the column of back_0_0 of the wall walls",
                             "AutoPlayer: wallpapering the column of back_1_0 of the wall walls", "AutoPlayer: touching the Next button of Level_3",
                             "AutoPlayer: touching the pin of the floor floor", "AutoPlayer: tapping the floor box of the floor floor",
                             "AutoPlayer: laying the floor floor", "AutoPlayer: touching the Next button of Level_3",
                             "Renovation task Floor completed", "Level completed: Level_3, 3 level(s) completed",
                             // Its stars follow the time the scripted player took, which a busy machine stretches.
                             " stars, CurrencyRewards, Reward, GiftRewards",
                             "AutoPlayer: touching ClaimButton of the result screen's CurrencyRewards stage",
                             "AutoPlayer: touching NextButton of the result screen's Reward stage",
                             "AutoPlayer: touching NextButton of the result screen's GiftRewards stage", "Map shown",
                             "AutoPlayer: 3 level(s) completed, played"};
    if (houseRoad) {
        road.erase(std::find(road.begin(), road.end(), std::string_view("Level start: Level_3 (play_button)")), road.end());
        road.insert(road.end(), {"Level start: house_2 (map_pin)", "Level completed: house_2", "AutoPlayer: back on the map from the house house_2",
                                 "AutoPlayer: 3 level(s) completed, played"});
    }
    for (const char* line : road) {
        const auto found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        at = found + 1;
    }
    // The first mission begins the event ev_a: its house bundle, downloaded in the background, holds
    // its view content, which loads; then its start screen is queued and runs on the map, where the
    // player starts it by its start button. Its house opens and proposes the pass screen, whose
    // pointed free reward is claimed through the preview; a room is played, and the house's map
    // button leads back to the map.
    {
        // The console drops the rich-text colours of the line.
        const auto begun = run.output.find("Event = ev_a\n");
        ASSERT_NE(begun, std::string::npos) << run.output;
        EXPECT_LT(run.output.find("state: 1", begun), begun + 60) << "ready to start, on the line after";
        const auto started = run.output.find("Event = ev_a\n", begun + 1);
        ASSERT_NE(started, std::string::npos) << run.output;
        EXPECT_LT(run.output.find("state: 2", started), started + 60) << "in progress, on the line after";
        EXPECT_NE(run.output.find("Event_1 is downloaded."), std::string::npos) << "due from the first start" << run.output;
        std::size_t from = run.output.find("Level completed: Level_Tutorial");
        for (const char* line : {"In-game action queued: GameEventStartAction", "[Native] trackEvent event_start",
                                 "AutoPlayer: the event ev_a's start screen is open: touching its start button",
                                 "Level start: event_house_ev_a (", "[Native] trackEvent event_pass_open",
                                 "AutoPlayer: the event ev_a's pass screen points at a reward: touching its claim button",
                                 "AutoPlayer: the event reward's preview is open: touching its claim button",
                                 "AutoPlayer: in the event's house event_house_ev_a: playing a room",
                                 "AutoPlayer: a room of the event's house is finished: its points flew to the HUD's event button",
                                 "AutoPlayer: in the event's house event_house_ev_a: touching its map button",
                                 "AutoPlayer: back on the map from the event's house",
                                 // On the map the inbox holds the event's message, which opens its pass screen;
                                 // then the store's free bucks and tickets are taken, and the keys, below the
                                 // screen's edge, are dragged into view: their free take, their rewarded price
                                 // paid by the ticket (the keys section shows no videos), then keys for gems.
                                 "AutoPlayer: touching the map's inbox button", "AutoPlayer: the inbox is open: touching the event ev_a's message",
                                 "AutoPlayer: the event ev_a's pass screen is open: touching its close button",
                                 "AutoPlayer: touching the map's store button", "AutoPlayer: the store is open: touching the free bucks",
                                 "Store: bucks_pack_1 bought (free_store)", "AutoPlayer: the store is open: touching the free tickets",
                                 "Store: tickets_pack_1 bought (free_store)", "AutoPlayer: the store's keys are out of sight: dragging the store up",
                                 "AutoPlayer: the store is open: touching the free keys", "Store: keys_pack_1 bought (free_store)",
                                 "AutoPlayer: the store is open: touching the keys for a ticket", "Store: keys_pack_1 bought (keys_store_rewarded)",
                                 "AutoPlayer: the store is open: touching the keys for 20 gems", "Store: keys_pack_1 bought (keys_store)",
                                 "AutoPlayer: the store is done: touching its back button", "AutoPlayer: the store closed; back on the map",
                                 "Level start: Level_2 (play_button)"}) {
            const auto found = run.output.find(line, from);
            ASSERT_NE(found, std::string::npos) << "missing or out of order after the first mission: " << line << "\n" << run.output;
            from = found + 1;
        }
        // The first free reward is claimed once, in the house.
        const auto claimed = run.output.find("AutoPlayer: the event reward's preview is open: touching its claim button");
        EXPECT_LT(claimed, run.output.find("AutoPlayer: in the event's house event_house_ev_a: playing a room")) << run.output;
        // The test's server signs no one in; the player and the events log no error of their own.
        for (const char* error : {"[error] AutoPlayer", "[error] Game events", "[error] GameEventRewardPreviewScreen", "[error] Inbox"})
            EXPECT_EQ(run.output.find(error), std::string::npos) << error << "\n" << run.output;
        EXPECT_EQ(run.output.find("Event UI Content download failed: "), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("names no view content"), std::string::npos) << run.output;
    }
    // After the second mission the story's recycling hands are followed: the HUD's recycling button,
    // each slot and its load, the gem skip the lesson pays for, both tools (the second slot's
    // first); the order's reward is claimed.
    {
        std::size_t from = run.output.find("Level completed: Level_2");
        for (const char* line : {"AutoPlayer: the tutorial's hand points at RecyclingButtonRoot: touching it",
                                 "AutoPlayer: the tutorial's hand points at Slot0: touching it", "AutoPlayer: the tutorial's hand points at LoadButton: touching it",
                                 "AutoPlayer: the tutorial's hand points at Slot1: touching it", "AutoPlayer: the tutorial's hand points at LoadButton: touching it",
                                 "recycling_tutorial", "AutoPlayer: the tutorial's hand points at SkipButton: touching it", "recycling_skip_processing",
                                 "AutoPlayer: the tutorial's hand points at Slot1: touching it", "AutoPlayer: the tutorial's hand points at Slot0: touching it",
                                 "[Native] trackEvent recycling_task_reward_claimed", "Narrative action recycling_first_order completed"}) {
            const auto found = run.output.find(line, from);
            ASSERT_NE(found, std::string::npos) << "missing or out of order after the second level: " << line << "\n" << run.output;
            from = found + 1;
        }
    }
    // Between the second and third missions the story unlocks the second house, its purchase
    // tutorial points at its pin, and the popup the pin's touch opens buys it by its button.
    {
        std::size_t from = run.output.find("Level completed: Level_2");
        const std::size_t until = run.output.find(houseRoad ? "Level start: house_2" : "Level start: Level_3");
        for (const char* line : {"Narrative action second_house: step 2, step PurchaseHouse (house_2) starts", "Map tutorial: house purchase of house_2 shown",
                                 "where the map's tutorial points", "Map: PurchaseHousePopup for house_2 (tutorial purchase)",
                                 "AutoPlayer: the purchase popup of house_2 is open: touching its purchase button", "PurchaseHousePopup: house_2 bought",
                                 "Narrative action second_house completed"}) {
            const auto found = run.output.find(line, from);
            EXPECT_LT(found, until) << "missing or out of order before the third level: " << line << "\n" << run.output;
            if (found == std::string::npos) break;
            from = found + 1;
        }
    }
    ExpectTheRenovationLessons(run.output, houseRoad);
    // Once the office is open to the player (two missions done) its map pin opens it; its tutorial's
    // hands are followed, one of its characters walks, and its map button leads back to the map.
    {
        std::size_t from = run.output.find("Level completed: Level_2");
        for (const char* line : {" is open to the player: touching its pin on the map", "AutoPlayer: in the office",
                                 " walks the navigation mesh (", "AutoPlayer: leaving the office by its map button",
                                 "AutoPlayer: back on the map from the office", "Map shown"}) {
            const auto found = run.output.find(line, from);
            ASSERT_NE(found, std::string::npos) << "missing or out of order after the second level: " << line << "\n" << run.output;
            from = found + 1;
        }
        EXPECT_EQ(run.output.find("AutoPlayer: the office closed before"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(", no walk seen"), std::string::npos) << run.output;
    }
    if (houseRoad) {
        // In its second room the house is left by the room's home button and the house's map
        // button; its pin on the map shows the progress made, and the house is entered again.
        std::size_t from = run.output.find("Level start: house_2 (map_pin)");
        for (const char* line : {"of the house house_2: touching its home button", "AutoPlayer: back in the house house_2 at ",
                                 ": touching its map button", "AutoPlayer: back on the map from the house house_2",
                                 "AutoPlayer: the map shows the house house_2 at ", "Level start: house_2 (map_pin)",
                                 "Level completed: house_2"}) {
            const auto found = run.output.find(line, from);
            ASSERT_NE(found, std::string::npos) << "missing or out of order in the house: " << line << "\n" << run.output;
            from = found + 1;
        }
        EXPECT_EQ(run.output.find("AutoPlayer: the map shows the house house_2 at 0%"), std::string::npos) << "a room was finished";
    }
    // The profile opened by the map's profile button and closed by its own.
    for (const char* line : {"AutoPlayer: touching the map's profile button", "AutoPlayer: the profile screen shows",
                             "AutoPlayer: the profile screen closed"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    if (houseRoad) {
        // The house's rooms are no mission levels: two of each are counted.
        const auto save = ReadSave(_folder / "gamesave.json");
        EXPECT_EQ(save["CompletedLevelsCount"], 2);
        EXPECT_EQ(save["MissionsData"]["CompletedMissionsCount"], 2);
        return;
    }
    // With the levels played the contest tutorial the map queues holds it, waiting for the
    // contests' tutorial events, and the play ends there.
    const auto tutorial = run.output.find("In-game action queued: LiveOpsTutorialAction", run.output.find("Level completed: Level_3"));
    ASSERT_NE(tutorial, std::string::npos) << run.output;
    EXPECT_LT(tutorial, run.output.find("AutoPlayer: 3 level(s) completed, played"));
    EXPECT_EQ(run.output.find("the contests do not report their tutorial"), std::string::npos) << run.output;
    // The third mission proposes the promotional bundle, whose popup the player closes; its button
    // then stays on the map's HUD.
    {
        const auto closed = run.output.find("AutoPlayer: a bundle offer's popup is open: touching its close button", run.output.find("Level completed: Level_3"));
        ASSERT_NE(closed, std::string::npos) << run.output;
        const auto stays = run.output.find("'s button stays on the HUD", closed);
        EXPECT_NE(stays, std::string::npos) << run.output;
        EXPECT_LT(stays, run.output.find("AutoPlayer: 3 level(s) completed, played")) << run.output;
        EXPECT_EQ(run.output.find("'s button is not on the HUD after its popup closed"), std::string::npos) << run.output;
    }

    const auto save = ReadSave(_folder / "gamesave.json");
    EXPECT_EQ(save["CompletedLevelsCount"], 3);
    EXPECT_EQ(save["LevelNumber"], 4);
    EXPECT_EQ(save["LevelName"], "");
    EXPECT_EQ(save["MissionsData"]["CompletedMissionsCount"], 3);
    // Each finished level left its photo, a PNG of the room as the camera drew it.
    const auto photo = _folder / "levels" / "last_level_after_redecor.png";
    EXPECT_NE(run.output.find("SaveLevelScreenshot: " + photo.string()), std::string::npos) << run.output;
    const auto bytes = Platform::FileSystem::ReadAllBytes(photo.string());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    // Each level with a result screen (not the tutorial's) counted towards a gift and paid its bucks
    // by the claim button: the first gift (of one level) was opened, the next (of four) has one.
    EXPECT_EQ(save["GiftRewardNumber"], 1);
    EXPECT_EQ(save["GiftRewardProgression"], 1);
    EXPECT_EQ(run.output.find("double_result_reward"), std::string::npos) << "the plain amount was claimed";

    auto restart = RunGame("--frames 30 " + DataDir());
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    const auto again = ReadSave(_folder / "gamesave.json");
    EXPECT_EQ(again["GiftRewardProgression"], 1);
    EXPECT_EQ(again["_currencies"], save["_currencies"]) << "the bucks, stars and keys the screens paid are kept";
}

TEST_F(GameExecutableTest, TheScriptedPlayerPlaysTheLevelTheGameOpensStraightInto) {
    Server::LocalServer server({.contentDir = BuildGameContent()});
    server.Start();
    auto first = RunGame("--frames 30 " + DataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // A data folder left in the middle of the first mission's level, the tutorial: played to its phone.
    auto save = ReadSave(_folder / "gamesave.json");
    save["LevelName"] = "Level_Tutorial";
    WriteSave(_folder / "gamesave.json", save);

    auto run = RunGame("--autoplay-levels 1 " + HangGuard + "--server " + server.BaseUrl() + " " + DataDir());
    ASSERT_NO_FATAL_FAILURE(ExpectPlayed(run, 1));
    // A plain run is the shipped release build: no developer console to try.
    EXPECT_EQ(run.output.find("build configuration is Development"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("AutoPlayer: every level played; the developer console"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Adding level "), std::string::npos) << run.output;
    std::size_t at = 0;
    for (const char* line : {"Level start: Level_Tutorial (game_start)", "AutoPlayer: level 1 of 1, the level in progress",
                             "Tutorial step phone_call: the level completes", "Level completed: Level_Tutorial, 1 level(s) completed",
                             "AutoPlayer: the level completed without a result screen; back on the map",
                             "AutoPlayer: 1 level(s) completed, played"}) {
        const auto found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        at = found + 1;
    }
}

TEST_F(GameExecutableTest, TheScriptedPlayerTakesTheFirstBuyersOfferOfAHouseOnSaleThroughItsPinAndAcceptsIt) {
    Server::LocalServer server({.contentDir = BuildGameContent()});
    server.Start();
    auto first = RunGame("--frames 30 " + DataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // A data folder whose house was renovated and put up for sale, its first buyer due while the
    // game was closed.
    auto save = ReadSave(_folder / "gamesave.json");
    auto& map = save["MapData"];
    map["Objects"]["house_2"] = Platform::JsonText::Parse(
        R"({"StateType": 4, "SpentResources": {}, "ReconstructionStartTime": "2020-01-01T00:00:00.0000000Z"})");
    map["Buildings"]["house_2"] = Platform::JsonText::Parse(R"({"StateType": 2})");
    save["HouseOffersData"] = Platform::JsonText::Parse(R"({"HouseOffers": [{"HouseId": "house_2", "State": 1, "IsNew": false,
        "OfferOwner": 0, "OfferAmountOffset": 0, "OfferTime": "2020-01-01T00:00:00.0000000Z", "SummaryOfferNumber": 0,
        "PredefinedOfferNumber": 0, "RandomOfferNumber": 0}]})");
    WriteSave(_folder / "gamesave.json", save);

    auto run = RunGame("--autoplay-levels 1 " + HangGuard + "--server " + server.BaseUrl() + " " + DataDir());
    ASSERT_NO_FATAL_FAILURE(ExpectPlayed(run, 1));
    std::size_t at = 0;
    for (const char* line : {"AutoPlayer: a buyer's offer for house_2 has come: touching the house's pin",
                             "AutoPlayer: the buyer's offer for house_2 is +", "House sale: house_2 sold for ",
                             "AutoPlayer: house_2 is sold; back on the map with ", "AutoPlayer: 1 level(s) completed, played"}) {
        const auto found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        at = found + 1;
    }
    const auto sold = ReadSave(_folder / "gamesave.json");
    EXPECT_EQ(sold["HouseOffersData"]["HouseOffers"][0]["State"], 3) << "sold";
}

TEST_F(GameExecutableTest, TheScriptedPlayerSortsTheSortingLevelsLineByDragsThroughCompleteToTheResult) {
    // The first mission of a new data folder is given the sorting level's scene, and the folder
    // left in it, so the game opens straight into it.
    Server::LocalServer server({.contentDir = BuildGameContent()});
    server.Start();
    auto first = RunGame("--frames 30 " + DataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto save = ReadSave(_folder / "gamesave.json");
    ASSERT_GT(RenameScene(save["MissionsData"], "Level_Tutorial", "Level_Sorting"), 0) << save["MissionsData"].dump();
    save["LevelName"] = "Level_Sorting";
    WriteSave(_folder / "gamesave.json", save);

    auto run = RunGame("--autoplay-levels 1 " + HangGuard + "--server " + server.BaseUrl() + " " + DataDir());
    ASSERT_NO_FATAL_FAILURE(ExpectPlayed(run, 1));
    std::size_t at = 0;
    for (const char* line : {"Level start: Level_Sorting (game_start)", "AutoPlayer: placed ", "AutoPlayer: touching the Complete button of Level_Sorting",
                             "Level completed: Level_Sorting", "Result screen: 3 stars", "AutoPlayer: 1 level(s) completed, played"}) {
        const auto found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        at = found + 1;
    }
    EXPECT_EQ(run.output.find("names no known item"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("found no valid place"), std::string::npos) << run.output;
}

TEST_F(GameExecutableTest, TheScriptedPlayerPlaysTheSortingTutorialChainByItsHints) {
    // No mission plays the sorting tutorial level yet: the first mission of a new data folder is
    // given its scene, and the folder left in it, so the game opens straight into it.
    Server::LocalServer server({.contentDir = BuildGameContent()});
    server.Start();
    auto first = RunGame("--frames 30 " + DataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto save = ReadSave(_folder / "gamesave.json");
    ASSERT_GT(RenameScene(save["MissionsData"], "Level_Tutorial", "Level_SortingTutorial"), 0) << save["MissionsData"].dump();
    save["LevelName"] = "Level_SortingTutorial";
    WriteSave(_folder / "gamesave.json", save);

    auto run = RunGame("--autoplay-levels 1 " + HangGuard + "--server " + server.BaseUrl() + " " + DataDir());
    ASSERT_NO_FATAL_FAILURE(ExpectPlayed(run, 1));
    std::size_t at = 0;
    // The screen's pictures, its tap, then the drawer's hand and the key's slide, in the chain's order.
    for (const char* line : {"Level start: Level_SortingTutorial (game_start)", "AutoPlayer: the sorting tutorial screen invites a tap: touching it",
                             "AutoPlayer: the tutorial's hand taps at", "touching drawer",
                             "AutoPlayer: the tutorial's hand slides from key_01: dragging it to the end of its hint",
                             "Level completed: Level_SortingTutorial", "AutoPlayer: 1 level(s) completed, played"}) {
        const auto found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        at = found + 1;
    }
    EXPECT_EQ(run.output.find("names no object of the level"), std::string::npos) << run.output;
}

namespace {

TEST_F(GameExecutableTest, AMapSavedBeforeLoadsWithItsStatesAndTimersAndTheShippedMapStartsOnce) {
    auto first = RunGame("--frames 30 " + DataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto save = ReadSave(_folder / "gamesave.json");
    auto& map = save["MapData"];
    EXPECT_EQ(map["CompletedObjects"], Platform::JsonText::Parse(R"(["house_1"])")) << map.dump();
    EXPECT_EQ(map["Objects"]["cell_1"]["StateType"], 2) << "unlocked, waiting for its price";
    EXPECT_EQ(map["Buildings"]["house_1"]["StateType"], 1) << "the office renovating";

    // A map of an older game: a timer running, one long over, a queued change, an element this
    // game does not know.
    map = Platform::JsonText::Parse(R"({
        "DeferredStateChangedObjects": [{"Id": "cell_2", "StateType": 3}],
        "Objects": {"cell_1": {"StateType": 3, "SpentResources": {"Bucks": 300}, "ReconstructionStartTime": "2031-05-01T10:00:00.0000000Z"},
                    "cell_2": {"StateType": 3, "SpentResources": {}, "ReconstructionStartTime": "2020-01-01T00:00:00.0000000Z"}},
        "DeferredStateChangedBuildings": [], "Buildings": {"house_1": {"StateType": 2}},
        "CompletedObjects": ["house_1"], "CompletedBuildings": [], "LegacyNotes": {"kept": true}})");
    const auto older = map;
    WriteSave(_folder / "gamesave.json", save);
    auto second = RunGame("--frames 30 " + DataDir());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("The city map cannot be set up"), std::string::npos) << second.output;
    Game::RenovationMapData reloaded;
    Platform::RecordSerializer::Populate(ReadSave(_folder / "gamesave.json")["MapData"], reloaded);
    using Game::MapObjectStateType;
    struct Case {
        const char* id;
        Platform::DateTime start;
    };
    for (const auto& c : {Case{"cell_1", Platform::DateTime(2031, 5, 1, 10, 0, 0, Platform::DateTimeKind::Utc)},
                          Case{"cell_2", Platform::DateTime(2020, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc)}}) {
        SCOPED_TRACE(c.id);
        const auto* object = reloaded.Objects.TryGetValue(c.id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->StateType, MapObjectStateType::Reconstructing);
        EXPECT_EQ(object->ReconstructionStartTime.Ticks(), c.start.Ticks());
    }
    EXPECT_EQ(reloaded.Objects.at("cell_1").SpentResources.at(Game::Currency::Bucks), 300);
    ASSERT_EQ(reloaded.DeferredStateChangedObjects.size(), 1u);
    EXPECT_EQ(reloaded.DeferredStateChangedObjects[0].Id, "cell_2");
    EXPECT_EQ(reloaded.Buildings.at("house_1").StateType, Game::MapBuildingStateType::Renovated);
    EXPECT_EQ(reloaded.CompletedObjects, (Game::OrderedSet<std::string>{"house_1"}));
    EXPECT_EQ(reloaded.UnknownMembers().value("LegacyNotes", Platform::JsonValue()), older["LegacyNotes"]);
}

}  // namespace

namespace {

/// The PNG files of a folder by name, each decoded.
std::map<std::string, std::shared_ptr<Platform::Texture2D>> Pictures(const std::filesystem::path& folder) {
    std::map<std::string, std::shared_ptr<Platform::Texture2D>> pictures;
    if (!std::filesystem::is_directory(folder)) return pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        auto picture = std::make_shared<Platform::Texture2D>(1, 1);
        if (!picture->LoadImage(Platform::FileSystem::ReadAllBytes(entry.path().string()))) picture.reset();
        pictures[entry.path().filename().string()] = picture;
    }
    return pictures;
}

/// The names of `pictures` with the frame number taken off ("level-start-Level_1").
std::set<std::string> Moments(const std::map<std::string, std::shared_ptr<Platform::Texture2D>>& pictures) {
    static const std::regex name(R"(([0-9]{6})-(.+)\.png)");
    std::set<std::string> moments;
    for (const auto& [file, picture] : pictures) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(file, match, name)) << file;
        EXPECT_NE(picture, nullptr) << file << " does not decode";
        if (match.size() == 3) moments.insert(match[2].str());
    }
    return moments;
}

}  // namespace

// A development build's run: the road as a release build plays it, then the developer console
// tried by touches and keys on the map before the game quits.
TEST_F(GameExecutableTest, ScreenshotsShowEachLevelStartAndResultTheMapAndTheDevelopmentConsolesPages) {
    Server::LocalServer server({.contentDir = BuildGameContent()});
    server.Start();
    const auto shots = _root / "shots";
    // The tutorial level closes without a result screen; the second level shows it.
    auto run = RunGame("--development --autoplay-levels 2 " + HangGuard + "--screenshots '" + shots.string() + "' --server " +
                       server.BaseUrl() + " " + DataDir());
    ASSERT_NO_FATAL_FAILURE(ExpectPlayed(run, 2));
    EXPECT_EQ(run.output.find("[error] AutoPlayer"), std::string::npos) << run.output;
    // The console's road, step by step, before the player's end line.
    std::size_t at = run.output.find("The settings hub's build configuration is Development (--development).");
    ASSERT_NE(at, std::string::npos) << run.output;
    for (const char* line : {"AutoPlayer: every level played; the developer console's overlay button shows at (",
                             "AutoPlayer: the console is open on \"General\", the time scale 0",
                             "AutoPlayer: the console's page 2 of 4 \"General\": windows \"General\", \"Resources\", \"Gameplay\"",
                             "AutoPlayer: swiping the console's dashboard to the next page",
                             "AutoPlayer: the console's page 3 of 4 \"Misc\": windows \"Saves\"",
                             "AutoPlayer: the console's page 4 of 4 (untitled): windows \"System Info\"",
                             "AutoPlayer: the console's last page is in view",
                             "AutoPlayer: swiping the console's dashboard to the previous page",
                             "AutoPlayer: the console's page 1 of 4 (the log, untitled)",
                             "AutoPlayer: on the console's log page its errors toggle reads \"",
                             "AutoPlayer: back on the console's page \"General\"",
                             "AutoPlayer: \"Add\" beside Gems shows at (",
                             " (100 added): pressing the back key",
                             "AutoPlayer: the console is closed, the time scale 1",
                             "AutoPlayer: pressing Ctrl+D",
                             "AutoPlayer: Ctrl+D opened the console on ",
                             "AutoPlayer: the console is closed, the time scale 1",
                             "AutoPlayer: the developer console tried: Ctrl+D closed it",
                             "AutoPlayer: 2 level(s) completed, played"}) {
        const auto found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        at = found + 1;
    }
    // The log page counts every error line of the run before it (this test's server leaves the
    // sign-in failing; the local road's run reads "0").
    const std::string toggle = "AutoPlayer: on the console's log page its errors toggle reads \"";
    const auto read = run.output.find(toggle);
    ASSERT_NE(read, std::string::npos);
    EXPECT_EQ(run.output.substr(read + toggle.size(), run.output.find('"', read + toggle.size()) - read - toggle.size()),
              std::to_string(CountOf(run.output.substr(0, read), "[error]")))
        << run.output;
    // The gameplay window lists the missions' levels as the console opens.
    EXPECT_NE(run.output.find("Adding level Level_Tutorial\n"), std::string::npos) << run.output;
    // Gems rose by the window's 100.
    static const std::regex gems(R"(AutoPlayer: Gems ([0-9]+) -> ([0-9]+) \(100 added\))");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.output, match, gems)) << run.output;
    EXPECT_EQ(std::stoi(match[2].str()), std::stoi(match[1].str()) + 100);
    // Through the console's placement.
    EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(\nGems +100 +dev_console\n)"))) << run.output;
    const auto pictures = Pictures(shots);
    const auto moments = Moments(pictures);
    for (const char* moment : {"map", "level-start-Level_Tutorial", "level-complete-Level_Tutorial", "level-start-Level_2",
                               "level-complete-Level_2", "screen-ResultScreen", "console-0", "console-1", "console-2", "console-3"})
        EXPECT_EQ(moments.count(moment), 1u) << moment << " in " << ::testing::PrintToString(moments);
    // The tutorials' hints as they show: the tutorial level's hands, the first renovation level's
    // pack box and its recycle dialog.
    for (const char* moment : {"tutorial-Level_Tutorial", "tutorial-Level_2", "screen-NarrativeDialogsScreen"})
        EXPECT_GE(moments.count(moment), 1u) << moment << " in " << ::testing::PrintToString(moments);
    EXPECT_NE(run.output.find("Screenshots: " + std::to_string(pictures.size()) + " written to " + shots.string()), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find(" shows the key '"), std::string::npos) << "a screen shows a key for lack of its text:\n" << run.output;
    for (const auto& [file, picture] : pictures) {
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1080) << file;
        EXPECT_EQ(picture->Height(), 1920) << file;
        // The level's start is its room, not the background alone, and a console page shows its
        // windows: the middle of the picture, below the HUD and above the bottom buttons, holds
        // several colours.
        if (file.find("-level-start-Level_") == std::string::npos && file.find("-console-") == std::string::npos) continue;
        std::set<std::uint32_t> colours;
        for (int y = 600; y <= 1400; y += 40)
            for (int x = 100; x <= 980; x += 40) {
                const auto c = picture->GetPixel(x, y);
                colours.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
            }
        EXPECT_GE(colours.size(), 3u) << file << " shows only the background";
    }
}

TEST_F(GameExecutableTest, AScreenshotFolderThatCannotBeWrittenIsOneErrorAndTheGameGoesOn) {
    // A file where the folder's parent should be.
    std::filesystem::create_directories(_root);
    std::ofstream(_root / "taken") << "a file";
    auto run = RunGameUntil({InitCompleted, "Screenshots: cannot write to"}, "--screenshots '" + (_root / "taken" / "shots").string() + "' " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string error = "Screenshots: cannot write to '" + (_root / "taken" / "shots").string() + "'";
    const auto first = run.output.find(error);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(error, first + 1), std::string::npos) << "once only\n" << run.output;
    EXPECT_NE(run.output.find("GameManager Init Completed."), std::string::npos) << run.output;
}

TEST_F(GameExecutableTest, AWindowWithoutADisplayIsAnErrorNamingItAndNothingIsWritten) {
    auto run = RunGame("--window " + DataDir(), "env -u DISPLAY -u WAYLAND_DISPLAY ");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("game: --window: no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY is set"), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(_folder)) << "the data folder is not even made";
}

namespace {

/// An X server of its own for the test, on a display number it picks; none when Xvfb fails.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the display's number once it takes connections, or closes the pipe failing.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        close(fds[0]);
        if (!number.empty()) _name = ":" + number;
    }
    ~VirtualDisplay() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    const std::string& Name() const { return _name; }

private:
    pid_t _pid = -1;
    std::string _name;
};

/// A top-level window of that title on the display, or 0.
Window FindWindow(Display* display, Window under, const std::string& title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
        if (!found) found = FindWindow(display, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

/// Closes the game's window as a window manager does when a person clicks its close button, and
/// clicks again every second until the game has ended (or a hang guard of minutes): while it starts,
/// the window library may drop the first window for a new one, and a close sent to the dropped one
/// is lost. False when the window never showed.
bool CloseGameWindow(const std::string& displayName, const std::atomic<bool>& gameEnded) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return false;
    // A window can go between listing it and reading its name (the game makes and drops windows as
    // it starts): such a request fails with BadWindow, which Xlib's default handler turns into an
    // exit of the whole test program. The search simply goes on.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(15);
    bool shown = false;
    while (!gameEnded && std::chrono::steady_clock::now() < guard) {
        if (const Window window = FindWindow(display, DefaultRootWindow(display), "House Mover")) {
            shown = true;
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(deleteWindow);
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            std::this_thread::sleep_for(std::chrono::seconds(1));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    XCloseDisplay(display);
    return shown;
}

}  // namespace

// As a new user would try it: the game in a window, the scripted player playing a level in it,
// then the window closed by hand.
TEST_F(GameExecutableTest, TheGameShowsInAWindowThatMatchesTheHeadlessFrameAndQuitsWhenClosed) {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    // No leak check in the windowed game: at exit, with the window system's threads about, the
    // checker's own pass crashes now and then ("Tracer caught signal 11"), failing a sound run.
    // The headless runs check the same game for leaks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanOptions = std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    const std::string onDisplay = "env DISPLAY=" + display.Name() + " ASAN_OPTIONS='" + asanOptions + "' ";
    Server::LocalServer server({.contentDir = BuildGameContent()});
    server.Start();
    const auto shots = _root / "shots";
    auto played = RunGame("--window --autoplay-levels 1 " + HangGuard + "--screenshots '" + shots.string() +
                              "' --server " + server.BaseUrl() + " " + DataDir(),
                          onDisplay);
    ASSERT_NO_FATAL_FAILURE(ExpectPlayed(played, 1));
    EXPECT_NE(played.output.find("Screenshots: the window shows the frame of " + shots.string()), std::string::npos) << played.output;
    EXPECT_EQ(played.output.find("Screenshots: the window differs"), std::string::npos) << played.output;

    bool closed = false;
    std::atomic<bool> ended = false;
    std::thread closer([&] { closed = CloseGameWindow(display.Name(), ended); });
    auto run = RunGame("--window " + HangGuard + DataDir(), onDisplay);
    ended = true;
    closer.join();
    EXPECT_TRUE(closed) << "the window never showed";
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Window closed: quitting"), std::string::npos) << run.output;
}
