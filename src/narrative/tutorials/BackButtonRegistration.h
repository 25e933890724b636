#pragma once
// A handler's place with the back-button controller, switched on and off.
#include "framework/IBackButtonHandler.h"

namespace Game {

/// Adds or removes `handler` with the running user input service when `wanted` differs from
/// `registered` (kept up to date); nothing is registered while no service runs.
void SetBackButtonRegistered(Wendax::IBackButtonHandler& handler, bool& registered, bool wanted);

}  // namespace Game
