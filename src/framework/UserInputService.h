#pragma once
// Static access to the registered user input service.
#include "app/ServiceSingleton.h"
#include "framework/IUserInputService.h"

namespace Wendax {

/// Null when no module registered the service (the framework module's fallback always does).
class UserInputService : public Vornis::ServiceNullableSingleton<IUserInputService> {};

}  // namespace Wendax
