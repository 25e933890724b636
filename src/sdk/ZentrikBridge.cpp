#include "sdk/ZentrikBridge.h"

namespace ZentrikSdk {

ZentrikBridge& ZentrikBridge::Instance() {
    static ZentrikBridge bridge;
    return bridge;
}

}  // namespace ZentrikSdk
