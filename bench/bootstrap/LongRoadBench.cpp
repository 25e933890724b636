// The long road's speed: scripts/long-road plays thirty levels on one data folder against one local
// server, the game restarted every five levels, its frames as fast as the machine allows; the
// counters are the road's own figures (levels per minute of real time, seconds). The server's
// answers take real time, so the figure is the game's simulated play, not its frame rate.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "platform/storage/FileSystem.h"

namespace {

void BM_LongRoad(benchmark::State& state) {
    const std::string work = Platform::FileSystem::CreateTemporaryFolder("long-road-bench-");
    double perMinute = 0, seconds = 0;
    bool passed = false;
    for (auto _ : state) {
        const std::string command = std::string("python3 '") + LONG_ROAD_SCRIPT + "' --bin '" + GAME_BIN_DIR + "' --work '" + work +
                                    "' --content '" + GAME_CONTENT_DIR + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            state.SkipWithError("cannot run scripts/long-road");
            break;
        }
        std::string output;
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
        const int status = pclose(pipe);
        static const std::regex figures(R"(long-road: ([0-9.]+) seconds, ([0-9.]+) levels per minute)");
        std::smatch match;
        if (status != 0 || !std::regex_search(output, match, figures)) {
            state.SkipWithError(("the long road failed:\n" + output).c_str());
            break;
        }
        seconds = std::stod(match[1].str());
        perMinute = std::stod(match[2].str());
        passed = true;
    }
    state.counters["levels_per_minute"] = perMinute;
    state.counters["seconds"] = seconds;
    // A failed road keeps its logs.
    if (passed) std::filesystem::remove_all(work);
}
BENCHMARK(BM_LongRoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
