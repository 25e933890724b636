/*
 * Keeps three process-wide strings behind one mutex. The public getters and setters name a field
 * by pointer to member, and Read and Write do the locking for them.
 */
#include "platform/device/ApplicationInfo.h"

#include <mutex>

#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

struct InfoState {
    std::mutex mutex;
    std::string version = ApplicationInfo::DefaultVersion;
    std::string productName = ApplicationInfo::DefaultProductName;
    std::string packageId = ApplicationInfo::DefaultPackageId;
};

InfoState& State() {
    static InfoState state;
    // Built after the state, so it is destroyed before it when the process ends.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { ApplicationInfo::Reset(); });
    return state;
}

// The returned copy is made before the lock is released.
std::string Read(const std::string InfoState::*field) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.*field;
}

void Write(std::string InfoState::*field, std::string value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.*field = std::move(value);
}

}  // namespace

std::string ApplicationInfo::Version() { return Read(&InfoState::version); }
void ApplicationInfo::SetVersion(std::string version) { Write(&InfoState::version, std::move(version)); }
std::string ApplicationInfo::ProductName() { return Read(&InfoState::productName); }
void ApplicationInfo::SetProductName(std::string name) { Write(&InfoState::productName, std::move(name)); }
std::string ApplicationInfo::PackageId() { return Read(&InfoState::packageId); }
void ApplicationInfo::SetPackageId(std::string id) { Write(&InfoState::packageId, std::move(id)); }

// Each setter takes the lock itself. The mutex is not recursive, so it must not be held around
// these calls.
void ApplicationInfo::Reset() {
    SetVersion(DefaultVersion);
    SetProductName(DefaultProductName);
    SetPackageId(DefaultPackageId);
}

}  // namespace Platform
