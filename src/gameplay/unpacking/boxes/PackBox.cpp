/*
 * Runs a packing box as a one-cell shelf that swallows its own items, shuts and is carried off the
 * level. InitBox must run first, since it ties the items to the box and sets the flaps open. A
 * snapped item then goes through OccupyCells, is noted in _packedStuff and hidden, and the last
 * one closes the flaps and brings up the tape pin. A tap on the box or the pin leads to
 * PlayFinalAnimation, the slide away, PackAndHide and the save. Two measures of progress run side
 * by side: _packedStuff decides when the box is complete, while the items' active flags drive the
 * height of the inside.
 */
#include "gameplay/unpacking/boxes/PackBox.h"

#include <algorithm>

#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/UiPin.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/animation/Animator.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "gameplay/SettingsOrDefaults.h"
#include "state/GameSettings.h"
#include "state/LevelData.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

constexpr float InsideMoveTime = 0.4f;
// Seconds between two flaps starting to close. With four flaps they start at 0, 0.25, 0.5 and
// 0.75, and the pin is due at 1.0.
constexpr float CoverInterval = 0.25f;
constexpr float SkotchFeedbackDelay = 0.3f;
// Seconds from the start of the final animation to the start of the slide away.
constexpr float RemoveDelay = 1.7f;

// Handles that yield no T are left out, so callers get non-null pointers in list order, and an
// item that is gone no longer holds up completion.
template <class T>
std::vector<T*> Alive(const std::vector<Platform::ObjectRef<Platform::Component>>& refs) {
    std::vector<T*> items;
    for (const auto& ref : refs)
        if (T* item = ref.As<T>()) items.push_back(item);
    return items;
}

bool Holds(const std::vector<Platform::ObjectRef<Platform::Component>>& refs, const Platform::Component& item) {
    return std::any_of(refs.begin(), refs.end(), [&](const auto& ref) { return ref.Get() == &item; });
}

/// A Vector3 tween of an object's transform, through its handle, carrying the transform as id.
Platform::Tweening::Tween TweenTransform(Platform::GameObject& object, Vector3 (Platform::Transform::*get)() const,
                                         void (Platform::Transform::*set)(Vector3), Vector3 end, float duration) {
    // The tween may outlive the object, so both lambdas go through a handle and do nothing once it
    // is empty. The transform as id is what lets Tweens::Kill stop these tweens before new ones
    // start.
    Platform::ObjectRef<Platform::GameObject> self(&object);
    return Tweens::To<Vector3>([self, get] { return self.Get() ? (self.Get()->GetTransform().*get)() : Vector3::zero; },
                               [self, set](Vector3 v) {
                                   if (self.Get()) (self.Get()->GetTransform().*set)(v);
                               },
                               end, duration)
        .SetId(&object.GetTransform());
}

}  // namespace

// The handles copied here still point at the source's objects until RemapReferences redirects
// them. The packed items and the pin are not taken over.
PackBox::PackBox(const PackBox& other)
    : PackingShelf(other),
      contentContainer(other.contentContainer),
      _outlineTargetStuff(other._outlineTargetStuff),
      _labelTexts(other._labelTexts),
      _labelIcons(other._labelIcons),
      covers(other.covers),
      coversOpenRotation(other.coversOpenRotation),
      _labelID(other._labelID) {}

std::unique_ptr<Platform::Component> PackBox::Clone() const { return std::make_unique<PackBox>(*this); }

// An object handle added to the copy constructor needs a line here too, or the copy would act on
// the source's objects.
void PackBox::RemapReferences(const Platform::ObjectRemap& remap) {
    PackingShelf::RemapReferences(remap);
    remap.Remap(contentContainer);
    for (auto& text : _labelTexts) remap.Remap(text);
    for (auto& icon : _labelIcons) remap.Remap(icon);
    for (auto& cover : covers) remap.Remap(cover);
}

// --- creation and set-up ---

void PackBox::Awake() {
    // Scaled in place, so this may run only once per box: a second run would apply the scale
    // twice.
    _insideMinY *= GetTransform().LocalScale().y;
    // The rest scale that BoxBounce returns to; it has to be read before the first bounce distorts
    // it.
    _defaultScale = GetTransform().LocalScale();
    const int layer = Platform::LayerMask::NameToLayer("Box");
    if (layer >= 0) GetGameObject().SetLayer(layer);
    // PlayFinalAnimation takes an enabled animator to mean that the animation is already running,
    // so it must start out disabled.
    if (auto* animator = AnimatorInternal())
        animator->SetEnabled(false);
    else
        Platform::Console::LogError("Animator is null " + Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
}

void PackBox::OnEnable() {
    if (auto* pin = SkotchPin()) pin->GetGameObject().SetActive(true);
}

// A box that is switched off takes its pin off the screen with it, and OnEnable brings the pin
// back.
void PackBox::OnDisable() {
    if (auto* pin = SkotchPin()) pin->GetGameObject().SetActive(false);
}

void PackBox::OnDestroy() {
    _foreignStuff.Forget();
    FreeSkotchPin();
}

Platform::Animator* PackBox::AnimatorInternal() const {
    if (!_animatorInternal.Get()) _animatorInternal = GetGameObject().GetComponentInChildren<Platform::Animator>(true);
    return _animatorInternal.Get();
}

void PackBox::InitBox() {
    InitLabel();
    FindAndInitStuff();
    // IsAllTargetStuffPacked is true for an empty list, so a box without items would count as
    // complete; it is switched off instead.
    if (_targetStuff.empty()) {
        GetGameObject().SetActive(false);
        return;
    }
    OpenWithoutAnimation(true);
}

void PackBox::InitLabel() {
    if (_labelTexts.empty() && _labelIcons.empty()) return;
    const PackBoxLabels::Label* label = PackBoxLabels::Instance().GetLabel(_labelID);
    if (!label) return;
    for (const auto& ref : _labelIcons) {
        Platform::Image* image = ref.Get();
        // Images authored without a sprite stay untouched. A label without an icon clears the
        // sprite of the others.
        if (!image || !image->GetSprite()) continue;
        image->SetSprite(label->icon.empty() ? nullptr : std::make_shared<const Platform::Sprite>(label->icon));
    }
    for (const auto& ref : _labelTexts) {
        Platform::Text* text = ref.Get();
        if (!text) continue;
        text->SetColor(label->textColor);
        text->SetText(label->DefaultText);
        if (auto* localized = text->GetComponent<Wendax::Localization::LocalizedTextModule>()) {
            localized->SetCustomText(label->DefaultText, false);
            localized->SetKey(label->LocalisationKey, false);
        }
    }
}

void PackBox::FindAndInitStuff() {
    // The content node is searched only while the list is empty, so targets that are already
    // listed take precedence over it.
    if (Platform::GameObject* content = contentContainer.Get(); content && _targetStuff.empty())
        for (Stuff* stuff : content->GetComponentsInChildren<Stuff>(false)) _targetStuff.emplace_back(stuff);
    for (Stuff* stuff : TargetStuff()) {
        // IsValidShelfForStuff compares this link, so an item without it would be treated as
        // foreign.
        stuff->PackBox = this;
        stuff->SetInvalidStateCanBeShown(_outlineTargetStuff);
    }
}

void PackBox::AddTargetStuff(Stuff& stuff) {
    // An item already listed is not added twice, which keeps BoxProgress right, but its link to
    // the box is set either way.
    if (!Holds(_targetStuff, stuff)) _targetStuff.emplace_back(&stuff);
    stuff.PackBox = this;
}

void PackBox::OpenWithoutAnimation(bool openCovers) {
    if (auto* inside = openInside.Get()) inside->SetActive(true);
    // With false only the inside is shown; the flaps and their count stay as they are.
    if (!openCovers) return;
    _closedCovers = 0;
    for (std::size_t i = 0; i < covers.size(); ++i)
        if (auto* cover = covers[i].Get())
            cover->GetTransform().SetLocalEulerAngles(i < coversOpenRotation.size() ? coversOpenRotation[i] : Vector3::zero);
}

// --- the shelf of one cell ---

bool PackBox::CanReceiveStuff(IStuff&) {
    if (_foreignStuff.Blocks()) return false;
    // A box without flaps never closes.
    return covers.empty() || !AllCoversAreClosed();
}

bool PackBox::IsValidShelfForStuff(IStuff& stuff, const SnapResult*) {
    // This does not keep other boxes' items out: one that lands here anyway is remembered as
    // foreign by OccupyCells and not packed.
    const Stuff* item = Stuff::From(&stuff);
    return item && item->PackBox.Get() == this;
}

void PackBox::OccupyCells(const SnapResult&, IStuff* stuff) {
    Stuff* item = Stuff::From(stuff);
    if (!item) return;
    const bool loading = Level::LoadingFromSaveIsInProgress();
    if (IsValidShelfForStuff(*item, nullptr)) {
        // Snapped again on its way in (the stage's occupation rebuild): it is already going.
        if (IsPacked(*item)) return;
        _foreignStuff.Forget();
        // Items attached below the snapped one go in with it, and each counts for its own box. If
        // a tray of this box carries a cup of another, the tray is packed here and the cup is
        // reported to the other box, which may close as a result. This has to come before the
        // hiding, whose completion check reads _packedStuff.
        for (Stuff* packed : item->GetGameObject().GetComponentsInChildren<Stuff>(true)) {
            Game::PackBox* owner = packed->PackBox.Get();
            if (owner == this)
                AddPackedStuff(*packed);
            else if (owner)
                owner->StuffWasPackedToOtherBox(*packed, !loading);
        }
        if (loading)
            HideStuffInsideBoxNoAnimation(*item);
        else
            HideStuffInsideBoxWithAnimation(*item);
        return;
    }
    _foreignStuff.Remember(*item, *this, loading);
}

// --- progress ---

std::vector<Stuff*> PackBox::TargetStuff() const { return Alive<Stuff>(_targetStuff); }

std::vector<Stuff*> PackBox::PackedStuff() const { return Alive<Stuff>(_packedStuff); }

bool PackBox::IsPacked(const Stuff& stuff) const { return Holds(_packedStuff, stuff); }

// Keeps _packedStuff a subset of the targets without duplicates; anything else is ignored.
void PackBox::AddPackedStuff(Stuff& stuff) {
    if (Holds(_targetStuff, stuff) && !IsPacked(stuff)) _packedStuff.emplace_back(&stuff);
}

// The item travels inside another box's item, so nothing is hidden here. It only counts as packed,
// and the flaps close if it was the last one missing.
void PackBox::StuffWasPackedToOtherBox(Stuff& stuff, bool showAnimation) {
    if (!Holds(_targetStuff, stuff)) return;
    AddPackedStuff(stuff);
    if (!IsAllTargetStuffPacked()) return;
    if (showAnimation)
        CloseAllCoversWithAnimation();
    else
        CloseAllCovers();
}

// Counts inactive items rather than _packedStuff, so an item on its way in is counted only once
// its tween has ended and switched it off.
std::int32_t PackBox::PackedItemsCount() const {
    const auto targets = TargetStuff();
    return static_cast<std::int32_t>(std::count_if(targets.begin(), targets.end(), [](const Stuff* s) { return !s->GetGameObject().ActiveInHierarchy(); }));
}

float PackBox::BoxProgress() const {
    const auto count = TargetStuff().size();
    // Avoids dividing by zero. With four targets of which one is inactive the result is 0.25.
    if (count == 0) return 0.0f;
    return std::clamp(static_cast<float>(PackedItemsCount()) / static_cast<float>(count), 0.0f, 1.0f);
}

// True as soon as the last item has snapped, while it may still be flying in.
bool PackBox::IsAllTargetStuffPacked() const {
    const auto targets = TargetStuff();
    return std::all_of(targets.begin(), targets.end(), [this](const Stuff* s) { return IsPacked(*s); });
}

float PackBox::InsideLocalY() const {
    const auto* inside = openInside.Get();
    return inside ? inside->GetTransform().LocalPosition().y : 0.0f;
}

void PackBox::SetInsideY(float y) {
    auto* inside = openInside.Get();
    if (!inside) return;
    Vector3 p = inside->GetTransform().LocalPosition();
    p.y = y;
    inside->GetTransform().SetLocalPosition(p);
}

// --- hiding the packed item ---

void PackBox::BoxBounce() {
    // The squash starts from the rest scale and not the current one, so quick repeats do not add
    // up. Kill stops every tween with the box's transform as id, not just an earlier bounce.
    auto& t = GetTransform();
    t.SetLocalScale({_defaultScale.x, _defaultScale.y * GameSettings::ShowStuffBoxBounceScale, _defaultScale.z});
    Tweens::Kill(&t);
    TweenTransform(GetGameObject(), &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, _defaultScale,
                   GameSettings::ShowStuffBoxBounceTime)
        .SetEase(GameSettings::ShowStuffBoxBounceEasing);
}

void PackBox::HideStuffInsideBoxWithAnimation(Stuff& stuff) {
    const auto& settings = SettingsOrDefaults();
    stuff.EmulateBottomPivot = false;
    BoxBounce();
    Tweens::DelayedCall(GameSettings::ShowStuffTime * 0.1f, [] { PlayUnpackingFeedback(&FeedbacksLibrary::BoxPackStuff); });

    const Platform::Bounds box = ColliderBounds();
    const Vector3 c = box.center;
    const float e = box.extents.y;
    const Vector3 o = stuff.GetCenterOffset();
    auto& item = stuff.GetGameObject();
    const Vector3 k = item.GetTransform().LocalScale();
    // A tween still running on the item would fight the ones below over its scale and position.
    Tweens::Kill(&item.GetTransform());
    TweenTransform(item, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, Vector3::Scale(k, settings.StuffPack_Scale),
                   settings.StuffPack_Time)
        .SetEase(settings.StuffPack_Easing);
    // The second scale step fills the time left, so shrinking and moving end together. With a
    // ShowStuffTime of 0.5 and a StuffPack_Time of 0.2 it starts at 0.2 and lasts 0.3.
    // StuffPack_Time must therefore stay below ShowStuffTime.
    TweenTransform(item, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, Vector3::zero,
                   GameSettings::ShowStuffTime - settings.StuffPack_Time)
        .SetEase(Ease::Linear)
        .SetDelay(settings.StuffPack_Time);
    Platform::ObjectRef<Platform::GameObject> itemRef(&item);
    Platform::ObjectRef<PackBox> self(this);
    // Aims at the bottom of the box's bounds plus the item's centre offset: with a centre at y 2
    // and a half height of 0.5, the y is 1.5 plus o.y.
    TweenTransform(item, &Platform::Transform::Position, &Platform::Transform::SetPosition, {c.x + o.x, c.y - e + o.y, c.z + o.z},
                   GameSettings::ShowStuffTime)
        .SetEase(Ease::InBack)
        .OnComplete([itemRef, self] {
            if (auto* packed = itemRef.Get()) packed->SetActive(false);
            // The flaps wait for the item to arrive, so they do not shut while it is still
            // outside. The box itself may be gone by then, hence the handle.
            if (PackBox* box = self.Get(); box && box->IsAllTargetStuffPacked()) box->CloseAllCoversWithAnimation();
        });
    if (FXManager* fx = FXManager::Instance()) fx->PlayEffect(stuff.GetVisibleBounds().center, FXType::Bounce_Small);

    auto* inside = openInside.Get();
    if (!inside) return;
    auto& insideTransform = inside->GetTransform();
    // The box's up direction in the inside's own space. The turn is multiplied on the right, so it
    // needs a local axis to spin the inside about the box's vertical however the inside is tilted.
    const Vector3 up = insideTransform.InverseTransformDirection(GetTransform().Up());
    insideTransform.SetLocalRotation(insideTransform.LocalRotation() * Platform::Quaternion::AngleAxis(90.0f, up));
    // Read while the item is still active: it is not counted yet.
    const float y = _insideMinY + (_insideMaxY - _insideMinY) * BoxProgress();
    Vector3 target = insideTransform.LocalPosition();
    target.y = y;
    TweenTransform(*inside, &Platform::Transform::LocalPosition, &Platform::Transform::SetLocalPosition, target, InsideMoveTime);
}

void PackBox::HideStuffInsideBoxNoAnimation(Stuff& stuff) {
    // Switched off before BoxProgress is read, so this item already counts: the third of four
    // gives 0.75, where the animated way, reading it earlier, gives 0.5.
    stuff.GetGameObject().SetActive(false);
    SetInsideY(_insideMinY + (_insideMaxY - _insideMinY) * BoxProgress());
    if (IsAllTargetStuffPacked()) CloseAllCovers();
}

// --- covers ---

void PackBox::CloseAllCovers() {
    _closedCovers = static_cast<std::int32_t>(covers.size());
    // Zero rotation is the closed pose of a flap.
    for (const auto& ref : covers)
        if (auto* cover = ref.Get()) cover->GetTransform().SetLocalRotation(Platform::Quaternion::identity);
    ShowSkotchPin(0.0f);
}

void PackBox::CloseAllCoversWithAnimation() {
    const auto n = covers.size();
    // Set to the full count before any flap moves, so the box counts as closed during the whole
    // animation and takes no more items.
    _closedCovers = static_cast<std::int32_t>(n);
    for (std::size_t i = 0; i < n; ++i) CloseCoverWithAnimation(i, static_cast<float>(i) * CoverInterval);
    ShowSkotchPin(static_cast<float>(n) * CoverInterval);
}

void PackBox::CloseNextCover() {
    if (AllCoversAreClosed()) return;
    // The count doubles as the index of the next flap: at 2 it closes covers[2] and becomes 3. The
    // check above keeps it in range. No pin is shown from here.
    CloseCoverWithAnimation(static_cast<std::size_t>(_closedCovers), 0.0f);
    ++_closedCovers;
}

void PackBox::CloseCoverWithAnimation(std::size_t index, float delay) {
    auto* cover = covers[index].Get();
    if (!cover) return;
    const Vector3 open = index < coversOpenRotation.size() ? coversOpenRotation[index] : Vector3::zero;
    // The tween may start later, so the flap is put in its open pose right away.
    cover->GetTransform().SetLocalEulerAngles(open);
    Platform::ObjectRef<Platform::GameObject> flap(cover);
    // The angles are blended as plain numbers, not along the shortest turn: a flap open at 270
    // degrees closes through 180 and 90.
    Tweens::Virtual<Vector3>(open, Vector3::zero, GameSettings::BoxCoverOpenTime,
                             [flap](Vector3 angles) {
                                 if (auto* f = flap.Get()) f->GetTransform().SetLocalEulerAngles(angles);
                             })
        .SetDelay(delay)
        .SetId(&cover->GetTransform())
        .OnStart([] { PlayUnpackingFeedback(&FeedbacksLibrary::BoxClose); });
}

// --- the tape pin ---

UiPin* PackBox::SkotchPin() const { return _skotchPin.As<UiPin>(); }

void PackBox::ShowSkotchPin(float delay) {
    // At most one pin at a time, and none once the box is leaving.
    if (SkotchPin() || IsStartRemoving) return;
    auto* level = Level::Current();
    auto* hud = level ? level->Hud() : nullptr;
    auto* manager = hud ? dynamic_cast<PinManager*>(hud->PinManager()) : nullptr;
    if (!manager) return;
    const Platform::Bounds bounds = ColliderBounds();
    // One unit above the top of the bounds: an upright box with its centre at y 1 and a half
    // height of 0.5 gets its pin at 2.5.
    const Vector3 p = bounds.center + GetTransform().Up() * (bounds.extents.y + 1.0f);
    UiPin* pin = manager->NewUiPin(p);
    if (!pin) return;
    pin->LinkToTransform(GetTransform(), p);
    pin->ShowPin(UiPin::PinType::Skotch, delay);
    Platform::ObjectRef<PackBox> self(this);
    // The subscription is never dropped, so it holds a handle and not the box. A click on the pin
    // skips the checks of CanBeClicked and OnClick.
    pin->Clicked.SubscribeForever([self] {
        if (PackBox* box = self.Get()) box->PlayFinalAnimation();
    });
    pin->GetGameObject().SetName(GetGameObject().Name() + "_pin");
    _skotchPin = pin;
}

// The pin is switched off, not destroyed, and clearing the handle lets ShowSkotchPin ask for a new
// one.
void PackBox::FreeSkotchPin() {
    if (auto* pin = SkotchPin()) pin->GetGameObject().SetActive(false);
    _skotchPin = nullptr;
}

// --- the tap and the final animation ---

bool PackBox::CanBeClicked() const { return IsAllTargetStuffPacked() && Enabled(); }

void PackBox::OnClick(Platform::Vector2, Vector3) {
    BoxBounce();
    // The box is clickable while its last item is still flying in. A tap then only closes the
    // flaps, and it takes another to send the box off.
    if (!AllCoversAreClosed()) {
        CloseAllCoversWithAnimation();
        return;
    }
    PlayUnpackingFeedback(&FeedbacksLibrary::BoxClick);
    PlayFinalAnimation();
}

void PackBox::PlayFinalAnimation() {
    // CanBeClicked needs the component enabled, so this ends further taps.
    SetEnabled(false);
    if (IsStartRemoving) return;
    auto* animator = AnimatorInternal();
    if (!animator) {
        AutoRemoveAfterComplete();
        return;
    }
    if (animator->Enabled()) return;
    animator->SetEnabled(true);
    if (auto* pin = SkotchPin()) pin->HidePinWithAnimation();
    animator->Play(PackingState);
    Platform::ObjectRef<PackBox> self(this);
    Tweens::DelayedCall(SkotchFeedbackDelay, [] { PlayUnpackingFeedback(&FeedbacksLibrary::BoxSkotch); }).SetId(this);
    Tweens::DelayedCall(RemoveDelay, [self] {
        if (PackBox* box = self.Get()) box->RemoveFromLevelAndPack();
    }).SetId(this);
    // Set before the event is raised, so listeners already see the box as leaving.
    IsStartRemoving = true;
    StartRemoving.Raise(*this);
}

// The way out for a box without an animator: same flag and event, but the slide starts at once. It
// does not test IsStartRemoving, so the caller must, as PlayFinalAnimation does.
void PackBox::AutoRemoveAfterComplete() {
    IsStartRemoving = true;
    StartRemoving.Raise(*this);
    RemoveFromLevelAndPack();
}

void PackBox::RemoveFromLevelAndPack() {
    const bool odd = Tovik::Random::Range(0, 100) % 2 == 1;
    // Slides along world minus x or minus z, whichever way the box itself is turned.
    const Vector3 direction = odd ? Vector3{-1, 0, 0} : Vector3{0, 0, -1};
    Platform::ObjectRef<PackBox> self(this);
    TweenTransform(GetGameObject(), &Platform::Transform::Position, &Platform::Transform::SetPosition,
                   GetTransform().Position() + direction * RemoveDistance, RemoveMoveTime)
        .SetEase(Ease::InBack)
        .OnComplete([self] {
            if (PackBox* box = self.Get()) {
                // Must come before the save, which writes the IsPackedAndRemoved flag set in here.
                box->PackAndHide();
                box->SaveToSaveData();
            }
        });
}

void PackBox::PackAndHide() {
    if (auto* content = contentContainer.Get()) content->SetActive(false);
    // Switched off one by one as well, since an item need not be under the content node any more.
    for (Stuff* stuff : TargetStuff()) stuff->GetGameObject().SetActive(false);
    IsPackedAndRemoved = true;
    GetGameObject().SetActive(false);
    FreeSkotchPin();
    // Raised last, when the flag is set and everything is hidden. Loading a finished box raises it
    // too.
    PackedAndRemoved.Raise(*this);
}

// Leaves IsPackedAndRemoved and the items' own active flags alone and raises no event, so
// ShowBoxAndContent can undo it.
void PackBox::HideBoxAndContent() {
    GetGameObject().SetActive(false);
    if (auto* content = contentContainer.Get()) content->SetActive(false);
}

void PackBox::ShowBoxAndContent() {
    GetGameObject().SetActive(true);
    if (auto* content = contentContainer.Get()) content->SetActive(true);
}

// --- the save ---

void PackBox::SaveToSaveData() {
    auto* level = Level::Current();
    LevelData* data = level ? level->GetSaveData(*this) : nullptr;
    if (!data) return;
    data->PlayData.IntDictionary[ID().HashCode()] = IsPackedAndRemoved ? 1 : 0;
    if (IsPackedAndRemoved && level->IsHouseLevel()) data->RemoveCompletedPackBoxData(ID().HashCode());
}

void PackBox::LoadFromSaveData() {
    auto* level = Level::Current();
    const LevelData* data = level ? level->GetSaveData(*this) : nullptr;
    if (!data) return;
    const auto found = data->PlayData.IntDictionary.find(ID().HashCode());
    // No record, or a stored 0, leaves the box as set up. A finished box vanishes at once, without
    // the slide.
    if (found != data->PlayData.IntDictionary.end() && found->second > 0) PackAndHide();
}

// --- floor cells ---


// --- authoring aids ---

void PackBox::SaveCoverOpenRotations() {
    coversOpenRotation.clear();
    for (const auto& ref : covers) {
        // A missing flap still gets an entry, because rotations and flaps are matched by index.
        Vector3 angles = ref.Get() ? ref.Get()->GetTransform().LocalEulerAngles() : Vector3::zero;
        // Brings negative angles into the positive range: -90 is stored as 270.
        for (float* a : {&angles.x, &angles.y, &angles.z})
            if (*a < 0.0f) *a += 360.0f;
        coversOpenRotation.push_back(angles);
    }
}

void PackBox::CreateContentNode() {
    auto& node = Platform::GameObject::Create(GetGameObject().Name() + "_Content");
    // The node becomes a sibling of the box, not a child, so moving or hiding the box does not
    // affect the items; the methods above switch the node separately.
    node.GetTransform().SetParent(GetTransform().Parent(), false);
    contentContainer = &node;
}

}  // namespace Game
