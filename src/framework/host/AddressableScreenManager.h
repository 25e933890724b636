#pragma once
// The default screen loader, over the asset service.
#include "framework/host/IUIScreenManager.h"

namespace Wendax {

/// Stand-in until the screen framework and the asset service exist: it loads nothing yet.
class AddressableScreenManager : public IUIScreenManager {};

}  // namespace Wendax
