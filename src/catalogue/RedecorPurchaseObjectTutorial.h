#pragma once
// The in-level catalogue's purchase tutorial: a dimming overlay with a rectangular hole around the
// item to buy, and a touch blocker that leaves only the area under it touchable.
#include <memory>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/RectHoleImage.h"

namespace Game {

/// Its tween carries the tutorial as id and runs on unscaled time. It has no hide of its own.
/// Main thread.
class RedecorPurchaseObjectTutorial : public Platform::Component {
public:
    static constexpr float HoleOpenTime = 0.3f;

    RedecorPurchaseObjectTutorial() = default;
    RedecorPurchaseObjectTutorial(const RedecorPurchaseObjectTutorial& other)
        : Component(other), _shade(other._shade), _touchBlocker(other._touchBlocker) {}

    /// Comes on; the blocker's bottom edge moves to the top of `touchArea` (measured in the units
    /// of the blocker's parent, so at any canvas scale); the shade's hole closes in from the whole
    /// overlay onto `target`'s rectangle, taken into the tutorial's own space.
    void Show(const Platform::RectTransform& target, const Platform::RectTransform& touchArea);

    Platform::ObjectRef<Wendax::UI::RectHoleImage> _shade;
    Platform::ObjectRef<Platform::RectTransform> _touchBlocker;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorPurchaseObjectTutorial>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void FitTouchBlocker(Platform::RectTransform& blocker, const Platform::RectTransform& touchArea);
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorPurchaseObjectTutorial, "Game.RedecorPurchaseObjectTutorial")
