#pragma once
// Errors of scene content: a component or an object a piece of code relies on is not there.
#include "platform/core/Errors.h"

namespace Platform {

/// An object lacks a component that its scene must give it.
PLATFORM_DECLARE_ERROR(MissingComponentException, SystemException, "Platform.MissingComponentException",
                       "A required component is missing.")
/// A reference that must name a live object names none.
PLATFORM_DECLARE_ERROR(MissingReferenceException, SystemException, "Platform.MissingReferenceException",
                       "The object of a reference is missing.")

}  // namespace Platform
