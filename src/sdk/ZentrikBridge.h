#pragma once
// The one platform bridge object of the process.
#include "sdk/ZentrikBridgeAndroid.h"

namespace ZentrikSdk {

/// The platform is chosen when the program is built: here always the Android bridge.
class ZentrikBridge final : public ZentrikBridgeAndroid {
public:
    static ZentrikBridge& Instance();

private:
    ZentrikBridge() = default;
};

}  // namespace ZentrikSdk
