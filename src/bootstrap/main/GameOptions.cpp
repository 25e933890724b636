/*
 * Turns the command line into a GameOptions value and supplies the usage text and the default data
 * folder. Parsing walks the arguments once from left to right, starting from the defaults, so a
 * repeated option keeps its last value. The first bad argument ends it with an empty result and a
 * one-line message in the caller's string; on success that string is not touched.
 */
#include "bootstrap/main/GameOptions.h"

#include <cstdlib>
#include <stdexcept>

namespace Game {

const char* GameUsage() {
    return "usage: game [--data-dir DIR] [--frames N] [--seconds S] [--log-level error|warning|info|debug|none]\n"
           "            [--server URL] [--sntp HOST:PORT] [--autoplay-levels N] [--screenshots DIR] [--window] "
           "[--fast]\n"
           "            [--development]\n"
           "Runs the game headless (--window: in a desktop window). Without --frames/--seconds it runs until\n"
           "SIGINT or SIGTERM (or, with --window, until the window is closed).\n"
           "--autoplay-levels N: a scripted player plays N levels from the map, then the game quits.\n"
           "--screenshots DIR: a PNG of the screen at each level start, level completion and screen shown.\n"
           "--fast: frames run back to back; the game's clock moves by the frame's step, not with real time\n"
           "        (--seconds stays real time).\n"
           "--development: a development build (the developer console); the shipped settings stay Release.\n";
}

// An environment variable that is set but empty counts as unset. With neither variable usable the
// folder is relative to the working directory. For example, XDG_DATA_HOME=/tmp/x gives
// /tmp/x/house-mover, whatever HOME holds.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/house-mover";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/house-mover";
    return ".house-mover";
}

std::optional<GameOptions> ParseGameOptions(const std::vector<std::string>& args, std::string& error) {
    GameOptions options;
    options.DataDir = DefaultDataDir();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& arg = args[i];
        // Fetches the argument after the current flag and advances i, so the loop's own increment
        // then steps past the value. The reference arg stays bound to the flag, which is why
        // messages built later still name the option and not its value.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = "missing value for " + arg;
                return std::nullopt;
            }
            return args[++i];
        };
        // The std::sto* conversions throw on text that is no number and on values out of range;
        // the catch below turns both into an error message, so neither leaves the function.
        try {
            if (arg == "--help" || arg == "-h") {
                // Parsing goes on after the help flag, so a bad argument later in the line still
                // makes the whole parse fail.
                options.Help = true;
            } else if (arg == "--data-dir") {
                auto v = value();
                if (!v) return std::nullopt;
                options.DataDir = *v;
            } else if (arg == "--frames") {
                auto v = value();
                if (!v) return std::nullopt;
                options.Frames = std::stoll(*v);
            } else if (arg == "--seconds") {
                auto v = value();
                if (!v) return std::nullopt;
                options.Seconds = std::stod(*v);
            } else if (arg == "--autoplay-levels") {
                auto v = value();
                if (!v) return std::nullopt;
                const int levels = std::stoi(*v);
                // Zero is accepted and equals the default, which means no scripted player.
                if (levels < 0) {
                    error = "--autoplay-levels wants a number of levels";
                    return std::nullopt;
                }
                options.AutoplayLevels = levels;
            } else if (arg == "--log-level") {
                auto v = value();
                if (!v) return std::nullopt;
                if (*v != "error" && *v != "warning" && *v != "info" && *v != "debug" && *v != "none") {
                    error = "unknown log level '" + *v + "'";
                    return std::nullopt;
                }
                options.LogLevel = *v;
            } else if (arg == "--window") {
                options.Window = true;
            } else if (arg == "--fast") {
                options.Fast = true;
            } else if (arg == "--development") {
                options.Development = true;
            } else if (arg == "--screenshots") {
                auto v = value();
                if (!v) return std::nullopt;
                // An empty folder name is the same as the option not being given, so it is refused
                // instead of silently recording nothing.
                if (v->empty()) {
                    error = "--screenshots wants a folder";
                    return std::nullopt;
                }
                options.ScreenshotsDir = *v;
            } else if (arg == "--server") {
                auto v = value();
                if (!v) return std::nullopt;
                options.ServerUrl = *v;
            } else if (arg == "--sntp") {
                auto v = value();
                if (!v) return std::nullopt;
                // Splitting at the last colon lets the host contain colons itself: "[::1]:123"
                // gives host "[::1]" and port 123. A colon at position 0 would mean an empty host.
                // With nothing after the colon, std::stoi throws and the catch reports a bad
                // number.
                auto colon = v->rfind(':');
                if (colon == std::string::npos || colon == 0) {
                    error = "--sntp wants HOST:PORT";
                    return std::nullopt;
                }
                int port = std::stoi(v->substr(colon + 1));
                // Checked while still an int, because the cast to 16 bits below would wrap: 65536
                // would become 0.
                if (port <= 0 || port > 65535) {
                    error = "bad port in --sntp";
                    return std::nullopt;
                }
                options.SntpHost = v->substr(0, colon);
                options.SntpPort = static_cast<std::uint16_t>(port);
            } else {
                error = "unknown option '" + arg + "'";
                return std::nullopt;
            }
        } catch (const std::exception&) {
            error = "bad number for " + arg;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace Game
