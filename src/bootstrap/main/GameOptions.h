#pragma once
// Command line of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

struct GameOptions {
    std::string DataDir;        // persistent data folder
    std::int64_t Frames = 0;    // <= 0: no limit
    double Seconds = 0;         // <= 0: no limit
    std::string LogLevel = "info";
    std::string ServerUrl;      // the publisher's server (SDK configuration, server time, version check); empty: the defaults
    std::string SntpHost;       // SNTP server for every time provider; empty: the defaults
    std::uint16_t SntpPort = 123;
    std::int32_t AutoplayLevels = 0;  // > 0: the scripted player plays that many levels, then the game quits
    std::string ScreenshotsDir;       // non-empty: a picture of the screen at each level start, completion and screen shown
    bool Window = false;              // show the game in a desktop window and play it with the mouse
    bool Fast = false;  // frames back to back: the frame clock moves by the frame's step, not with real time
    bool Development = false;  // the settings hub's build configuration made Development (the developer console on)
    bool Help = false;
};

/// Parses the arguments; on an error returns nothing and sets `error`.
std::optional<GameOptions> ParseGameOptions(const std::vector<std::string>& args, std::string& error);
/// The product's data folder: $XDG_DATA_HOME/house-mover, else ~/.local/share/house-mover.
std::string DefaultDataDir();
const char* GameUsage();

}  // namespace Game
