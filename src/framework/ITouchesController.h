#pragma once
// Contract of the switch over touch input.

namespace Wendax {

class ITouchesController {
public:
    virtual ~ITouchesController() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
};

}  // namespace Wendax
