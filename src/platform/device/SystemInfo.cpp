#include "platform/device/SystemInfo.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>

#include "platform/core/AsciiText.h"
#include "platform/core/ProcessState.h"
#include "platform/device/ApplicationInfo.h"

namespace Platform {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::string> identifier;
};

State& Current() {
    static State state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { SystemInfo::Reset(); });
    return state;
}

// The setting stands in for the machine's id, so that one machine can be several devices.
std::string MachineId() {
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
    std::string input = ApplicationInfo::PackageId() + "\n" + machine;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length < 16)
        return SystemInfo::UnsupportedIdentifier;
    return AsciiText::Hex(std::string_view(reinterpret_cast<const char*>(digest), 16));
}

}  // namespace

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
    std::lock_guard lock(state.mutex);
    state.identifier.reset();
}

}  // namespace Platform
