/*
 * Packs target items into a box and turns foreign ones away. OccupyCells sorts the two apart: a
 * target is hidden inside, with tweens in play or at once while a save loads, and a foreign item
 * is handed to _foreignStuff, which then makes CanReceiveStuff refuse. Nothing records that an
 * item is packed except its object being inactive, so the counts, the progress, the inside's
 * height and the call of OnAllStuffPacked all follow from the targets' active state.
 */
#include "gameplay/unpacking/boxes/BasePackBox.h"

#include <algorithm>

#include "economy/FeedbacksLibrary.h"
#include "economy/Utils.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/math/Bounds.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "gameplay/SettingsOrDefaults.h"
#include "state/GameSettings.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// The target list, the default scale and the bounce tween start afresh: a copy takes its scale in
// Awake and its targets from SetTargetStuff.
BasePackBox::BasePackBox(const BasePackBox& other) : PackingShelf(other) {}

void BasePackBox::RemapReferences(const Platform::ObjectRemap& remap) { PackingShelf::RemapReferences(remap); }

void BasePackBox::Awake() {
    // Scaled in place, so a second run would apply the scale twice.
    _insideMinY *= GetTransform().LocalScale().y;
    // Must be read before any bounce, because BoxBounce squashes from this scale and returns to
    // it.
    _defaultScale = GetTransform().LocalScale();
    const int layer = Platform::LayerMask::NameToLayer("Box");
    if (layer >= 0) GetGameObject().SetLayer(layer);
}

// --- targets and progress ---

std::vector<Stuff*> BasePackBox::TargetStuff() const {
    std::vector<Stuff*> items;
    for (const auto& ref : _targetStuff)
        if (Stuff* item = ref.As<Stuff>()) items.push_back(item);
    return items;
}

void BasePackBox::SetTargetStuff(const std::vector<Stuff*>& items) {
    _targetStuff.clear();
    for (Stuff* item : items)
        if (item) _targetStuff.emplace_back(item);
}

bool BasePackBox::IsTarget(const Stuff& stuff) const {
    return std::any_of(_targetStuff.begin(), _targetStuff.end(), [&](const auto& ref) { return ref.Get() == &stuff; });
}

std::int32_t BasePackBox::PackedItemsCount() const {
    const auto targets = TargetStuff();
    return static_cast<std::int32_t>(std::count_if(targets.begin(), targets.end(), [](const Stuff* item) { return !item->GetGameObject().ActiveInHierarchy(); }));
}

// Destroyed targets drop out of both numbers: with four targets and one packed this is 0.25, and
// if an unpacked one is destroyed it becomes 1/3.
float BasePackBox::BoxProgress() const {
    const auto targets = TargetStuff();
    if (targets.empty()) return 0.0f;
    return std::clamp(static_cast<float>(PackedItemsCount()) / static_cast<float>(targets.size()), 0.0f, 1.0f);
}

bool BasePackBox::IsAllTargetStuffPacked() const {
    const auto targets = TargetStuff();
    return std::all_of(targets.begin(), targets.end(), [](const Stuff* item) { return !item->GetGameObject().ActiveInHierarchy(); });
}

// --- the shelf ---

bool BasePackBox::CanReceiveStuff(IStuff&) {
    if (_foreignStuff.Blocks()) return false;
    return IsBoxOpen();
}

bool BasePackBox::IsValidShelfForStuff(IStuff& stuff, const SnapResult*) {
    const Stuff* item = Stuff::From(&stuff);
    return item && IsTarget(*item);
}

void BasePackBox::OccupyCells(const SnapResult&, IStuff* stuff) {
    Stuff* item = Stuff::From(stuff);
    if (!item) return;
    const bool loading = Level::LoadingFromSaveIsInProgress();
    // The shelf check serves as the sorting test here; it ignores its snap result, so null is
    // enough.
    if (IsValidShelfForStuff(*item, nullptr)) {
        _foreignStuff.Forget();
        if (loading)
            HideStuffInsideBoxNoAnimation(*item);
        else
            HideStuffInsideBoxWithAnimation(*item);
        return;
    }
    _foreignStuff.Remember(*item, *this, loading);
}

// --- hiding the items ---

float BasePackBox::InsideY() const { return _insideMinY + (_insideMaxY - _insideMinY) * BoxProgress(); }

void BasePackBox::HideStuffInsideBoxWithAnimation(Stuff& stuff) {
    const auto& settings = SettingsOrDefaults();
    stuff.EmulateBottomPivot = false;
    BoxBounce();
    Utils::DelayedCall(GameSettings::ShowStuffTime * 0.1f, [] { PlayUnpackingFeedback(&FeedbacksLibrary::BoxPackStuff); });

    const Platform::Bounds box = ColliderBounds();
    const Vector3 c = box.center;
    const float e = box.extents.y;
    const Vector3 o = stuff.GetCenterOffset();
    auto& t = stuff.GetTransform();
    const Vector3 k = t.LocalScale();
    const Vector3 packScale{k.x * settings.StuffPack_Scale.x, k.y * settings.StuffPack_Scale.y, k.z * settings.StuffPack_Scale.z};
    Box::TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, packScale, settings.StuffPack_Time)
        .SetEase(settings.StuffPack_Easing);
    // The second scale tween starts where the first ends and fills the rest of ShowStuffTime, so
    // the item vanishes as its move ends. With a show time of 0.5 and a pack time of 0.2 it runs
    // from 0.2 to 0.5; the max keeps the length from going negative when packing takes longer than
    // showing.
    Box::TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, Vector3::zero,
                   std::max(GameSettings::ShowStuffTime - settings.StuffPack_Time, 0.0f))
        .SetEase(Ease::Linear)
        .SetDelay(settings.StuffPack_Time);
    // The box or the item may be destroyed while the tween runs, so the callback holds references
    // it can test, not raw pointers.
    Platform::ObjectRef<Platform::Component> self(this);
    Platform::ObjectRef<Platform::Component> item(&stuff);
    Box::TweenTransform(t, &Platform::Transform::Position, &Platform::Transform::SetPosition, {c.x + o.x, c.y - e + o.y, c.z + o.z},
                   GameSettings::ShowStuffTime)
        .SetEase(Ease::InBack)
        .OnComplete([self, item] {
            // Switched off before the check below, which counts inactive targets; with several
            // items in flight, the last one to land reports the box as full.
            if (auto* packed = item.As<Stuff>()) packed->GetGameObject().SetActive(false);
            auto* box = self.As<BasePackBox>();
            if (box && box->IsAllTargetStuffPacked()) box->OnAllStuffPacked(true);
        });
    if (auto* fx = FXManager::Instance()) fx->PlayEffect(stuff.GetVisibleBounds().center, FXType::Bounce_Small);
    // Read now, while the item being packed is still active: it does not count yet.
    if (auto* inside = openInside.Get()) {
        auto& insideTransform = inside->GetTransform();
        Vector3 target = insideTransform.LocalPosition();
        target.y = InsideY();
        Box::TweenTransform(insideTransform, &Platform::Transform::LocalPosition, &Platform::Transform::SetLocalPosition, target, InsideMoveTime);
    }
}

void BasePackBox::HideStuffInsideBoxNoAnimation(Stuff& stuff) {
    // Inactive before InsideY is read, so here the item already counts: the first of four lifts
    // the inside by a quarter.
    stuff.GetGameObject().SetActive(false);
    if (auto* inside = openInside.Get()) {
        auto& insideTransform = inside->GetTransform();
        Vector3 local = insideTransform.LocalPosition();
        local.y = InsideY();
        insideTransform.SetLocalPosition(local);
    }
    if (IsAllTargetStuffPacked()) OnAllStuffPacked(false);
}

void BasePackBox::BoxBounce() {
    auto& t = GetTransform();
    // Starts from the default scale, not the current one, so quick repeated bounces don't add up.
    t.SetLocalScale({_defaultScale.x, _defaultScale.y * GameSettings::ShowStuffBoxBounceScale, _defaultScale.z});
    // Ends every tween that has the box's transform as its id, including an earlier bounce that
    // would pull at the same scale.
    Tweens::Kill(&t);
    _bounceTween = Box::TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, _defaultScale,
                                  GameSettings::ShowStuffBoxBounceTime)
                       .SetEase(GameSettings::ShowStuffBoxBounceEasing);
}

}  // namespace Game
