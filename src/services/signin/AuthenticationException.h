#pragma once
// The error of a sign-in the platform refused.
#include "platform/core/Errors.h"

namespace Wendax {

PLATFORM_DECLARE_ERROR(AuthenticationException, Platform::SystemException,
                       "System.Security.Authentication.AuthenticationException", "Authentication failed.")

}  // namespace Wendax
