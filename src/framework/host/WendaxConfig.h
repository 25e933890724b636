#pragma once
// Configuration of the framework module.
#include <memory>

#include "framework/host/UIScreenConfig.h"

namespace Wendax {

/// Made by code (not an asset); the start-up composition may change it before the module is added.
struct WendaxConfig {
    UIScreenConfig UiScreen;

    /// A configuration holding the screen-layout defaults.
    static std::shared_ptr<WendaxConfig> CreateDefault() { return std::make_shared<WendaxConfig>(); }
};

}  // namespace Wendax
