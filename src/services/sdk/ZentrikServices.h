#pragma once
// The services backed by the publisher SDK, as adapters for its host module.
#include "sdk/ZentrikModule.h"

namespace ZentrikSdk::ZentrikServices {

/// Registers the SDK's ads platform modules, its localization provider and its app review
/// module, and initialises the provider once the SDK has started. Each call makes a new set.
ZentrikServiceAdapters Adapters();

}  // namespace ZentrikSdk::ZentrikServices
