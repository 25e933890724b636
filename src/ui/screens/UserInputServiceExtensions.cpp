/*
 * Forwards back-button handlers to the service's controller, and finds the service itself.
 */
#include "ui/screens/UserInputServiceExtensions.h"

#include "app/AppHost.h"
#include "framework/UserInputService.h"

namespace Wendax::UserInputServiceExtensions {

// The host is checked first, so the service lookup is not even tried while no host exists.
IUserInputService* Registered() { return Vornis::AppHost::Instance() ? UserInputService::Instance() : nullptr; }

void AddBackButtonHandler(IUserInputService& service, IBackButtonHandler& handler) {
    if (auto* controller = service.BackButtonController()) controller->Add(handler);
}

void RemoveBackButtonHandler(IUserInputService& service, IBackButtonHandler& handler) {
    if (auto* controller = service.BackButtonController()) controller->Remove(handler);
}

}  // namespace Wendax::UserInputServiceExtensions
