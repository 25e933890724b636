#pragma once
// The framework's button: a Platform button whose click the game's controls subscribe to.
#include <memory>

#include "platform/core/Type.h"
#include "platform/ui/Button.h"

namespace Wendax::UI {

/// Main thread; OnClick is raised by Press (a tap, or a test).
class WenButton : public Platform::Button {
public:
    WenButton() = default;
    WenButton(const WenButton& other) : Platform::Button(other) {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<WenButton>(*this); }
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::WenButton, "Wendax.UI.WenButton")
