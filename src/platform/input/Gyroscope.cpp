/*
 * Keeps one gyroscope for the process and registers a reset that assigns a fresh one.
 */
#include "platform/input/Gyroscope.h"

#include "platform/core/ProcessState.h"

namespace Platform {

Gyroscope& Gyroscope::Device() {
    static Gyroscope device;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { device = Gyroscope(); });
    return device;
}

}  // namespace Platform
