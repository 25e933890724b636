#pragma once
// A flare sweeping once over a UI element (a highlighted row, a card). In its least form it
// records its plays.
#include <memory>

#include "platform/scene/Component.h"

namespace Wendax::UI {

/// Main thread.
class UIFlareFx : public Platform::Component {
public:
    UIFlareFx() = default;
    UIFlareFx(const UIFlareFx& other) : Component(other) {}

    void PlayOnce() { ++_played; }
    int Played() const { return _played; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIFlareFx>(*this); }

private:
    int _played = 0;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::UIFlareFx, "Wendax.UI.UIFlareFx")
