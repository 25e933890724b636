/*
 * Gives the SDK its time stamps, text resources and failure texts. Both time stamps take the
 * clock's ticks since the Unix epoch and pass them through RoundTicks() with a different unit.
 * Resource lookups go through ReadAllText(), which reports a missing file as none.
 */
#include "sdk/ZTUtils.h"

#include <any>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/TimeSpan.h"
#include "platform/data/Gzip.h"
#include "platform/storage/FileSystem.h"

namespace ZentrikSdk {
namespace {

std::int64_t UnixTicks() { return Platform::Clock::UtcNowTicks() - Platform::Clock::UnixEpochTicks; }

}  // namespace

// With 10,000,000 ticks per unit, 25,000,000 gives whole 2 and a tie, and 2 is even, so the result
// is 2; 35,000,000 ties at 3, which is odd, and becomes 4.
std::int64_t ZTUtils::RoundTicks(std::int64_t unixTicks, std::int64_t ticksPerUnit) {
    auto whole = unixTicks / ticksPerUnit;
    auto rest = unixTicks % ticksPerUnit;
    // Division truncates toward zero, so times before 1970 are shifted to a floor first:
    // -25,000,000 gives -2 and -5,000,000, then -3 and 5,000,000, and the tie at odd -3 rounds to
    // -2.
    if (rest < 0) {
        rest += ticksPerUnit;
        --whole;
    }
    auto twice = rest * 2;
    if (twice > ticksPerUnit || (twice == ticksPerUnit && whole % 2 != 0)) ++whole;
    return whole;
}

std::int64_t ZTUtils::currentTimestamp() { return RoundTicks(UnixTicks(), Platform::TimeSpan::TicksPerSecond); }

std::int64_t ZTUtils::currentTimestampMs() { return RoundTicks(UnixTicks(), Platform::TimeSpan::TicksPerMillisecond); }

std::optional<std::string> ZTUtils::ReadAllText(const std::string& path) {
    if (!Platform::FileSystem::FileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing and sets the stream's fail bit, but str() still gives "", so
    // the result is an empty text and not none.
    text << in.rdbuf();
    return text.str();
}

std::string ZTUtils::GetScriptingDefineSymbols() { return LoadTextResource("zentrik_platform_defines").value_or(""); }

std::optional<std::string> ZTUtils::LoadTextResource(const std::string& name) {
    // Resource names come from our own code and settings, but an application key is a setting:
    // keep every lookup inside the SDK's resource folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        return std::nullopt;
    std::filesystem::path folder = std::filesystem::path(Platform::Application::ContentPath()) / "sdk";
    // The first readable file wins, so an empty .json still hides a .txt of the same name.
    for (const char* extension : {".json", ".txt"})
        if (auto text = ReadAllText((folder / (name + extension)).string())) return text;
    return std::nullopt;
}

std::string ZTUtils::StackTraceOf(const std::exception_ptr& error) { return Platform::StackTraceOf(error); }

std::string ZTUtils::DescribeError(const std::string& prefix, const std::exception_ptr& error) {
    auto trace = StackTraceOf(error);
    if (trace.empty()) trace = Platform::FullText(error);
    return prefix + Platform::ErrorMessage(error) + ", stacktrace: " + trace;
}

std::vector<std::uint8_t> ZTUtils::DecompressGZIPData(std::span<const std::uint8_t> bytes) {
    return Platform::Gzip::Decompress(bytes);
}

}  // namespace ZentrikSdk
