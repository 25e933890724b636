/*
 * Appends each vibration request to a process-wide list in place of driving a device. One mutex
 * guards the list for writing, copying and clearing, so callers get a snapshot that later calls do
 * not change.
 */
#include "platform/mobile/VibrationManager.h"

#include <mutex>

#include "platform/core/ProcessState.h"

namespace Platform::Mobile {
namespace {

struct Record {
    std::mutex mutex;
    std::vector<VibrationCall> calls;
};

Record& State() {
    static Record record;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Platform,
                                                          [] { VibrationManager::Reset(); });
    return record;
}

}  // namespace

void VibrationManager::PlayVibration(std::int64_t milliseconds, std::int32_t amplitude, bool isLowAmplitude) {
    std::lock_guard lock(State().mutex);
    State().calls.push_back({milliseconds, amplitude, isLowAmplitude});
}

std::vector<VibrationCall> VibrationManager::Calls() {
    std::lock_guard lock(State().mutex);
    return State().calls;
}

void VibrationManager::Reset() {
    std::lock_guard lock(State().mutex);
    // The list is cleared in place because the record holds a mutex and so cannot be assigned a
    // fresh value.
    State().calls.clear();
}

}  // namespace Platform::Mobile
