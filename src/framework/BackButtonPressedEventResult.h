#pragma once
// What a back-button handler made of a press.

namespace Wendax {

enum class BackButtonPressedEventResult {
    /// The handler set nothing; the controller takes it as Hold.
    None = 0,
    /// Handled; the handler is held: no later press reaches it or anything below it until it
    /// leaves the stack.
    Hold = 1,
    /// Handled; the press stops here and the handler stays ready for the next one.
    Suppress = 2,
    /// Not handled here; the press goes on to the handler below.
    PassThrough = 3,
};

}  // namespace Wendax
