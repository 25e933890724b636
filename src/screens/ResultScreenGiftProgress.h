#pragma once
// The views of the gift stage: the 3D gift box whose two halves fill with the progress, and the
// segmented bar with one segment per level the gift needs, the previous and current gifts' items,
// and fading side segments at its left end.
//   ResultScreenGiftController            the gift box
//   ResultScreenGiftProgressSegmentBase   one segment of the bar
//   ResultScreenGiftProgressSegment       a plain one (a coloured fill)
//   ResultScreenGiftProgressFadeSegment   one in the fading zone (gradient fill and back, clipped)
//   ResultScreenGiftProgressItem          a gift's item on the bar
//   ResultScreenGiftProgressController    the bar
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/Entities.h"
#include "economy/RewardViews.h"
#include "platform/animation/Animator.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "state/LevelRewardsSettings.h"
#include "ui/kit/GiftBox.h"
#include "ui/kit/LinearMultipleGradientImage.h"

namespace Game {

class ResultScreenGiftReward;

/// A gift: its definition and whether it is one of the predefined gifts.
using GiftRewardSettings = std::pair<LevelRewardSettings, bool>;

/// Tweens carry the controller as id and run on unscaled time. Main thread.
class ResultScreenGiftController final : public Platform::Component {
public:
    ResultScreenGiftController() = default;
    ResultScreenGiftController(const ResultScreenGiftController& other);

    const int OpenAnimationHash = Platform::Animator::StringToHash("IsOpening");
    /// Not used.
    const int OpenedAnimationHash = Platform::Animator::StringToHash("IsOpened");

    Platform::Transform* GiftBoxTransform() const { return _giftBoxTransform ? &_giftBoxTransform->GetTransform() : nullptr; }
    float Progress() const { return _progress; }
    /// The bottom half fills over the first share of the progress, the top half over the last;
    /// at 1 both are marked filled. Nothing when approximately equal to the current value.
    void SetProgressValue(float progress);
    void SetProgressImmediate(float progress);
    /// Tweens the progress (out-quad after `delay`), then calls back.
    void SetProgress(float progress, float duration, float delay, std::function<void()> callback);
    void SetAnimatorActive(bool active);
    /// Sets the animator's "IsOpening"; the callback is not used.
    void Open(std::function<void()> callback);
    void KillTweens();

    /// The box's object; its transform scales the box in.
    Platform::ObjectRef<Platform::GameObject> _giftBoxTransform;
    Platform::ObjectRef<Platform::Animator> _animator;
    Platform::ObjectRef<Wendax::UI::GiftBox> _bottomPart, _topPart;
    float _bottomRelativeHeight = 0.5f;
    float _topRelativeHeight = 0.5f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreenGiftController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override { KillTweens(); }

private:
    float _progress = std::numeric_limits<float>::lowest();
};

/// Tweens carry the segment as id and run on unscaled time. Main thread.
class ResultScreenGiftProgressSegmentBase : public Platform::Component {
public:
    virtual void SetProgressImmediate(float progress) = 0;
    virtual void SetProgress(float progress, float duration, float delay, std::function<void()> callback) = 0;
    virtual void SetActive(bool isActive) = 0;
    float Progress() const { return _progress; }

protected:
    ResultScreenGiftProgressSegmentBase() = default;
    ResultScreenGiftProgressSegmentBase(const ResultScreenGiftProgressSegmentBase& other) : Component(other) {}
    /// Tweens the progress to `progress` (out-quad after `delay`); `done` when it ends.
    void TweenProgress(float progress, float duration, float delay, std::function<void()> done);
    /// Stores the value and lays it out; nothing when approximately equal.
    void SetProgressValue(float value);
    virtual void ApplyProgress(float value) = 0;
    void OnDestroy() override;

private:
    float _progress = std::numeric_limits<float>::lowest();
};

class ResultScreenGiftProgressSegment final : public ResultScreenGiftProgressSegmentBase {
public:
    ResultScreenGiftProgressSegment() = default;
    ResultScreenGiftProgressSegment(const ResultScreenGiftProgressSegment& other)
        : ResultScreenGiftProgressSegmentBase(other), _fill(other._fill) {}

    void Initialize(Platform::Color color);
    void SetProgressImmediate(float progress) override;
    void SetProgress(float progress, float duration, float delay, std::function<void()> callback) override;
    /// Shows or hides the fill.
    void SetActive(bool isActive) override;

    Platform::ObjectRef<Platform::Graphic> _fill;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreenGiftProgressSegment>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_fill); }
    /// The fill's right anchor, no size offset.
    void ApplyProgress(float value) override;
};

class ResultScreenGiftProgressFadeSegment final : public ResultScreenGiftProgressSegmentBase {
public:
    ResultScreenGiftProgressFadeSegment() = default;
    ResultScreenGiftProgressFadeSegment(const ResultScreenGiftProgressFadeSegment& other)
        : ResultScreenGiftProgressSegmentBase(other),
          _fillContainer(other._fillContainer),
          _fill(other._fill),
          _backContainer(other._backContainer),
          _back(other._back),
          _backColor(other._backColor) {}

    /// The fill takes the stops, the back the same locations and alphas in the back colour; both
    /// as wide as the segment.
    void Initialize(const std::vector<Wendax::UI::GradientStop>& stops);
    void SetProgressImmediate(float progress) override;
    /// As SetProgressImmediate's preparation, then the tween; at its end the back goes.
    void SetProgress(float progress, float duration, float delay, std::function<void()> callback) override;
    /// The fill's container when active, the back's when not.
    void SetActive(bool isActive) override;

    Platform::ObjectRef<Platform::RectMask2D> _fillContainer;
    Platform::ObjectRef<Wendax::UI::LinearMultipleGradientImage> _fill;
    Platform::ObjectRef<Platform::RectMask2D> _backContainer;
    Platform::ObjectRef<Wendax::UI::LinearMultipleGradientImage> _back;
    Platform::Color _backColor{1, 1, 1, 0.3f};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreenGiftProgressFadeSegment>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// The fill container's right anchor and the back container's left anchor.
    void ApplyProgress(float value) override;

private:
    void Prepare();
};

/// Tweens carry the item as id and run on unscaled time. Main thread.
class ResultScreenGiftProgressItem final : public Platform::Component {
public:
    ResultScreenGiftProgressItem() = default;
    ResultScreenGiftProgressItem(const ResultScreenGiftProgressItem&) = default;

    /// The reward icon with the entity's own amount.
    void Initialize(const IEntity& entity);
    void SetActiveImmediate();
    void SetInactiveImmediate();
    /// After `delay`: active colour at 1.2 scale easing back, the reward icon for the gift icon, the
    /// check popping in.
    void SetActive(float delay);
    bool IsActive() const { return _isActive; }

    Platform::ObjectRef<Platform::Graphic> _back;
    Platform::ObjectRef<RewardItem> _view;
    Platform::ObjectRef<Platform::Image> _giftIcon;
    Platform::ObjectRef<Platform::RectTransform> _check;
    Platform::Color _inactiveColor{0.6f, 0.6f, 0.6f, 1};
    Platform::Color _activeColor{1, 0.8f, 0.2f, 1};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreenGiftProgressItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void Show(bool active);

    bool _isActive = false;
};

/// Main thread.
class ResultScreenGiftProgressController final : public Platform::Component {
public:
    ResultScreenGiftProgressController() = default;
    /// A copy takes the layout, not the segments and items made.
    ResultScreenGiftProgressController(const ResultScreenGiftProgressController& other);

    /// Lays the bar out for the gift (W the segments root's width, x from its centre): after a
    /// first gift the side segments, the gift's level segments and the previous and current gifts'
    /// items; for the first gift its level segments from the left limit and its item in the middle.
    /// The segment of the level just played becomes the active one. A gift of more than
    /// MaxLevelSegments levels (remote settings may say anything) is drawn with that many, each
    /// standing for an equal share of its levels; the value is logged once.
    void Initialize(const GiftRewardSettings& gift, const ResultScreenGiftReward& handler);
    /// The most level segments a bar draws: the group is 600 wide, and a segment for each of
    /// millions of levels would be made, and drawn, narrower than a pixel.
    static constexpr std::int32_t MaxLevelSegments = 100;
    void PrepareElements();
    void AnimateSegment(float duration, float delay, std::function<void()> callback);
    void AnimateItem(float delay);

    const std::vector<Platform::ObjectRef<ResultScreenGiftProgressSegmentBase>>& Segments() const { return _segments; }
    /// Every segment made, left to right (the side segments first).
    const std::vector<Platform::ObjectRef<ResultScreenGiftProgressSegmentBase>>& AllSegments() const { return _allSegments; }
    const std::vector<Platform::ObjectRef<ResultScreenGiftProgressItem>>& Items() const { return _items; }
    ResultScreenGiftProgressSegmentBase* ActiveSegment() const { return _activeSegment.Get(); }
    ResultScreenGiftProgressItem* ActiveItem() const { return _activeItem.Get(); }

    Platform::ObjectRef<Platform::RectTransform> _segmentsRoot;
    Platform::ObjectRef<Platform::RectTransform> _progressBack, _progressBackFade;
    Platform::ObjectRef<ResultScreenGiftProgressSegment> _progressSegmentTemplate;
    Platform::ObjectRef<ResultScreenGiftProgressFadeSegment> _progressFadeSegmentTemplate;
    std::vector<Platform::Color> _segmentColors;
    float _progressFadeOffset = 20;
    float _progressFadeWidth = 100;
    float _segmentsGroupSpacing = 40;
    float _segmentsGroupWidth = 600;
    Platform::ObjectRef<Platform::RectTransform> _itemsRoot;
    Platform::ObjectRef<ResultScreenGiftProgressItem> _itemTemplate;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreenGiftProgressController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    using SegmentList = std::vector<Platform::ObjectRef<ResultScreenGiftProgressSegmentBase>>;
    void InitializeSegments(std::int32_t count, float width, std::size_t colorIndex, SegmentList& list);
    void InitializeSideSegments(std::int32_t count, float width, float offset, std::size_t colorIndex, SegmentList* list);
    ResultScreenGiftProgressItem* CreateItem(const RewardSettings& reward, float x);
    Platform::Color ColorAt(std::size_t index) const;
    float Width() const;

    SegmentList _segments;
    SegmentList _allSegments;
    std::vector<Platform::ObjectRef<ResultScreenGiftProgressItem>> _items;
    std::vector<std::unique_ptr<IEntity>> _entities;
    Platform::ObjectRef<ResultScreenGiftProgressSegmentBase> _activeSegment;
    Platform::ObjectRef<ResultScreenGiftProgressItem> _activeItem;
};

/// A gift's reward with its preview and icon; nothing in the game reads it.
struct ResultScreenGiftDescriptor {
    RewardSettings rewardSettings;
    std::string preview;
    std::string icon;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreenGiftController, "Game.ResultScreenGiftController")
PLATFORM_TYPE_NAME(Game::ResultScreenGiftProgressSegmentBase, "Game.ResultScreenGiftProgressSegmentBase")
PLATFORM_TYPE_NAME(Game::ResultScreenGiftProgressSegment, "Game.ResultScreenGiftProgressSegment")
PLATFORM_TYPE_NAME(Game::ResultScreenGiftProgressFadeSegment, "Game.ResultScreenGiftProgressFadeSegment")
PLATFORM_TYPE_NAME(Game::ResultScreenGiftProgressItem, "Game.ResultScreenGiftProgressItem")
PLATFORM_TYPE_NAME(Game::ResultScreenGiftProgressController, "Game.ResultScreenGiftProgressController")
