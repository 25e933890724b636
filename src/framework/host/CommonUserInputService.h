#pragma once
// The user input service.
#include "framework/IUserInputService.h"
#include "framework/host/UserInputServiceConfig.h"

namespace Wendax {

/// Holds the input switch (on at creation). The touch and back-button controllers it will pass the
/// switch on to do not exist yet, so for now it only stores the flag.
class CommonUserInputService : public IUserInputService {
public:
    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool value) override { _isEnabled = value; }
    /// Called once by the module's run step.
    void Run(const UserInputServiceConfig& /*config*/) {}

private:
    bool _isEnabled = true;
};

}  // namespace Wendax
