#pragma once
// Registering back-button handlers with the user input service.
#include "framework/IUserInputService.h"

namespace Wendax::UserInputServiceExtensions {

/// The registered service (UserInputService), or null when none is, or no host runs.
IUserInputService* Registered();

/// Add or Remove on the service's back-button controller; nothing (no warning) while the service
/// has none, i.e. before it runs.
void AddBackButtonHandler(IUserInputService& service, IBackButtonHandler& handler);
void RemoveBackButtonHandler(IUserInputService& service, IBackButtonHandler& handler);

}  // namespace Wendax::UserInputServiceExtensions
