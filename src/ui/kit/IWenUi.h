#pragma once
// The small contract the kit's show, hide and fade presets animate.
namespace Platform {
class Transform;
}

namespace Wendax::UI {

/// A UI element with an opacity and a transform (buttons, toggles, bars, tabs, switchers).
class IWenUi {
public:
    virtual ~IWenUi() = default;
    /// 0 (transparent) to 1 (opaque).
    virtual float alpha() const = 0;
    virtual void set_alpha(float value) = 0;
    virtual Platform::Transform& transform() = 0;
};

}  // namespace Wendax::UI
