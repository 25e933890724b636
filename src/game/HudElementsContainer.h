#pragma once
// Shows a group of HUD elements only in one HUD layout.
#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"

namespace Game {

enum class HudLayoutType : std::int32_t { Ingame = 0, Meta = 1 };

/// Bound to a layout-change event in the scene; no code calls it.
class HudElementsContainer : public Platform::Component {
public:
    HudElementsContainer() = default;
    explicit HudElementsContainer(HudLayoutType layoutType) : _layoutType(layoutType) {}
    HudElementsContainer(const HudElementsContainer&) = default;

    HudLayoutType LayoutType() const { return _layoutType; }
    /// The container's object is active exactly in its own layout.
    void UpdateState(HudLayoutType layoutType) { GetGameObject().SetActive(layoutType == _layoutType); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HudElementsContainer>(*this); }

private:
    HudLayoutType _layoutType = HudLayoutType::Ingame;
};

}  // namespace Game
