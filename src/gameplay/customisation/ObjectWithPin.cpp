/*
 * Gives an editable object a clickable screen pin and keeps the pin's look in step with the
 * object's state. InitPin has to succeed first: it finds the point, hides any authored Pin and
 * stores the new screen pin in _uiPin. The methods that show, hide, price or query the pin go
 * through that reference and do nothing, or answer false, while it is empty. The world-space Pin
 * animates its own circle, and showing or hiding it first stops the tweens still running there.
 */
#include "gameplay/customisation/ObjectWithPin.h"

#include <optional>
#include <string>

#include "app/AppHost.h"
#include "decor/InventoryController.h"
#include "decor/RedecorLibrary.h"
#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/RenovationUISettings.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "services/ads/AdsService.h"
#include "state/GameSaveData.h"
#include "state/InventorySaveData.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::Uniform;

}  // namespace

// Pin.

Pin::Pin(const Pin& other)
    : IClickableBase(other),
      Component(other),
      IClickable(other),
      _circle(other._circle),
      _customIcon(other._customIcon),
      _canClickPin(other._canClickPin) {}

// The copy constructor takes both references over unchanged, so a clone has them redirected here.
// The icon list is not copied; InternalIcons builds it anew on the copy.
void Pin::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_circle);
    remap.Remap(_customIcon);
}

// Null when no circle is set and no child called "Circle" is found, so callers test the result.
Platform::Transform* Pin::Circle() const {
    auto* circle = _circle.Get();
    if (!circle) circle = GetGameObject().Find("Circle");
    return circle ? &circle->GetTransform() : nullptr;
}

const std::vector<Platform::ObjectRef<Platform::SpriteRenderer>>& Pin::InternalIcons() {
    if (!_internalIconsFound) {
        // Set before the search, so a pin without a circle is searched once and then keeps an
        // empty list. Children without a sprite renderer take no place in the list, so an index
        // counts renderers.
        _internalIconsFound = true;
        if (auto* circle = Circle())
            for (auto* child : circle->GetGameObject().Children())
                if (auto* icon = child->GetComponent<Platform::SpriteRenderer>()) _internalIcons.emplace_back(icon);
    }
    return _internalIcons;
}

void Pin::ShowPin(PinType pinType, float delay, std::shared_ptr<const Platform::Sprite> customIcon) {
    _canClickPin = true;
    const auto& icons = InternalIcons();
    const auto shown = static_cast<std::size_t>(pinType);
    // The enum value is used as the index: Done is 1, so icons[1] stays active and the rest go
    // off. A value beyond the end of the list turns all icons off.
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (auto* icon = icons[i].Get()) icon->GetGameObject().SetActive(i == shown);
    if (pinType == PinType::Custom)
        if (auto* custom = _customIcon.Get()) custom->SetSprite(std::move(customIcon));
    auto* circle = Circle();
    // Stops a shrink still running from HidePinWithAnimation, whose end would hide the pin that is
    // being shown now.
    if (circle) Tweens::Kill(circle);
    GetGameObject().SetActive(true);
    if (!circle) return;
    PinTweens::PopInAndBounce(*circle, delay, 0.4f);
}

void Pin::HidePin() {
    _canClickPin = false;
    if (auto* circle = Circle()) Tweens::Kill(circle);
    GetGameObject().SetActive(false);
}

void Pin::HidePinWithAnimation() {
    // Clicks are refused from the first frame of the shrink, while the object itself goes inactive
    // only when the tween has ended.
    _canClickPin = false;
    auto* circle = Circle();
    if (!circle) return HidePin();
    // The pin may be destroyed before the tween ends, so the callback resolves a reference instead
    // of capturing this.
    const Platform::ObjectRef<Pin> self(*this);
    PinTweens::ShrinkOut(*circle, [self] {
        if (auto* pin = self.Get()) pin->HidePin();
    });
}

void Pin::PressTo(float scale) {
    auto* circle = Circle();
    if (!circle) return;
    // Press tweens carry the pin as their id, so a new press replaces the previous one without
    // killing the tweens that ShowPin started on the circle.
    Tweens::Kill(this);
    Wendax::UI::UITweens::LocalScaleTo(*circle, Uniform(scale), 0.1f).SetId(this);
}

void Pin::OnPointerDown(Platform::Vector2) { PressTo(1.1f); }
void Pin::OnPointerUp(Platform::Vector2) { PressTo(1.0f); }

void Pin::OnClick(Platform::Vector2, Platform::Vector3) {
    Clicked.Raise();
    if (auto* ads = Vornis::AppHost::Instance() ? Wendax::AdsService::Instance() : nullptr)
        ads->ShowInterstitial(UiPin::ClickInterstitialPlacement, {});
}

void Pin::LinkToTransform(Platform::Transform& link, Platform::Vector3 pinPosition) {
    GetTransform().SetPosition(pinPosition);
    _linkedTransform = &link.GetGameObject();
    // With the pin at (1, 2, 0) and the link at (1, 0, 0) the offset is (0, 2, 0), before 10 units
    // along the level's camera direction are added. LateUpdate adds it to the link's position, so
    // the pin follows the link.
    _tranformOffset = pinPosition - link.Position();
    if (auto* level = Level::Current()) _tranformOffset += level->DirectionToCamera() * 10.0f;
}

void Pin::LateUpdate() {
    if (auto* link = _linkedTransform.Get()) GetTransform().SetPosition(link->GetTransform().Position() + _tranformOffset);
    auto* level = Level::Current();
    auto* roomCamera = level ? level->GetRoomCamera() : nullptr;
    auto* camera = roomCamera ? roomCamera->RealCamera() : nullptr;
    // The scale follows the camera's view: an orthographic size of 5 gives 0.5, and from 10
    // upwards it stays at 1.
    if (camera) GetTransform().SetLocalScale(Uniform(std::min(camera->OrthographicSize() / 10.0f, 1.0f)));
}

void Pin::OnDestroy() {
    // Two kills are needed, since press tweens are found by the pin and the others by the circle.
    Tweens::Kill(this);
    if (auto* circle = Circle()) Tweens::Kill(circle);
}

// ObjectWithPin.

ObjectWithPin::ObjectWithPin(const ObjectWithPin& other)
    : CompletableRenovationObject(other),
      OverridePinPosition(other.OverridePinPosition),
      PinLocalPos(other.PinLocalPos),
      _disablePin(other._disablePin) {}

std::shared_ptr<const Platform::Sprite> ObjectWithPin::GetPinIcon(RedecorCategoryType categoryType) {
    const auto icon = RenovationUISettings::Instance().GetRedecorCategoriesSettings(categoryType).CategoryIcon;
    // A null icon later makes ObjectWithPin::ShowPin fall back to the brush.
    return icon.empty() ? nullptr : std::make_shared<const Platform::Sprite>(icon);
}

// Children that carry a Pin are left out, so a marker cannot widen the bounds used to place the
// pin.
bool ObjectWithPin::IsBoundsNode(const Platform::GameObject& child) { return !child.GetComponent<Pin>(); }

Platform::Bounds ObjectWithPin::GetContentBounds() {
    const auto size = _cachedContentBounds.size();
    // One side above zero is enough to count as measured, so a flat wall is cached too. An object
    // without renderers keeps a zero size and is measured again on the next call.
    if (size.x != 0.0f || size.y != 0.0f || size.z != 0.0f) return _cachedContentBounds;
    if (auto* model = GetComponent<RedecorModel>()) return model->CalculateCurrentBounds();
    std::optional<Platform::Bounds> bounds;
    for (auto* child : GetGameObject().Children()) {
        if (!IsBoundsNode(*child)) continue;
        for (auto* renderer : child->GetComponentsInChildren<Platform::MeshRenderer>(false)) {
            if (!renderer->Enabled()) continue;
            // The first renderer sets the box; enlarging a default one instead would pull the
            // origin into it.
            if (bounds)
                bounds->Encapsulate(renderer->Bounds());
            else
                bounds = renderer->Bounds();
        }
    }
    if (bounds) _cachedContentBounds = *bounds;
    return bounds ? *bounds : Platform::Bounds{};
}

Platform::Vector3 ObjectWithPin::PinPoint() {
    // An override wins over an authored Pin, and that wins over the measured centre.
    if (OverridePinPosition) return GetTransform().TransformPoint(PinLocalPos);
    if (auto* authored = GetGameObject().GetComponentInChildren<Pin>(true)) return authored->GetTransform().Position();
    return GetContentBounds().center;
}

// Each successful call makes another screen pin and replaces the reference, so PrepareForStageRun
// calls this only while _uiPin is empty.
void ObjectWithPin::InitPin(std::function<void()> onPinClick, std::shared_ptr<const Platform::Sprite> pinIcon) {
    auto* level = Level::Current();
    if (!level) return;
    _pinIcon = pinIcon;
    // The point is read before the authored Pin is switched off. Both happen before the HUD is
    // asked, so without a pin manager the marker is hidden all the same and _uiPin stays unset.
    const auto point = PinPoint();
    if (auto* authored = GetGameObject().GetComponentInChildren<Pin>(true)) authored->GetGameObject().SetActive(false);
    auto* hud = level->Hud();
    auto* manager = hud ? dynamic_cast<PinManager*>(hud->PinManager()) : nullptr;
    auto* pin = manager ? manager->NewUiPin(point) : nullptr;
    if (!pin) return;
    pin->SetCustomIcon(std::move(pinIcon));
    pin->GetGameObject().SetName(GetGameObject().Name() + "_pin");
    if (onPinClick) pin->Clicked.SubscribeForever(std::move(onPinClick));
    _uiPin = pin;
}

void ObjectWithPin::ShowPin(float delay) {
    UiPin::PinType type = UiPin::PinType::Brush;
    if (IsCompleted())
        type = UiPin::PinType::Done;
    else if (_pinIcon)
        type = UiPin::PinType::Custom;
    auto* pin = _uiPin.Get();
    if (!pin) return;
    bool noItems = false;
    if (!IsCompleted()) {
        auto* level = Level::Current();
        // Ownership counts only where the choice comes from the inventory, since the other
        // selector offers drawn variants. A missing save is treated as owning nothing.
        if (level && !level->UseSelectorFrom3()) {
            auto* save = GameSaveData::Instance();
            noItems = !save || !InventoryController(save->Inventory, {RedecorLibrary::Instance(), nullptr}).HasFurniture(CategoryType());
        }
    }
    pin->SetNoItemsMarkVisible(noItems);
    pin->ShowPin(type, delay);
}

void ObjectWithPin::HidePin() {
    if (auto* pin = _uiPin.Get()) pin->HidePin();
}

void ObjectWithPin::HidePinWithAnimation() {
    if (auto* pin = _uiPin.Get()) pin->HidePinWithAnimation();
}

void ObjectWithPin::EnableEdit(bool enableEdit, bool showEditPin) {
    // True only for editing without the pin: (true, false) sets it, while (true, true) and (false,
    // false) clear it. It is set before the virtual EnableEdit, so an override already reads the
    // new value.
    _inEditPinMode = enableEdit && !showEditPin;
    EnableEdit(enableEdit);
    ShowEditPin(showEditPin);
}

void ObjectWithPin::ShowEditPin(bool value) {
    if (!value || _disablePin)
        HidePin();
    else
        ShowPin(0.0f);
}

void ObjectWithPin::ShowPrice(std::int32_t price, bool show) {
    auto* pin = _uiPin.Get();
    if (!pin) return;
    if (show) {
        pin->SetPrice(std::to_string(price));
        pin->SetPriceColorToGreen();
    }
    pin->ShowPrice(show);
}

bool ObjectWithPin::IsPinVisible() const {
    auto* pin = _uiPin.Get();
    return pin && pin->GetGameObject().ActiveSelf();
}

void ObjectWithPin::UpdatePinPosition(Platform::Vector3 pos) {
    auto* pin = _uiPin.Get();
    if (!pin) return;
    pin->LinkToPos = pos;
    pin->SetUIOffset({});
}

bool ObjectWithPin::IsHintCandidate() const {
    auto* pin = _uiPin.Get();
    return IsPinVisible() && !_disablePin && AllowEdit() && !IsCompleted() && pin && !pin->IsNoItemsMarkVisible();
}

bool ObjectWithPin::CanShowHint() const {
    if (!CompletableRenovationObject::CanShowHint() || IsHintShown() || !IsPinVisible() || _disablePin) return false;
    // IsPinVisible has just shown that the reference resolves, so it is used here without a test.
    if (!_uiPin.Get()->IsNoItemsMarkVisible()) return true;
    auto* stage = Stage();
    if (!stage) return true;
    // A marked pin gives way to any unmarked candidate of the stage. When all the others are
    // marked, completed or hidden, this one may still take the hint.
    for (auto* other : stage->GetUserControlledLevelObjects<ObjectWithPin>())
        if (other != this && other->IsHintCandidate()) return false;
    return true;
}

void ObjectWithPin::ShowHint(bool autohint) {
    auto* pin = _uiPin.Get();
    if (auto* tutorials = GameFlowLinks::Tutorials()) {
        tutorials->HideAll();
        if (pin) tutorials->ShowClickHandAtUiObject(pin->Root() ? &pin->Root()->GetTransform() : &pin->GetTransform(), {0, HintHandOffsetY, 0}, 0.0f);
    }
    // An automatic hint stops at the hand and leaves the camera alone; only a requested one moves
    // the view to the pin.
    if (autohint || !pin) return;
    if (auto* level = Level::Current())
        if (auto* camera = level->GetRoomCamera()) camera->LookAtAndZoomWithAnimation(pin->LinkToPos, HintZoom, HintZoomTime);
}

}  // namespace Game
