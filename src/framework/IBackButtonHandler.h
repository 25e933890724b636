#pragma once
// Receivers of back-button presses, and the press record they answer on.
#include "framework/BackButtonPressedEventResult.h"

namespace Wendax {

/// One press; every handler the press reaches sees the same record.
class IBackButtonPressedEventArgs {
public:
    virtual ~IBackButtonPressedEventArgs() = default;
    virtual BackButtonPressedEventResult Result() const = 0;
    virtual void SetResult(BackButtonPressedEventResult result) = 0;
};

/// Screens, alerts and overlays that answer the platform's back button.
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    virtual void OnBackButtonPressed(IBackButtonPressedEventArgs& args) = 0;
};

}  // namespace Wendax
