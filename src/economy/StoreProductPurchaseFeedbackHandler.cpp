/*
 * Flies copies of a sprite from one rect to another, staggered in time, and reports when the last
 * one lands. Play takes the sprite and count from the entity and queues one Launch per icon.
 * Launch takes an item from the pool or clones the template, places it through LocalPoint and
 * tweens it along FlightPath while it shrinks. When a flight completes, its item is hidden and
 * goes back to the pool for a later Launch. The tweens outlive the calls that create them, so
 * their lambdas hold ObjectRefs and test them before use.
 */
#include "economy/StoreProductPurchaseFeedbackHandler.h"

#include <algorithm>
#include <optional>
#include <string>

#include "economy/Descriptors.h"
#include "economy/EnergyLibrary.h"
#include "economy/Entities.h"
#include "framework/host/UICamera.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

struct FlyingIcon {
    std::string sprite;
    std::int32_t amount = 0;
};

// A missing library or descriptor gives an empty sprite rather than nullopt, so the flight and its
// callback still run. nullopt is kept for a null entity or one of another type.
std::optional<FlyingIcon> IconOf(const IEntity* entity) {
    if (!entity) return std::nullopt;
    if (const auto* pack = dynamic_cast<const ItemsPackEntity*>(entity)) {
        const auto* library = ResourcesLibrary::Instance();
        const auto* descriptor = library ? library->GetInventoryPackDescriptor(pack->PackType) : nullptr;
        return FlyingIcon{descriptor ? descriptor->bigIcon : std::string(), entity->Amount()};
    }
    if (dynamic_cast<const EnergyEntity*>(entity)) {
        const auto* library = EnergyLibrary::Instance();
        const auto* view = library ? library->GetDefaultViewSettings() : nullptr;
        return FlyingIcon{view ? view->View() : std::string(), entity->Amount()};
    }
    if (dynamic_cast<const ExperienceEntity*>(entity)) {
        const auto* library = ResourcesLibrary::Instance();
        const auto* descriptor = library ? library->GetDefaultExperienceDescriptor() : nullptr;
        return FlyingIcon{descriptor ? descriptor->bigIconCleared : std::string(), entity->Amount()};
    }
    return std::nullopt;
}

}  // namespace

void StoreProductPurchaseFeedbackHandler::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_targetPoint);
    remap.Remap(_itemTemplate);
}

// Play and Launch both give their sequences this handler as id, so one kill reaches the queued
// launches and the icons in flight.
void StoreProductPurchaseFeedbackHandler::OnDestroy() { Tw::Tweens::Kill(this); }

std::vector<Tw::BezierSegment> StoreProductPurchaseFeedbackHandler::FlightPath(Vector3 start, Vector3 end, float amplitude, float c) {
    const float middle = end.x + (start.x - end.x) * 0.5f;
    const float apex = start.y + amplitude;
    // Each segment lists its end point first, then its two control points. From (0, 0) to (400,
    // -200) with amplitude 300 and c 0.3, middle is 200 and apex 300: the first curve ends at
    // (200, 300) with controls (0, 90) and (140, 300), the second at (400, -200) with controls
    // (320, 300) and (400, -50). The controls next to the apex share its height, so the path is
    // level there and the curves join without a kink.
    return {{{middle, apex, 0.0f}, {start.x, start.y + amplitude * c, 0.0f}, {middle + c * (start.x - middle), apex, 0.0f}},
            {{end.x, end.y, 0.0f}, {middle + c * (end.x - start.x), apex, 0.0f}, {end.x, end.y + c * (apex - end.y), 0.0f}}};
}

// Goes from the rect's centre to a screen pixel and from there into the handler's own rect, so
// that start and end share one space even when they sit under different canvases. Any failed step
// gives the origin.
Platform::Vector2 StoreProductPurchaseFeedbackHandler::LocalPoint(const Platform::RectTransform& rect) const {
    const auto* own = GetComponent<Platform::RectTransform>();
    const auto pixel = Platform::RectTransformUtility::PixelCenter(rect);
    if (!own || !pixel) return {0.0f, 0.0f};
    // The UI camera draws the screens; a canvas of its own camera maps through that one.
    const auto* holder = Wendax::UICamera::Instance();
    const Platform::Camera* camera = holder ? holder->Camera() : nullptr;
    if (auto* canvas = own->GetComponentInParent<Platform::Canvas>(true))
        if (auto* own_camera = canvas->RootCanvas().WorldCamera()) camera = own_camera;
    Platform::Vector2 local{0.0f, 0.0f};
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, *pixel, camera, local)) return {0.0f, 0.0f};
    return local;
}

void StoreProductPurchaseFeedbackHandler::Play(const IEntity* entity, Platform::RectTransform* source, Platform::RectTransform* target,
                                               std::function<void()> callback) {
    // Of the early exits here, this one leaves the callback uncalled, so a caller that waits for
    // it must pass a source.
    if (!source) return;
    const auto icon = IconOf(entity);
    if (!icon) {
        if (callback) callback();
        return;
    }
    if (!target) target = _targetPoint.Get();
    auto count = icon->amount * _itemsMultiplier;
    // A limit below 1, such as the default -1, means no cap. An amount of 5 with multiplier 2
    // gives 10 icons, and a limit of 6 cuts that to 6.
    if (_itemsLimit >= 1) count = std::min(count, _itemsLimit);
    if (count <= 0) {
        if (callback) callback();
        return;
    }
    Platform::ObjectRef<StoreProductPurchaseFeedbackHandler> self(this);
    Platform::ObjectRef<Platform::RectTransform> from(source), to(target);
    auto sequence = Tw::Tweens::CreateSequence();
    for (std::int32_t k = 0; k < count; ++k) {
        const bool last = k == count - 1;
        // Runs after Play has returned, so the sprite name is copied into the lambda and the
        // source is checked again when its turn comes.
        sequence.AppendCallback([self, from, to, sprite = icon->sprite, last, callback] {
            if (self && from) self->Launch(sprite, from.Get(), to.Get(), last, callback);
        });
        // With the default 0.1 s, three icons start at 0, 0.1 and 0.2 s.
        sequence.AppendInterval(_flyingInterval);
    }
    sequence.SetUpdate(true).SetId(this);
}

void StoreProductPurchaseFeedbackHandler::Launch(const std::string& sprite, Platform::RectTransform* source, Platform::RectTransform* target,
                                                 bool last, const std::function<void()>& callback) {
    StoreProductPurchaseFeedbackItem* item = nullptr;
    // A pooled reference may have lost its item; such entries are dropped until a live one turns
    // up or the pool is empty.
    while (!item && !_availableItems.empty()) {
        item = _availableItems.back().Get();
        _availableItems.pop_back();
    }
    if (!item) {
        auto* itemTemplate = _itemTemplate.Get();
        if (!itemTemplate) {
            Platform::Console::LogError("StoreProductPurchaseFeedbackHandler: no icon template to fly.");
            // The last icon still reports when it cannot fly, so the caller is not left waiting.
            if (last && callback) callback();
            return;
        }
        // Parented to the handler, because the positions from LocalPoint are in the handler's
        // space.
        item = Platform::Object::Instantiate(itemTemplate->GetGameObject(), &GetTransform()).GetComponent<StoreProductPurchaseFeedbackItem>();
        if (!item) return;
    }
    item->GetGameObject().SetActive(true);
    if (auto* view = item->_view.Get()) {
        view->SetSprite(sprite.empty() ? nullptr : std::make_shared<const Platform::Sprite>(sprite));
        view->SetPreserveAspect(true);
    }
    auto& rect = Wendax::ScreenDocument::Rect(item->GetGameObject());
    // Sets the anchors whatever the template carries: the anchored position then counts from the
    // middle of the parent, and the size delta below is the full size of the icon.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(source->GetRect().Size());
    // A pooled item still has the half scale its last flight ended with.
    item->GetTransform().SetLocalScale(Vector3::one);
    const auto start = LocalPoint(*source);
    // Without a target the icon flies to the origin of the handler's space.
    const auto end = target ? LocalPoint(*target) : Platform::Vector2{0.0f, 0.0f};
    rect.SetAnchoredPosition(start);
    Platform::ObjectRef<Platform::RectTransform> moved(&rect);
    Platform::ObjectRef<StoreProductPurchaseFeedbackItem> flying(item);
    Platform::ObjectRef<StoreProductPurchaseFeedbackHandler> self(this);
    auto path = Tw::BezierPathTween::To(
        [moved] { return moved ? Vector3{moved->AnchoredPosition().x, moved->AnchoredPosition().y, 0.0f} : Vector3::zero; },
        [moved](Vector3 value) {
            if (moved) moved->SetAnchoredPosition({value.x, value.y});
        },
        FlightPath({start.x, start.y, 0.0f}, {end.x, end.y, 0.0f}, _flyingAmplitude, _flyingCurveCoeff), _flyingDuration);
    Platform::ObjectRef<Platform::GameObject> object(&item->GetGameObject());
    auto scale = Tw::Tweens::To<Vector3>([object] { return object ? object->GetTransform().LocalScale() : Vector3::one; },
                                         [object](Vector3 value) {
                                             if (object) object->GetTransform().SetLocalScale(value);
                                         },
                                         Vector3::one * 0.5f, _flyingDuration);
    auto flight = Tw::Tweens::CreateSequence();
    // Join runs the scale alongside the path; both last _flyingDuration, so the icon reaches half
    // size just as it lands.
    flight.Append(path).Join(scale).SetUpdate(true).SetId(this);
    // Items return to the pool only on landing. At the defaults, 0.1 s apart and 1 s in flight,
    // about ten are in the air before the first can be reused. The callback does not depend on the
    // item or the handler still being there.
    flight.OnComplete([self, flying, last, callback] {
        if (auto* landed = flying.Get()) {
            landed->GetGameObject().SetActive(false);
            if (self) self->_availableItems.emplace_back(landed);
        }
        if (last && callback) callback();
    });
}

}  // namespace Game
