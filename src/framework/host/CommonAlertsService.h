#pragma once
// The alerts service.
#include "framework/host/IAlertsService.h"

namespace Wendax {

/// Stand-in until the alerts overlay exists: it shows nothing.
class CommonAlertsService : public IAlertsService {};

}  // namespace Wendax
