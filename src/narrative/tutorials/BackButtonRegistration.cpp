/*
 * Turns a caller-held flag into add and remove calls on the input service, acting only when the
 * flag changes, so repeating the same request does nothing.
 */
#include "narrative/tutorials/BackButtonRegistration.h"

#include "ui/screens/UserInputServiceExtensions.h"

namespace Game {

void SetBackButtonRegistered(Wendax::IBackButtonHandler& handler, bool& registered, bool wanted) {
    if (registered == wanted) return;
    registered = wanted;
    auto* input = Wendax::UserInputServiceExtensions::Registered();
    if (!input) return;
    if (wanted) Wendax::UserInputServiceExtensions::AddBackButtonHandler(*input, handler);
    else Wendax::UserInputServiceExtensions::RemoveBackButtonHandler(*input, handler);
}

}  // namespace Game
