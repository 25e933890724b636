#pragma once
// What a currency counter shows of a currency: its name and icon.
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace Wendax {

class ICurrency {
public:
    virtual ~ICurrency() = default;
    virtual const std::string& Name() const = 0;
    /// Null when it has none.
    virtual std::shared_ptr<const Platform::Sprite> Icon() const = 0;
};

}  // namespace Wendax
