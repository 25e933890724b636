/*
 * Reports facts about the device, letting a stored override win over what the system says. The
 * setters fill optionals in one mutex-guarded state; a getter returns the optional when it holds a
 * value and otherwise works the answer out anew, with nothing cached. That work (files, uname,
 * sysconf, hashing) runs after the lock is released, so a slow read does not hold up other
 * threads. Reset empties the optionals, and it is also registered with the process state on first
 * use.
 */
#include "platform/device/SystemInfo.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/core/AsciiText.h"
#include "platform/core/ProcessState.h"
#include "platform/device/ApplicationInfo.h"

namespace Platform {
namespace {

// An empty optional means "ask the system". A stored value wins even when it is 0 or an empty
// string.
struct State {
    std::mutex mutex;
    std::optional<std::string> identifier;
    std::optional<int> memoryMegabytes;
    std::optional<std::string> operatingSystem;
    std::optional<std::string> deviceModel;
};

// The state is built before the registration, so at exit the registration is destroyed first.
State& Current() {
    static State state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { SystemInfo::Reset(); });
    return state;
}

// The setting stands in for the machine's id, so that one machine can be several devices.
std::string MachineId() {
    // A variable that is set but empty counts as unset. Its value is used as it stands, while the
    // file's line is trimmed.
    if (const char* setting = std::getenv(SystemInfo::DeviceSettingVariable); setting && *setting) return setting;
    std::ifstream file("/etc/machine-id");
    std::string line;
    if (!file || !std::getline(file, line)) return {};
    return std::string(AsciiText::Trim(line));
}

// Hashed with the package id, as a phone scopes its identifier to the application: the server
// never learns the machine's own id, and two applications cannot match their players by it.
std::string Derived() {
    std::string machine = MachineId();
    if (machine.empty()) return SystemInfo::UnsupportedIdentifier;
    // The line break keeps the two parts apart: without it "ab" + "c" and "a" + "bc" would hash
    // alike.
    std::string input = ApplicationInfo::PackageId() + "\n" + machine;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length < 16)
        return SystemInfo::UnsupportedIdentifier;
    // SHA-256 gives 32 bytes; the first 16 become the 32 hexadecimal digits.
    return AsciiText::Hex(std::string_view(reinterpret_cast<const char*>(digest), 16));
}

int MachineMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before the product: 4194304 pages of 4096 bytes are 17179869184 bytes, which gives
    // 16384. A figure past the int range is held at its maximum.
    const auto megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    return megabytes > 0x7fffffff ? 0x7fffffff : static_cast<int>(megabytes);
}

/// PRETTY_NAME of os-release, unquoted; empty when the file does not say.
std::string DistributionName() {
    // The second path is tried when the first file is missing or has no such line; a line with an
    // empty value ends the search.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream file(path);
        std::string line;
        while (file && std::getline(file, line)) {
            constexpr std::string_view key = "PRETTY_NAME=";
            if (!line.starts_with(key)) continue;
            auto value = std::string(AsciiText::Trim(std::string_view(line).substr(key.size())));
            // The length test keeps a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

std::string MachineOperatingSystem() {
    std::string text;
    if (struct utsname name {}; ::uname(&name) == 0) text = std::string(name.sysname) + " " + name.release;
    const auto distribution = DistributionName();
    // Either half may be missing; the space is added only between two halves.
    if (!distribution.empty()) text += (text.empty() ? "" : " ") + distribution;
    return text;
}

}  // namespace

int SystemInfo::SystemMemorySize() {
    {
        auto& state = Current();
        std::lock_guard lock(state.mutex);
        if (state.memoryMegabytes) return *state.memoryMegabytes;
    }
    return MachineMemoryMegabytes();
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.memoryMegabytes = megabytes;
}

std::string SystemInfo::OperatingSystem() {
    {
        auto& state = Current();
        std::lock_guard lock(state.mutex);
        if (state.operatingSystem) return *state.operatingSystem;
    }
    return MachineOperatingSystem();
}

void SystemInfo::SetOperatingSystem(std::string description) {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.operatingSystem = std::move(description);
}

std::string SystemInfo::DeviceModel() {
    {
        auto& state = Current();
        std::lock_guard lock(state.mutex);
        if (state.deviceModel) return *state.deviceModel;
    }
    // The kernel's name for the machine ("x86_64"), as a desktop build reports it.
    struct utsname names {};
    if (::uname(&names) != 0) return "Unknown";
    return names.machine;
}

void SystemInfo::SetDeviceModel(std::string model) {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.deviceModel = std::move(model);
}

std::string SystemInfo::DeviceUniqueIdentifier() {
    {
        auto& state = Current();
        std::lock_guard lock(state.mutex);
        if (state.identifier) return *state.identifier;
    }
    return Derived();
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.identifier = std::move(identifier);
}

void SystemInfo::Reset() {
    auto& state = Current();
    // The mutex is not recursive, so this must not be called with it held.
    std::lock_guard lock(state.mutex);
    state.identifier.reset();
    state.memoryMegabytes.reset();
    state.operatingSystem.reset();
    state.deviceModel.reset();
}

}  // namespace Platform
