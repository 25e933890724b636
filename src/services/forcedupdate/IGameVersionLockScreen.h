#pragma once
// The hook through which the forced-update check opens and closes the blocking lock screen.
#include <string>

namespace Wendax {

/// Implemented by the screen layer over its version lock screen. The check calls Show once when
/// it starts blocking and Hide once when a newer record stops it. Main thread.
class IGameVersionLockScreen {
public:
    virtual ~IGameVersionLockScreen() = default;
    /// Opens the screen, showing the store's current version (e.g. "1.5.0").
    virtual void Show(const std::string& actualGameVersion) = 0;
    /// Closes the screen by force when it is open.
    virtual void Hide() = 0;
};

}  // namespace Wendax
