/*
 * Keeps one process-wide fault, a folder and an error number under a mutex, which Set replaces and
 * At compares with a path.
 */
#include "app/storage/DeviceFault.h"

#include <mutex>

#include "platform/core/ProcessState.h"

namespace Vornis::Storage {
namespace {

struct Fault {
    std::mutex mutex;
    std::string folder;
    int error = 0;
};

Fault& Current() {
    static Fault fault;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::App, [] { DeviceFault::Clear(); });
    return fault;
}

}  // namespace

void DeviceFault::Set(const std::string& folder, int error) {
    auto& fault = Current();
    std::lock_guard lock(fault.mutex);
    fault.folder = folder;
    while (fault.folder.size() > 1 && fault.folder.back() == '/') fault.folder.pop_back();
    fault.error = error;
}

void DeviceFault::Clear() { Set({}, 0); }

int DeviceFault::At(const std::string& path) {
    auto& fault = Current();
    std::lock_guard lock(fault.mutex);
    // Error 0 has to be ruled out first, because the empty folder left by Clear is a prefix of
    // every path.
    if (fault.error == 0 || path.compare(0, fault.folder.size(), fault.folder) != 0) return 0;
    // A shared prefix is not enough: with folder "/data/a", "/data/ab" has 'b' at index 7 and
    // gives 0, while "/data/a/x" has '/' there and matches.
    const bool under = path.size() == fault.folder.size() || path[fault.folder.size()] == '/';
    return under ? fault.error : 0;
}

}  // namespace Vornis::Storage
