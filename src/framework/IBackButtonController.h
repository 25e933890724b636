#pragma once
// Contract of the stack of back-button handlers.
#include "framework/IBackButtonHandler.h"

namespace Wendax {

/// Delivers each press of the back button from the newest handler down. Handlers are held by
/// address: each removes itself before it goes away. Main thread only.
class IBackButtonController {
public:
    virtual ~IBackButtonController() = default;
    /// Presses are delivered only while set.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
    virtual void Add(IBackButtonHandler& handler) = 0;
    virtual void Remove(IBackButtonHandler& handler) = 0;
};

}  // namespace Wendax
