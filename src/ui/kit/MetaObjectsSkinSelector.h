#pragma once
// A skin chooser that removes itself the moment it is created, so it has no effect in the game.
#include <memory>

#include "platform/scene/Component.h"

namespace Wendax::UI {

class MetaObjectsSkinSelector : public Platform::Component {
public:
    MetaObjectsSkinSelector() = default;
    MetaObjectsSkinSelector(const MetaObjectsSkinSelector& other) : Component(other) {}

protected:
    /// The component goes at the end of the frame; its object stays.
    void Awake() override { Platform::Object::Destroy(this); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MetaObjectsSkinSelector>(*this); }
};

}  // namespace Wendax::UI
