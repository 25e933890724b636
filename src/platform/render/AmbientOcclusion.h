#pragma once
// The screen-space ambient-occlusion effect of a camera.
#include <memory>

#include "platform/scene/Component.h"

namespace Platform {

/// Sits on a camera's object; headless nothing is drawn, the switch is what the game sets and
/// a renderer would read. Main thread.
class AmbientOcclusion : public Component {
public:
    bool EffectEnabled() const { return _effectEnabled; }
    void SetEffectEnabled(bool enabled) { _effectEnabled = enabled; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AmbientOcclusion>(*this); }

private:
    bool _effectEnabled = true;
};

}  // namespace Platform
