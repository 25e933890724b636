#pragma once
// Configuration of the user input service.

namespace Wendax {

/// Will carry the touch and back-button controllers; unset ones get the default kinds.
struct UserInputServiceConfig {};

}  // namespace Wendax
