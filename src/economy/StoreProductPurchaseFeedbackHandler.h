#pragma once
// The feedback that flies obtained packs, energy and experience from a card or an icon to a
// target: the store's cards, the energy store and the events' premium daily reward use it.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/BezierPathTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game {

class IEntity;

/// One flying icon of the purchase feedback.
class StoreProductPurchaseFeedbackItem final : public Platform::Component {
public:
    StoreProductPurchaseFeedbackItem() = default;
    StoreProductPurchaseFeedbackItem(const StoreProductPurchaseFeedbackItem&) = default;

    Platform::ObjectRef<Platform::Image> _view;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreProductPurchaseFeedbackItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_view); }
};

/// Flies icons of obtained packs, energy or experience from a card to a target point, along two
/// cubic Bézier curves over an apex above the start. Finished icons are pooled under the handler.
class StoreProductPurchaseFeedbackHandler final : public Platform::Component {
public:
    StoreProductPurchaseFeedbackHandler() = default;
    StoreProductPurchaseFeedbackHandler(const StoreProductPurchaseFeedbackHandler& other)
        : Component(other), _targetPoint(other._targetPoint), _itemTemplate(other._itemTemplate), _flyingInterval(other._flyingInterval),
          _flyingAmplitude(other._flyingAmplitude), _flyingDuration(other._flyingDuration), _flyingCurveCoeff(other._flyingCurveCoeff),
          _itemsLimit(other._itemsLimit), _itemsMultiplier(other._itemsMultiplier) {}
    Platform::RectTransform* TargetPoint() const { return _targetPoint.Get(); }
    void SetTargetPoint(Platform::RectTransform* target) { _targetPoint = target; }

    /// Flies the entity's icons from `source` to `target` (null: the target point); `callback` when
    /// the last lands. No source: nothing. An entity that is no items pack, energy or experience
    /// (or none), or a count of 0: the callback at once.
    void Play(const IEntity* entity, Platform::RectTransform* source, Platform::RectTransform* target, std::function<void()> callback);
    /// The flight from `start` to `end`: to the apex (midway, `amplitude` above the start) and down.
    static std::vector<Platform::Tweening::BezierSegment> FlightPath(Platform::Vector3 start, Platform::Vector3 end, float amplitude,
                                                                     float curveCoeff);
    std::size_t PooledItems() const { return _availableItems.size(); }

    Platform::ObjectRef<Platform::RectTransform> _targetPoint;
    Platform::ObjectRef<StoreProductPurchaseFeedbackItem> _itemTemplate;
    float _flyingInterval = 0.1f;
    float _flyingAmplitude = 300.0f;
    float _flyingDuration = 1.0f;
    float _flyingCurveCoeff = 0.3f;
    std::int32_t _itemsLimit = -1;
    std::int32_t _itemsMultiplier = 1;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreProductPurchaseFeedbackHandler>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void Launch(const std::string& sprite, Platform::RectTransform* source, Platform::RectTransform* target, bool last,
                const std::function<void()>& callback);
    Platform::Vector2 LocalPoint(const Platform::RectTransform& rect) const;

    std::vector<Platform::ObjectRef<StoreProductPurchaseFeedbackItem>> _availableItems;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StoreProductPurchaseFeedbackItem, "Game.StoreProductPurchaseFeedbackItem")
PLATFORM_TYPE_NAME(Game::StoreProductPurchaseFeedbackHandler, "Game.StoreProductPurchaseFeedbackHandler")
