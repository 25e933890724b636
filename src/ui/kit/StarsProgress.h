#pragma once
// A row of stars that fills with a progress of 0 to 1: each star takes an equal share, filled in
// order; a rise animates over 0.3 s with the stars effect and a bounce at the star it reaches, a
// fall shows at once.
//   StarsProgressItem   one star: its fill image
//   StarsProgress       the row, made from a star template under a root
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::UI {

/// Main thread.
class StarsProgressItem : public Platform::Component {
public:
    StarsProgressItem() = default;
    StarsProgressItem(const StarsProgressItem&) = default;
    /// The fill amount of the star's image.
    virtual void SetProgressImmediate(float progress);

    Platform::ObjectRef<Platform::Image> _fillImage;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StarsProgressItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_fillImage); }
};

/// Tweens carry the row as id and run on unscaled time. Main thread.
class StarsProgress : public Platform::Component {
public:
    static constexpr float RiseDuration = 0.3f;
    /// Plays the game's stars effect at a star (installed by the game: its effect pool lies above
    /// the kit).
    static void SetStarEffect(std::function<void(Platform::Transform& star)> effect);
    static bool HasStarEffect();

    StarsProgress() = default;
    /// A copy takes the settings, not the stars made or the progress.
    StarsProgress(const StarsProgress& other)
        : Component(other),
          _progressItemsRoot(other._progressItemsRoot),
          _progressItemTemplate(other._progressItemTemplate),
          _itemsCount(other._itemsCount) {}

    /// Unless `soft`, destroys the stars made; makes `_itemsCount` copies of the template when
    /// the list does not hold them, then shows every star empty.
    void Initialize(bool soft = false);
    /// Animated (unless `noAnimation`) when it rises; a fall or `noAnimation` shows it at once.
    /// Nothing when it approximately equals the last target, nor (logged) when a rise is to be
    /// animated with no star made.
    void SetProgress(float progress, bool noAnimation = false);
    void ResetProgress();
    float Progress() const { return _progress; }
    /// Fills the stars in order for `value`; nothing when approximately equal to the shown value.
    void SetProgressValue(float value);
    const std::vector<Platform::ObjectRef<StarsProgressItem>>& GetProgressItems() const { return _progressItems; }
    std::int32_t ItemsCount() const { return _itemsCount; }
    /// The star a progress falls in, clamped to the stars made (a full row names the last).
    std::int32_t ItemIndexFor(float progress) const;

    Platform::ObjectRef<Platform::RectTransform> _progressItemsRoot;
    Platform::ObjectRef<StarsProgressItem> _progressItemTemplate;
    std::int32_t _itemsCount = 3;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StarsProgress>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    std::vector<Platform::ObjectRef<StarsProgressItem>> _progressItems;
    float _progress = -1.0f;
    float _targetProgress = -1.0f;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::StarsProgressItem, "Wendax.UI.StarsProgressItem")
PLATFORM_TYPE_NAME(Wendax::UI::StarsProgress, "Wendax.UI.StarsProgress")
