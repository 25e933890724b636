#pragma once
// Reward cells and their modifiers, the scripts on reward UI templates, the tier shine and the
// big animated reward container with its gift box. Templates named by views are cloned by the
// scene's PrefabTemplates.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
//
// Sections: RewardItem and its modifiers, RewardViewBase and its kinds, the tier shine and
// RewardContainerHandler.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/EntityType.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/UIBaseAnimatedElement.h"

namespace Game {

class IEntity;
class EntityView;

/// A reward cell: the view's UI template or its icon, the shine and "x{amount}".
class RewardItem : public Platform::Component {
public:
    RewardItem() = default;
    RewardItem(const RewardItem&) = default;
    /// `amount` above the entity's amount is shown instead (a minimum count); -1 shows the
    /// entity's own. ArgumentException "RewardItem doesn't support {kind}" for a view with
    /// neither a template nor an icon (or an icon-only view in a cell without icon image).
    void Initialize(const IEntity& entity, std::int32_t amount);

    Platform::ObjectRef<Platform::RectTransform> _view;
    Platform::ObjectRef<Platform::Image> _icon;
    bool _useIconNativeSize = false;
    Platform::ObjectRef<Platform::Text> _amount;
    Platform::ObjectRef<Platform::Graphic> _shine;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RewardItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// Adjusts a cell before it is filled; callers call Modify with the amount they pass to Initialize.
class RewardItemModifier : public Platform::Component {
public:
    virtual void Modify(const IEntity& entity, std::int32_t amount) = 0;
};

/// Grows the cell's own size by `_expandValue` of itself per item beyond the first, up to a maximum.
class RewardItemResizeModifier final : public RewardItemModifier {
public:
    RewardItemResizeModifier() = default;
    RewardItemResizeModifier(const RewardItemResizeModifier&) = default;
    void Modify(const IEntity& entity, std::int32_t amount) override;

    std::int32_t _maxItemsCount = 1;
    Platform::Vector2 _expandValue;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RewardItemResizeModifier>(*this); }
};

struct RewardItemScale {
    EntityType rewardType = EntityType::None;
    Platform::Vector3 scale = Platform::Vector3::one;
};

/// Scales `_view` by the entity's type.
class RewardItemScaleModifier final : public RewardItemModifier {
public:
    RewardItemScaleModifier() = default;
    RewardItemScaleModifier(const RewardItemScaleModifier&) = default;
    void Modify(const IEntity& entity, std::int32_t amount) override;

    Platform::ObjectRef<Platform::GameObject> _view;
    Platform::Vector3 _defaultScale = Platform::Vector3::one;
    std::vector<RewardItemScale> _scales;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RewardItemScaleModifier>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_view); }
};

/// A script on a reward UI template that lays itself out for the reward.
class RewardViewBase : public Platform::Component {
public:
    virtual void Initialize(const EntityView* entityView, std::int32_t amount) = 0;
};

class AvatarRewardView final : public RewardViewBase {
public:
    AvatarRewardView() = default;
    AvatarRewardView(const AvatarRewardView&) = default;
    void Initialize(const EntityView* entityView, std::int32_t amount) override;

    Platform::ObjectRef<Wendax::UI::RoundedRectSourceImage> _avatar;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AvatarRewardView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_avatar); }
};

/// A fan of pack icons, each further one shifted and drawn behind the earlier ones.
class ItemsPackRewardView final : public RewardViewBase {
public:
    ItemsPackRewardView() = default;
    ItemsPackRewardView(const ItemsPackRewardView&) = default;
    void Initialize(const EntityView* entityView, std::int32_t amount) override;
    /// 1 / (offset y x (count - 1) + 1).
    float GetRelativeItemHeight(std::int32_t itemsCount) const;

    std::int32_t _maxItemsCount = 5;
    Platform::Vector2 _relativeOffset{0.192f, 0.068f};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ItemsPackRewardView>(*this); }
};

/// A button-like frame of rounded rectangles that scales its offsets and radii with its rectangle.
class SmartButtonRewardView final : public RewardViewBase {
public:
    SmartButtonRewardView() = default;
    SmartButtonRewardView(const SmartButtonRewardView&) = default;
    void Initialize(const EntityView* entityView, std::int32_t amount) override;
    /// Lays the frame out for the rectangle's current size; also run when the size changes.
    void UpdateLayout();

    Platform::Vector2 _size;
    Platform::ObjectRef<Wendax::UI::RoundedRectImage> _shadow, _side, _top, _stroke;
    Platform::ObjectRef<Platform::Image> _view;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SmartButtonRewardView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void LateUpdate() override;

private:
    std::optional<Platform::Vector2> _actualSize;
};

enum class RewardContainerTier : std::int32_t { None = 0, Tier1 = 1, Tier2 = 2, Tier3 = 3 };

struct RewardContainerTierShineConfig {
    RewardContainerTier tier = RewardContainerTier::None;
    Platform::Color color;
};

/// Colours the rays and spots by tier, keeping each graphic's own alpha.
class RewardContainerTierShine final : public Platform::Component {
public:
    RewardContainerTierShine() = default;
    RewardContainerTierShine(const RewardContainerTierShine&) = default;
    /// A tier without a config leaves the colours.
    void UpdateContent(RewardContainerTier tier);

    Platform::ObjectRef<Platform::Graphic> _rays, _backgroundSpot, _foregroundSpot;
    std::vector<RewardContainerTierShineConfig> _configs;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RewardContainerTierShine>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The big reward container: hidden -> closed gift box -> opening -> reward shown -> hidden.
class RewardContainerHandler final : public Platform::Component {
public:
    static constexpr const char* IsOpeningParameter = "IsOpening";

    RewardContainerHandler() = default;
    RewardContainerHandler(const RewardContainerHandler& other);

    /// The reward as a 3D object (a new clone each time) or its icon, with "x{amount}" when asked.
    void Show(const IEntity* rewardEntity, bool showAmount);
    void ShowGiftBox();
    /// Returns at once; calls back `_callbackDelay` s of game time after the opening starts, also
    /// when the container was hidden and shown meanwhile; never when the box was not shown or the
    /// container is destroyed first.
    void OpenGiftBox(std::function<void()> callback);
    void Hide();
    void HideWithAnimation();
    void HideReward();
    void SetTier(RewardContainerTier tier);
    void SetTier(std::int32_t tier) { SetTier(static_cast<RewardContainerTier>(tier)); }
    Platform::GameObject* RewardObject() const { return _rewardObject.Get(); }

    Platform::ObjectRef<Platform::GameObject> _rewardRoot;
    Platform::ObjectRef<Platform::Image> _rewardImage;
    Platform::ObjectRef<RewardContainerTierShine> _tierShine;
    Platform::ObjectRef<Platform::Text> _amountText;
    Platform::ObjectRef<Platform::Animator> _animator;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;
    float _callbackDelay = 0.0f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RewardContainerHandler>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDisable() override;

private:
    Platform::ObjectRef<Platform::GameObject> _rewardObject;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RewardItem, "Game.RewardItem")
PLATFORM_TYPE_NAME(Game::RewardItemResizeModifier, "Game.RewardItemResizeModifier")
PLATFORM_TYPE_NAME(Game::RewardItemScaleModifier, "Game.RewardItemScaleModifier")
PLATFORM_TYPE_NAME(Game::AvatarRewardView, "Game.AvatarRewardView")
PLATFORM_TYPE_NAME(Game::ItemsPackRewardView, "Game.ItemsPackRewardView")
PLATFORM_TYPE_NAME(Game::SmartButtonRewardView, "Game.SmartButtonRewardView")
PLATFORM_TYPE_NAME(Game::RewardContainerTierShine, "Game.RewardContainerTierShine")
PLATFORM_TYPE_NAME(Game::RewardContainerHandler, "Game.RewardContainerHandler")
