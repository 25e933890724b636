#pragma once
// Fits a rectangle into the device's safe area, inside notches and rounded corners.
#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::UI {

/// When to refit.
enum class LayoutTrigger : std::int32_t { None = 0, Awake = 1, Start = 2, Enable = 4, DimensionsChange = 8 };

/// Which platforms the expand amounts apply on.
enum class ExpandPlatforms : std::int32_t { None = 0, Ios = 1, Android = 2 };

/// Stretches its rect over the canvas less the unsafe margins (in canvas units), each reduced by
/// its expand amount on the platforms that allow it. Without a canvas above it logs "Cannot find
/// canvas in parent." on each attempt and changes nothing. Main thread.
class SafeArea : public Platform::Component, public Platform::IRectTransformDimensionsListener {
public:
    void OnRectTransformDimensionsChange() override;
    static constexpr std::int32_t DefaultLayoutTrigger = 13;

    SafeArea() = default;
    SafeArea(const SafeArea& other);

    Platform::RectTransform* RectTransform();
    Platform::Canvas* Canvas();
    void UpdateRectTransform();

    void SetIgnore(bool top, bool right, bool bottom, bool left) {
        _ignoreTop = top;
        _ignoreRight = right;
        _ignoreBottom = bottom;
        _ignoreLeft = left;
    }
    void SetExpand(Platform::RectOffset area, std::int32_t platforms) {
        _expandArea = area;
        _hasExpandArea = true;
        _expandPlatforms = platforms;
    }
    void SetLayoutTrigger(std::int32_t flags) { _layoutTrigger = flags; }

protected:
    void Awake() override { Refit(LayoutTrigger::Awake); }
    void Start() override { Refit(LayoutTrigger::Start); }
    void OnEnable() override { Refit(LayoutTrigger::Enable); }
    /// The rect is no longer its to fit: the layout lays it out again at the end of the frame.
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SafeArea>(*this); }

private:
    void Refit(LayoutTrigger trigger) {
        if ((_layoutTrigger & static_cast<std::int32_t>(trigger)) != 0) UpdateRectTransform();
    }

    std::int32_t _layoutTrigger = DefaultLayoutTrigger;
    bool _ignoreTop = false, _ignoreRight = false, _ignoreBottom = false, _ignoreLeft = false;
    Platform::RectOffset _expandArea;
    bool _hasExpandArea = false;
    std::int32_t _expandPlatforms = 1;
    bool _doNotExpandOnOldIphones = true;
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    bool _layoutLocked = false;
    Platform::RectOffset _expand;
};

}  // namespace Wendax::UI
