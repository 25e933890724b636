/*
 * Builds and logs the error for an add-on left unbound, outside the template that calls it.
 */
#include "framework/ComponentModule.h"

#include "platform/core/Console.h"

namespace Wendax::Detail {

void LogMissingMainComponent(const Platform::Type& addOn, const Platform::Type& main) {
    Platform::Console::LogError(addOn.FullName() + " requires a component of type '" + main.FullName() + "' to bind to.");
}

}  // namespace Wendax::Detail
