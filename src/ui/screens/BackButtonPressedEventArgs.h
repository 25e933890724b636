#pragma once
// The press record of the back-button controller, and the shorthands handlers answer with.
#include "framework/IBackButtonHandler.h"

namespace Wendax {

/// A plain record; None until a handler sets a result.
class BackButtonPressedEventArgs : public IBackButtonPressedEventArgs {
public:
    BackButtonPressedEventResult Result() const override { return _result; }
    void SetResult(BackButtonPressedEventResult result) override { _result = result; }

private:
    BackButtonPressedEventResult _result = BackButtonPressedEventResult::None;
};

namespace BackButtonPressedEventArgsExtensions {
inline void Hold(IBackButtonPressedEventArgs& args) { args.SetResult(BackButtonPressedEventResult::Hold); }
inline void Suppress(IBackButtonPressedEventArgs& args) { args.SetResult(BackButtonPressedEventResult::Suppress); }
inline void PassThrough(IBackButtonPressedEventArgs& args) {
    args.SetResult(BackButtonPressedEventResult::PassThrough);
}
}  // namespace BackButtonPressedEventArgsExtensions

}  // namespace Wendax
