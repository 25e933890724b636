/*
 * Runs a packing phase in which target items are put into a box with hinged covers while other
 * items lie around it. InitBox collects both groups; Activate then opens the covers, places loose
 * items and subscribes to their snaps and drags. Each snap passes through OnStuffSnapped, which
 * sets the item's look and reports items packed here. OnAllStuffPacked closes the covers and leads
 * to CompleteBox, which raises completion once. The remembered hint item is shared state: it
 * steers both the next hint search and how a snapped item is shown.
 */
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/Utils.h"
#include "game/camera/RoomCamera.h"
#include "game/input/PhysicsHelper.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/AbstractSnapStuffStage.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/items/KnownTags.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "services/haptics/HapticServiceExtensions.h"
#include "services/haptics/IHapticService.h"
#include "state/GameSettings.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Tweens;

namespace {

constexpr float HintZoom = 10.0f;
constexpr float CameraTime = 0.5f;

std::vector<Stuff*> ActiveItemsBelow(const Platform::GameObject* node) {
    return node ? node->GetComponentsInChildren<Stuff>(false) : std::vector<Stuff*>{};
}

bool IsInContainer(const Stuff& stuff) {
    const auto& snap = stuff.CurrentSnap();
    return snap && snap->shelf && snap->shelf->Transform().GetGameObject().GetComponent<ContainerShelf>() != nullptr;
}

// A cover without a recorded rotation gets zero, which is also the closed pose: with 3 covers and
// 2 rotations, the third stays shut.
Vector3 OpenRotation(const std::vector<Vector3>& rotations, std::size_t i) { return i < rotations.size() ? rotations[i] : Vector3::zero; }

}  // namespace

// Only references and settings are carried over here; the list of other items, the current hint
// and the item subscriptions are not, as they concern the original's items.
HiddenStuffBox::HiddenStuffBox(const HiddenStuffBox& other)
    : BasePackBox(other),
      IRenovationObject(other),
      ISaveable(other),
      covers(other.covers),
      coversOpenRotation(other.coversOpenRotation),
      HiddenStuffContainer(other.HiddenStuffContainer),
      OtherStuffContainer(other.OtherStuffContainer),
      _allowEdit(other._allowEdit) {}

std::unique_ptr<Platform::Component> HiddenStuffBox::Clone() const { return std::make_unique<HiddenStuffBox>(*this); }

// The copied cover and container references still name the original's objects until they are
// remapped.
void HiddenStuffBox::RemapReferences(const Platform::ObjectRemap& remap) {
    BasePackBox::RemapReferences(remap);
    for (auto& cover : covers) remap.Remap(cover);
    remap.Remap(HiddenStuffContainer);
    remap.Remap(OtherStuffContainer);
}

// --- queries ---

std::vector<Stuff*> HiddenStuffBox::OtherStuff() const {
    std::vector<Stuff*> items;
    for (const auto& ref : _otherStuff)
        if (Stuff* item = ref.As<Stuff>()) items.push_back(item);
    return items;
}

Stuff* HiddenStuffBox::HintedStuff() const { return _shownHintStuff.As<Stuff>(); }

bool HiddenStuffBox::StuffPackedToThisBox(const Stuff& stuff) const {
    const auto& snap = stuff.CurrentSnap();
    return snap && snap->shelf == static_cast<const IShelf*>(this);
}

// Door keys among the other items come first, unless already in a container; then the target items
// in list order. Inactive items and the one currently hinted are passed over, so a repeated search
// yields a different item or null.
Stuff* HiddenStuffBox::FindHintStuff() const {
    const Stuff* hinted = HintedStuff();
    for (Stuff* item : OtherStuff())
        if (item->HasTag(std::string(KnownTags::Stuff_DoorKey)) && item->GetGameObject().ActiveInHierarchy() && item != hinted && !IsInContainer(*item))
            return item;
    for (Stuff* item : TargetStuff())
        if (item->GetGameObject().ActiveInHierarchy() && item != hinted) return item;
    return nullptr;
}

// --- set-up and the phase ---

void HiddenStuffBox::InitBox() {
    const auto targets = ActiveItemsBelow(HiddenStuffContainer.Get());
    const auto others = ActiveItemsBelow(OtherStuffContainer.Get());
    SetTargetStuff(targets);
    _otherStuff.clear();
    for (Stuff* item : others) _otherStuff.emplace_back(item);
    for (const auto* list : {&targets, &others})
        for (Stuff* item : *list) {
            item->SetInvalidStateCanBeShown(true);
            item->HiddenBox = this;
        }
}

// Needs InitBox to have run, because it walks the item lists filled there. A completed box is not
// opened again.
void HiddenStuffBox::Activate() {
    if (_isCompleted) return;
    _isBoxOpen = true;
    if (auto* inside = openInside.Get()) inside->SetActive(true);
    _closedCovers = 0;
    for (std::size_t i = 0; i < covers.size(); ++i)
        if (auto* cover = covers[i].Get()) cover->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(OpenRotation(coversOpenRotation, i)));
    OccupyShelfArea();

    // Dropping the earlier subscriptions first keeps a second activation from handling each snap
    // and drag twice.
    _itemSubscriptions.clear();
    auto ready = [this](Stuff& item) {
        item.SearchSnapSettings.StuffVisibilityTolerance = 0.0f;
        item.SearchSnapSettings.NotOverlapLayerMask = PhysicsHelper::PackStuffOverlapCheckLayerMask();
        // Items that find no shelf within the allowed displacement are at least parented to the
        // closest grid shelf. Subscribing comes afterwards, so a snap raised during this placement
        // does not reach OnStuffSnapped.
        if (!item.IsSnapped() && !item.SnapToClosestPossibleShelf(SnapToShelfDisplacement)) item.MakeItChildOfClosestGridShelf();
        _itemSubscriptions.push_back(item.Snapped.Subscribe([this](Stuff& snapped, bool playFeedbacks) { OnStuffSnapped(snapped, playFeedbacks); }));
        _itemSubscriptions.push_back(item.DragStarted.Subscribe([this](Stuff&) { StuffDragged.Raise(); }));
    };
    for (Stuff* item : TargetStuff()) ready(*item);
    for (Stuff* item : OtherStuff()) ready(*item);
}

void HiddenStuffBox::OnStuffSnapped(Stuff& stuff, bool playFeedbacks) {
    const bool valid = stuff.CalculateIsOnValidPlace();
    const bool hinted = &stuff == HintedStuff();
    // A hinted door key counts as delivered only inside a container: on an ordinary shelf it keeps
    // the highlight even if the place is valid, in a container it is shown as valid.
    const bool keyInContainer = hinted && stuff.HasTag(std::string(KnownTags::Stuff_DoorKey)) && IsInContainer(stuff);
    if (valid) {
        // The hint's highlight stays until the item is where it is looked for.
        if (hinted && !keyInContainer)
            stuff.ShowAsInvalid();
        else
            stuff.ShowAsValid();
        // Raised whatever look was chosen above, so a hinted item packed here still counts.
        if (StuffPackedToThisBox(stuff)) OneStuffPacked.Raise(stuff);
    } else {
        if (stuff.InvalidStateCanBeShown()) stuff.ShowAsInvalid();
        // Without feedbacks the item's look is still updated; only the sound and the haptics are
        // left out.
        if (playFeedbacks) {
            PlayUnpackingFeedback(&FeedbacksLibrary::StuffSnaps);
            if (Vornis::AppHost::Instance())
                if (auto* haptics = Vornis::ServiceNullableSingleton<Wendax::IHapticService>::Instance())
                    Wendax::HapticServiceExtensions::DoFailure(*haptics);
        }
    }
    if (Vornis::AppHost::Instance()) AbstractSnapStuffStage::PlaySnapInterstitialIfNeeded(SnapInterstitialPlacement);
}

// --- closing and completion ---

void HiddenStuffBox::OnAllStuffPacked(bool showAnimation) {
    if (showAnimation) {
        CloseCoversWithAnimation();
        // The delayed call holds an object reference rather than the raw pointer, so nothing runs
        // if the box is destroyed during the wait.
        Platform::ObjectRef<Platform::Component> self(this);
        Utils::DelayedCall(CompleteDelay, [self] {
            if (auto* box = self.As<HiddenStuffBox>()) box->CompleteBox();
        });
    } else {
        CloseCoversNow();
        CompleteBox();
    }
}

void HiddenStuffBox::CloseCoversWithAnimation() {
    _isBoxOpen = false;
    // The full count is set at once, before any cover has moved, so it does not track the progress
    // of the tweens.
    _closedCovers = static_cast<std::int32_t>(covers.size());
    for (std::size_t i = 0; i < covers.size(); ++i) {
        auto* cover = covers[i].Get();
        if (!cover) continue;
        auto& t = cover->GetTransform();
        const Vector3 open = OpenRotation(coversOpenRotation, i);
        t.SetLocalRotation(Platform::Quaternion::Euler(open));
        Platform::ObjectRef<Platform::GameObject> flap(cover);
        Tweens::Virtual<Vector3>(open, Vector3::zero, GameSettings::BoxCoverOpenTime,
                                 [flap](Vector3 angles) {
                                     if (auto* object = flap.Get()) object->GetTransform().SetLocalEulerAngles(angles);
                                 })
            .SetDelay(static_cast<float>(i) * CoverCloseInterval)
            .OnStart([] { PlayUnpackingFeedback(&FeedbacksLibrary::BoxClose); })
            .SetId(&t);
    }
}

void HiddenStuffBox::CloseCoversNow() {
    _isBoxOpen = false;
    _closedCovers = static_cast<std::int32_t>(covers.size());
    for (auto& ref : covers)
        if (auto* cover = ref.Get()) cover->GetTransform().SetLocalRotation(Platform::Quaternion::identity);
}

void HiddenStuffBox::CompleteBox() {
    // Makes completion happen once, even if a delayed call arrives after the box was completed
    // directly.
    if (_isCompleted) return;
    SetEnabled(false);
    if (auto* level = Level::Current())
        if (auto* camera = level->GetRoomCamera()) camera->ZoomToFitRoomBounds(CameraTime, 1.0f);
    // Set before the event, so listeners already see the box as completed.
    _isCompleted = true;
    _onCompleted.Raise(*this);
}

// Moves each active target item not yet in this box to the place found by a hint search from its
// current position. The key is ignored.
void HiddenStuffBox::AutoComplete(Platform::KeyCode /*key*/) {
    for (Stuff* item : TargetStuff()) {
        if (!item->GetGameObject().ActiveInHierarchy() || StuffPackedToThisBox(*item)) continue;
        item->SnapToResult(LookForSnap(item->GetTransform().Position(), *item, SnapSettings::LookForHint()));
    }
}

// --- the hint ---

bool HiddenStuffBox::CanShowHint() const { return !HintedStuff() && FindHintStuff() != nullptr; }

void HiddenStuffBox::ShowHint(bool /*autohint*/) {
    Stuff* item = FindHintStuff();
    if (!item) return;
    // Remembered so that CanShowHint refuses another hint while the item exists and OnStuffSnapped
    // keeps it highlighted.
    _shownHintStuff = item;
    item->SetIsYellowOutline(true);
    item->ShowAsInvalid();
    if (auto* level = Level::Current())
        if (auto* camera = level->GetRoomCamera()) camera->LookAtAndZoomWithAnimation(item->GetTransform().Position(), HintZoom, CameraTime);
}

// --- authoring ---

void HiddenStuffBox::SaveCoverOpenRotations() {
    coversOpenRotation.clear();
    for (auto& ref : covers) {
        // A missing cover still records a zero entry, which keeps the rotations aligned with the
        // covers by index.
        Vector3 angles = ref.Get() ? ref.Get()->GetTransform().LocalEulerAngles() : Vector3::zero;
        for (float* axis : {&angles.x, &angles.y, &angles.z})
            if (*axis < 0.0f) *axis += 360.0f;
        coversOpenRotation.push_back(angles);
    }
}

}  // namespace Game
