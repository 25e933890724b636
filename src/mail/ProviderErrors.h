#pragma once
// The error kinds the server mail and offers providers raise beyond the platform's.
#include "platform/core/Errors.h"

namespace Wendax::Mail {

/// A call that needs the signed-in account was made without one.
PLATFORM_DECLARE_ERROR(UnauthorizedAccessException, Platform::SystemException, "System.UnauthorizedAccessException",
                       "Attempted to perform an unauthorized operation.")

}  // namespace Wendax::Mail
