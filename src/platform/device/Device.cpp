/*
 * Hands the work to the Reset of eight device classes, one after another; a further class whose
 * state should return to its default here needs its own call.
 */
#include "platform/device/Device.h"

#include "platform/device/AdvertisingIdentifier.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/HardwareInfo.h"
#include "platform/device/Network.h"
#include "platform/device/QuitRequest.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/UrlLauncher.h"

namespace Platform {

void Device::Reset() {
    Network::Reset();
    ApplicationInfo::Reset();
    Screen::Reset();
    UrlLauncher::Reset();
    QuitRequest::Reset();
    SystemInfo::Reset();
    HardwareInfo::Reset();
    AdvertisingIdentifier::Reset();
}

}  // namespace Platform
