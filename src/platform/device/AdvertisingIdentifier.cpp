/*
 * Forwards identifier requests to one process-wide responder, which is empty until SetResponder
 * installs one.
 */
#include "platform/device/AdvertisingIdentifier.h"

#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

AdvertisingIdentifier::Responder& Current() {
    static AdvertisingIdentifier::Responder responder;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { AdvertisingIdentifier::Reset(); });
    return responder;
}

}  // namespace

bool AdvertisingIdentifier::Request(Callback callback) {
    // Calls a copy, so a responder that replaces or resets itself is not destroyed while it runs.
    auto responder = Current();
    if (!responder || !callback) return false;
    return responder(std::move(callback));
}

void AdvertisingIdentifier::SetResponder(Responder responder) { Current() = std::move(responder); }

}  // namespace Platform
