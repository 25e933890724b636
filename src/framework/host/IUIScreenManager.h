#pragma once
// Contract of the screen loader.

namespace Wendax {

/// Loads and unloads the scenes screens live in. Its operations come with the screen framework;
/// the framework module only makes sure one is registered before the game starts.
class IUIScreenManager {
public:
    virtual ~IUIScreenManager() = default;
};

}  // namespace Wendax
