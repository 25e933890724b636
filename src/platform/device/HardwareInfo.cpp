/*
 * Gathers facts about the machine from uname, sysconf and files under /proc and /sys, and caches
 * them in one process-wide slot. The first Facts call after start or Reset does the gathering;
 * later ones copy the cache. SetFacts fills the same slot, so its values are returned without
 * asking the machine until Reset empties it.
 */
#include "platform/device/HardwareInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/core/AsciiText.h"
#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

struct State {
    std::mutex mutex;
    std::optional<HardwareFacts> facts;
};

State& Current() {
    static State state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { HardwareInfo::Reset(); });
    return state;
}

// A missing, unreadable or blank file gives an empty string, which callers take as the sign to
// fall back.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) return {};
    return std::string(AsciiText::Trim(line));
}

/// The value of the first "key : value" line of /proc/cpuinfo with that key.
std::string CpuInfo(std::string_view key) {
    std::ifstream file("/proc/cpuinfo");
    std::string line;
    while (file && std::getline(file, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Splits at the first colon, so later ones stay in the value. A line "cpu MHz : 2400.000"
        // matches the key "cpu MHz" and gives "2400.000".
        if (AsciiText::Trim(std::string_view(line).substr(0, colon)) == key)
            return std::string(AsciiText::Trim(std::string_view(line).substr(colon + 1)));
    }
    return {};
}

HardwareFacts MachineFacts() {
    HardwareFacts facts;
    struct utsname name {};
    const bool named = ::uname(&name) == 0;
    facts.DeviceName = named ? name.nodename : "";
    facts.DeviceType = "Desktop";
    facts.DeviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Without a product name the model is the architecture uname reports, such as x86_64.
    if (facts.DeviceModel.empty()) facts.DeviceModel = named ? name.machine : "";
    facts.ProcessorType = CpuInfo("model name");
    if (facts.ProcessorType.empty() && named) facts.ProcessorType = name.machine;
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 on failure, which becomes 0 here.
    facts.ProcessorCount = cores > 0 ? static_cast<int>(cores) : 0;
    // Text without a number parses as 0 and so leads to the fallback below; a fraction is cut off,
    // 2400.5 giving 2400.
    facts.ProcessorFrequency = static_cast<int>(std::strtod(CpuInfo("cpu MHz").c_str(), nullptr));
    // The file holds kHz, so 3600000 becomes 3600 MHz. If it cannot be read either, the result is
    // 0.
    if (facts.ProcessorFrequency <= 0)
        facts.ProcessorFrequency = static_cast<int>(std::strtol(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str(), nullptr, 10) / 1000);
    facts.GraphicsDeviceVendor = "Platform";
    facts.GraphicsDeviceVersion = "CPU painter 1.0";
    facts.GraphicsMemorySize = 0;
    facts.GraphicsMultiThreaded = false;
    facts.GraphicsShaderLevel = 20;
    return facts;
}

}  // namespace

HardwareFacts HardwareInfo::Facts() {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    // Gathering happens under the lock, so threads that ask at the same time share one pass over
    // the machine's files.
    if (!state.facts) state.facts = MachineFacts();
    return *state.facts;
}

void HardwareInfo::SetFacts(HardwareFacts facts) {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.facts = std::move(facts);
}

void HardwareInfo::Reset() {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.facts.reset();
}

}  // namespace Platform
