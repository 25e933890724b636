/*
 * Fills reward cells and the big reward container from an entity's view, and lays out the scripts
 * that sit on reward templates. A cell finds out by dynamic_cast what the view offers, prefers a
 * cloned template to a plain icon, and hands the view on to the template's own RewardViewBase
 * script. The container chooses in the same way between a 3D object and an icon. Its gift box has
 * to be shown before it can be opened, and deactivating the container clears the reward.
 */
#include "economy/RewardViews.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "app/TaskExtensions.h"
#include "economy/Entities.h"
#include "economy/EntityViews.h"
#include "economy/PrefabTemplates.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Game {

namespace {

using Platform::Vector2;

// Uses the runtime type, so a Game::Chair gives "Chair". __cxa_demangle allocates its result with
// malloc, hence the free once the text is copied; on failure the raw type name is used and free
// gets a harmless null.
std::string KindName(const IEntity& entity) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(entity).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(entity).name();
    std::free(demangled);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Game time, checked once a frame whether or not the container is shown: hidden and shown again,
// it still calls back; only its destruction ends the wait without the callback.
Platform::Task<void> CallBackAfterAsync(Platform::ObjectRef<RewardContainerHandler> container, float delay,
                                        std::function<void()> callback) {
    float elapsed = 0.0f;
    // The frame is awaited before the time is tested, so even a delay of 0 calls back no earlier
    // than the next frame. With frames of 0.2 s, a delay of 0.5 s ends on the third.
    do {
        co_await Platform::NextFrame();
        if (!container) co_return;
        elapsed += Platform::FrameLoop::Instance().DeltaTime();
    } while (elapsed < delay);
    if (callback) callback();
}

// A null view gives null, just like a view without the interface, so callers need a single test.
template <class Capability>
const Capability* As(const EntityView* view) {
    return dynamic_cast<const Capability*>(view);
}

// A clone of the named template under `parent`, or null (logged) when the scene has none.
Platform::GameObject* CloneTemplate(const std::string& name, Platform::GameObject& parent) {
    auto* templates = PrefabTemplates::Instance();
    auto* clone = templates ? templates->InstantiatePrefab(name, &parent.GetTransform()) : nullptr;
    if (!clone) Platform::Console::LogError("No template object is named '" + name + "'; the reward shows without it.");
    return clone;
}

void Stretch(Platform::GameObject& object) {
    auto* rect = object.GetComponent<Platform::RectTransform>();
    if (!rect) rect = &object.AddComponent<Platform::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({});
    rect->SetAnchoredPosition({});
}

std::string AmountText(std::int32_t amount) { return "x" + std::to_string(amount); }

}  // namespace

void RewardItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_view);
    remap.Remap(_icon);
    remap.Remap(_amount);
    remap.Remap(_shine);
}

void RewardItem::Initialize(const IEntity& entity, std::int32_t amount) {
    const EntityView* view = entity.View();
    // Passing -1 for an entity with an amount of 3 shows 3; passing 5 shows 5.
    const std::int32_t shown = std::max(amount, entity.Amount());
    const auto* view2D = As<I2DView>(view);
    const auto* sprite = As<ISpriteView>(view);
    if (view2D && !view2D->Entity2DView().empty()) {
        if (auto* icon = _icon.Get()) icon->GetGameObject().SetActive(false);
        if (auto* parent = _view.Get()) {
            if (auto* instance = CloneTemplate(view2D->Entity2DView(), parent->GetGameObject())) {
                Stretch(*instance);
                if (auto* script = instance->GetComponent<RewardViewBase>()) script->Initialize(view, shown);
            }
        }
    } else if (sprite && _icon.Get()) {
        auto& icon = *_icon.Get();
        icon.SetSprite(sprite->Icon());
        icon.SetPreserveAspect(true);
        if (_useIconNativeSize) {
            if (auto* rect = icon.GetComponent<Platform::RectTransform>()) {
                // With the anchors together in the centre, the size delta is the size itself, so
                // the picture's width and height can be set directly.
                rect->SetPivot({0.5f, 0.5f});
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                if (const auto& picture = sprite->Icon()) rect->SetSizeDelta({picture->Width(), picture->Height()});
            }
        }
    } else {
        throw Platform::ArgumentException("RewardItem doesn't support " + KindName(entity));
    }
    if (auto* shine = _shine.Get()) {
        if (const auto* shineView = As<IShine>(view)) {
            shine->SetColor(shineView->ShineColor());
            // A shine colour with zero alpha counts as no shine.
            shine->GetGameObject().SetActive(shineView->ShineColor().a > 0.0f);
        } else {
            shine->GetGameObject().SetActive(false);
        }
    }
    if (auto* label = _amount.Get()) label->SetText(AmountText(shown));
}

void RewardItemResizeModifier::Modify(const IEntity& entity, std::int32_t amount) {
    // Counts the items beyond the first: 3 items with a maximum of 5 give 2, and a cell 100 wide
    // with an _expandValue.x of 0.5 grows to 200. A second call would grow the cell again from its
    // new size.
    const std::int32_t n = std::min(std::max(entity.Amount(), amount), _maxItemsCount) - 1;
    if (n <= 0) return;
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) return;
    const Vector2 size = rect->SizeDelta();
    rect->SetSizeDelta({size.x + size.x * _expandValue.x * static_cast<float>(n), size.y + size.y * _expandValue.y * static_cast<float>(n)});
}

void RewardItemScaleModifier::Modify(const IEntity& entity, std::int32_t) {
    auto* view = _view.Get();
    if (!view) return;
    // The first entry for the type wins; a type without one gets _defaultScale instead of keeping
    // the scale it had.
    auto found = std::find_if(_scales.begin(), _scales.end(), [&](const RewardItemScale& s) { return s.rewardType == entity.Type(); });
    view->GetTransform().SetLocalScale(found == _scales.end() ? _defaultScale : found->scale);
}

void AvatarRewardView::Initialize(const EntityView* entityView, std::int32_t) {
    const auto* sprite = As<ISpriteView>(entityView);
    if (auto* avatar = _avatar.Get(); sprite && avatar) avatar->SetSprite(sprite->Icon());
}

float ItemsPackRewardView::GetRelativeItemHeight(std::int32_t itemsCount) const {
    // One item takes the full height; five at an offset of 0.068 give 1 / 1.272, about 0.786.
    return 1.0f / (_relativeOffset.y * static_cast<float>(itemsCount - 1) + 1.0f);
}

void ItemsPackRewardView::Initialize(const EntityView* entityView, std::int32_t amount) {
    const auto* sprite = As<ISpriteView>(entityView);
    if (!sprite) return;
    const std::int32_t n = std::min(amount, _maxItemsCount);
    if (n < 1) return;
    const auto& picture = sprite->Icon();
    const float aspect = picture && picture->Height() > 0.0f ? picture->Width() / picture->Height() : 1.0f;
    const float h = GetRelativeItemHeight(n);
    const float w = h * aspect;
    // Centres the whole fan. Five square icons at the default offset span 0.786 + 4 x 0.192 =
    // 1.554 of the width, so x0 is -0.277 and the fan reaches equally far past both sides.
    const float x0 = (1.0f - w - _relativeOffset.x * static_cast<float>(n - 1)) / 2.0f;
    for (std::int32_t i = 0; i < n; ++i) {
        auto& item = GetGameObject().CreateChild("item_" + std::to_string(i));
        // Siblings are drawn in order, so moving each new icon to the start of the list puts it
        // behind the earlier ones.
        item.SetSiblingIndex(0);
        auto& rect = item.AddComponent<Platform::RectTransform>();
        const Vector2 min{x0 + _relativeOffset.x * static_cast<float>(i), _relativeOffset.y * static_cast<float>(i)};
        rect.SetAnchors(min, {min.x + w, min.y + h});
        rect.SetSizeDelta({});
        rect.SetAnchoredPosition({});
        auto& image = item.AddComponent<Platform::Image>();
        image.SetSprite(picture);
        image.SetPreserveAspect(true);
    }
}

void SmartButtonRewardView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_shadow);
    remap.Remap(_side);
    remap.Remap(_top);
    remap.Remap(_stroke);
    remap.Remap(_view);
}

void SmartButtonRewardView::Initialize(const EntityView* entityView, std::int32_t) {
    UpdateLayout();
    const auto* sprite = As<ISpriteView>(entityView);
    if (auto* view = _view.Get(); sprite && view) {
        view->SetSprite(sprite->Icon());
        view->SetPreserveAspect(true);
    }
}

void SmartButtonRewardView::LateUpdate() {
    const auto* rect = GetComponent<Platform::RectTransform>();
    // Before its first layout (initialised at 0 x 0) the frame is as designed, at _size.
    const Vector2 laidOut = _actualSize.value_or(_size);
    if (rect && (rect->GetRect().width != laidOut.x || rect->GetRect().height != laidOut.y)) UpdateLayout();
}

void SmartButtonRewardView::UpdateLayout() {
    const auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) return;
    const float width = rect->GetRect().width, height = rect->GetRect().height;
    // A rectangle without area is left for a later frame. Scaling by 0 would collapse the parts,
    // and since each layout starts from the previous result they could not grow back.
    if (width == 0.0f || height == 0.0f) return;
    // The first layout scales from the designed size, later ones from the size last laid out. A
    // _size of 200 x 100 in a rectangle of 300 x 100 gives factors of 1.5 and 1.
    if (!_actualSize) _actualSize = _size;
    if (_actualSize->x == 0.0f || _actualSize->y == 0.0f) return;
    const Vector2 relative{width / _actualSize->x, height / _actualSize->y};
    const float dx = relative.x - 1.0f, dy = relative.y - 1.0f;
    if (dx * dx + dy * dy < 1e-10f) return;
    // Halves round to even, as the frame's authoring tool does.
    auto round = [](float value) { return std::nearbyint(value); };
    for (auto* part : {_shadow.Get(), _side.Get(), _top.Get(), _stroke.Get()}) {
        if (!part) continue;
        if (auto* partRect = part->GetComponent<Platform::RectTransform>()) {
            // Offsets from the anchors' corners: min = position - size x pivot, max = min + size.
            const Vector2 size = partRect->SizeDelta(), pivot = partRect->Pivot(), position = partRect->AnchoredPosition();
            const Vector2 offsetMin{position.x - size.x * pivot.x, position.y - size.y * pivot.y};
            const Vector2 offsetMax{offsetMin.x + size.x, offsetMin.y + size.y};
            // The edges are scaled and rounded, then size and position are derived from them. A
            // size of 100 at position 10 with pivot 0.5 spans -40 to 60; at a factor of 1.5 it
            // spans -60 to 90, so the size becomes 150 and the position 15.
            const Vector2 newMin{round(offsetMin.x * relative.x), round(offsetMin.y * relative.y)};
            const Vector2 newMax{round(offsetMax.x * relative.x), round(offsetMax.y * relative.y)};
            const Vector2 newSize{newMax.x - newMin.x, newMax.y - newMin.y};
            partRect->SetSizeDelta(newSize);
            partRect->SetAnchoredPosition({newMin.x + newSize.x * pivot.x, newMin.y + newSize.y * pivot.y});
        }
        // The radius follows the width factor alone: 8 at a factor of 1.5 becomes 12.
        part->SetRadius(round(part->Radius() * relative.x));
    }
    // Has to match the size the parts were just scaled to, as the next layout takes its factors
    // from it and LateUpdate compares against it.
    _actualSize = Vector2{width, height};
}

void RewardContainerTierShine::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rays);
    remap.Remap(_backgroundSpot);
    remap.Remap(_foregroundSpot);
}

void RewardContainerTierShine::UpdateContent(RewardContainerTier tier) {
    // If a tier is listed twice, the first config is used.
    auto found = std::find_if(_configs.begin(), _configs.end(), [tier](const RewardContainerTierShineConfig& c) { return c.tier == tier; });
    if (found == _configs.end()) return;
    for (auto* graphic : {_rays.Get(), _backgroundSpot.Get(), _foregroundSpot.Get()}) {
        if (!graphic) continue;
        const float alpha = graphic->GetColor().a;
        graphic->SetColor({found->color.r, found->color.g, found->color.b, alpha});
    }
}

// _rewardObject is not copied: a copy sharing it would destroy the original's reward in its own
// OnDisable. Because the members are listed by hand, a new one has to be added here too.
RewardContainerHandler::RewardContainerHandler(const RewardContainerHandler& other)
    : Component(other),
      _rewardRoot(other._rewardRoot),
      _rewardImage(other._rewardImage),
      _tierShine(other._tierShine),
      _amountText(other._amountText),
      _animator(other._animator),
      _viewAnimation(other._viewAnimation),
      _callbackDelay(other._callbackDelay) {}

void RewardContainerHandler::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rewardRoot);
    remap.Remap(_rewardImage);
    remap.Remap(_tierShine);
    remap.Remap(_amountText);
    remap.Remap(_animator);
    remap.Remap(_viewAnimation);
}

void RewardContainerHandler::Show(const IEntity* rewardEntity, bool showAmount) {
    if (!rewardEntity) return;
    GetGameObject().SetActive(true);
    auto* animation = _viewAnimation.Get();
    if (animation) animation->Prepare();
    const EntityView* view = rewardEntity->View();
    const auto* view3D = As<I3DView>(view);
    const auto* sprite = As<ISpriteView>(view);
    // A 3D template wins over an icon. Without a root to hold it the icon is tried, and with
    // neither the container opens with at most the amount. The clone is kept in _rewardObject for
    // HideReward and OnDisable.
    if (auto* root = _rewardRoot.Get(); view3D && !view3D->Entity3DView().empty() && root) {
        root->SetActive(true);
        _rewardObject = CloneTemplate(view3D->Entity3DView(), *root);
    } else if (auto* image = _rewardImage.Get(); sprite && sprite->Icon() && image) {
        image->SetSprite(sprite->Icon());
        image->SetEnabled(true);
    }
    if (auto* text = _amountText.Get()) {
        text->SetEnabled(showAmount);
        text->SetText(AmountText(rewardEntity->Amount()));
    }
    if (animation) animation->AnimateIn(0.0f, nullptr);
}

void RewardContainerHandler::ShowGiftBox() {
    GetGameObject().SetActive(true);
    auto* animator = _animator.Get();
    if (!animator) return;
    // OpenGiftBox does nothing unless the animator is active and enabled, so both are set here.
    // Clearing the flag closes the box again after an earlier opening.
    animator->GetGameObject().SetActive(true);
    animator->SetEnabled(true);
    animator->SetBool(IsOpeningParameter, false);
}

void RewardContainerHandler::OpenGiftBox(std::function<void()> callback) {
    auto* animator = _animator.Get();
    if (!animator || !animator->IsActiveAndEnabled()) return;
    animator->SetBool(IsOpeningParameter, true);
    // The wait holds an ObjectRef instead of a raw pointer so that it can notice the container's
    // destruction. Each call starts a wait of its own.
    auto waiting = CallBackAfterAsync(Platform::ObjectRef<RewardContainerHandler>(this), _callbackDelay, std::move(callback));
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(waiting);
}

void RewardContainerHandler::HideReward() {
    if (auto* reward = _rewardObject.Get()) reward->SetActive(false);
    if (auto* text = _amountText.Get()) text->SetEnabled(false);
}

void RewardContainerHandler::Hide() { GetGameObject().SetActive(false); }

void RewardContainerHandler::HideWithAnimation() {
    auto* animation = _viewAnimation.Get();
    if (!animation) return;
    // The animation may end after the container is gone, so the callback captures a reference it
    // can test.
    Platform::ObjectRef<Platform::GameObject> container(&GetGameObject());
    animation->AnimateOut(0.0f, [container] {
        if (container) container->SetActive(false);
    });
}

void RewardContainerHandler::SetTier(RewardContainerTier tier) {
    if (auto* shine = _tierShine.Get()) shine->UpdateContent(tier);
}

// Runs when the container is deactivated, as Hide and the end of HideWithAnimation do. Without it
// the last icon would still be enabled at the next Show and appear beside a new 3D object.
void RewardContainerHandler::OnDisable() {
    if (auto* reward = _rewardObject.Get()) Platform::Object::Destroy(reward);
    _rewardObject.Reset();
    if (auto* image = _rewardImage.Get()) image->SetEnabled(false);
}

}  // namespace Game
