/*
 * Turns the events of the packing box on the same object, and of its items, into a renovation
 * object's progress and completion signals. InitAfterGeneration sets the box up before Activate
 * walks its targets to subscribe. A placed item then arrives in OnPackBoxStuff_Snapped and the
 * box's removal in OnPackedAndRemoved, which Skip calls itself at its end. Packed items and the
 * completed flag live in the box and are read from there. CanShowHint gathers the items that
 * ShowHint picks from, and MemorizeForReplay the states that the replay uses.
 */
#include "gameplay/unpacking/boxes/TrashBox.h"

#include <algorithm>
#include <cmath>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/input/PhysicsHelper.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/AbstractSnapStuffStage.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffHint.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "services/haptics/HapticServiceExtensions.h"
#include "services/haptics/IHapticService.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

// Null when no app host runs, checked before the service is looked up, so the caller has to test
// the result.
Wendax::IHapticService* Haptics() {
    return Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IHapticService>::Instance() : nullptr;
}

void PlayLightImpact() {
    if (!Vornis::AppHost::Instance()) return;
    if (auto* library = FeedbacksLibrary::Instance()) library->PlayHaptic_LightImpact();
}

void PlayEffect(Vector3 at, FXType type) {
    if (FXManager* fx = FXManager::Instance()) fx->PlayEffect(at, type);
}

}  // namespace

const HashedString& TrashBox::SaveID() const {
    if (!_saveID) _saveID.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_saveID;
}

Game::PackBox* TrashBox::PackBox() const {
    // Looks the component up again whenever the kept reference no longer resolves.
    if (!_packBox.As<Game::PackBox>()) _packBox = GetComponent<Game::PackBox>();
    return _packBox.As<Game::PackBox>();
}

std::int32_t TrashBox::PackedStuffCount() const {
    auto* box = PackBox();
    return box ? static_cast<std::int32_t>(box->PackedStuff().size()) : 0;
}

std::int32_t TrashBox::StepsCount() const {
    auto* box = PackBox();
    return box ? static_cast<std::int32_t>(box->TargetStuff().size()) : 0;
}

// Once the box is removed every step counts, whatever its packed list holds: with 5 targets and 3
// packed this gives 3, and 5 after the removal.
std::int32_t TrashBox::CompletedStepsCount() const { return IsCompleted() ? StepsCount() : PackedStuffCount(); }

bool TrashBox::IsCompleted() const {
    auto* box = PackBox();
    return box && box->IsPackedAndRemoved;
}

std::vector<Stuff*> TrashBox::NotPackedStuff() const {
    std::vector<Stuff*> items;
    if (auto* box = PackBox())
        for (Stuff* stuff : box->TargetStuff())
            if (!box->IsPacked(*stuff)) items.push_back(stuff);
    return items;
}

// --- set-up and activation ---

void TrashBox::InitAfterGeneration() {
    if (auto* box = PackBox()) box->InitBox();
}

void TrashBox::Activate() {
    if (IsCompleted()) return;
    auto* box = PackBox();
    if (!box) return;
    // The floor cells taken here are held until OnPackedAndRemoved frees them.
    box->OccupyShelfArea();
    // Dropping the old subscriptions keeps a second activation from handling each event twice. The
    // handlers capture this, which is why OnDestroy clears the list too.
    _subscriptions.clear();
    _subscriptions.push_back(box->StartRemoving.Subscribe([this](Game::PackBox&) { RaiseGoodUserActionEvent(); }));
    _subscriptions.push_back(box->PackedAndRemoved.Subscribe([this](Game::PackBox&) { OnPackedAndRemoved(); }));
    for (Stuff* stuff : box->TargetStuff()) {
        stuff->RestoreStartLevelRotation();
        stuff->SearchSnapSettings.NotOverlapLayerMask = PhysicsHelper::PackStuffOverlapCheckLayerMask();
        stuff->SearchSnapSettings.StuffVisibilityTolerance = 0.0f;
        _subscriptions.push_back(stuff->Snapped.Subscribe([this](Stuff& s, bool feedbacks) { OnPackBoxStuff_Snapped(s, feedbacks); }));
        _subscriptions.push_back(stuff->DragStarted.Subscribe([this](Stuff&) {
            RaiseGoodUserActionEvent();
            TrashStuffDragged.Raise(*this);
        }));
        _subscriptions.push_back(stuff->DragUpdated.Subscribe([this](Stuff&) { RaiseGoodUserActionEvent(); }));
    }
}

void TrashBox::EnableEdit(bool enableEdit, bool /*showEditPin*/) {
    auto* box = PackBox();
    if (!box) return;
    for (Stuff* stuff : box->TargetStuff()) stuff->SetEnabled(enableEdit);
    box->SetEnabled(enableEdit);
}

// --- the box's and items' events ---

void TrashBox::OnPackedAndRemoved() {
    // The cells are freed before the events go out, so a listener to the completion already finds
    // the floor released.
    if (auto* box = PackBox()) box->FreeShelfArea();
    RaiseOnCompleted();
    RaiseGoodUserActionEvent();
}

// Progress is raised only for a valid item whose snap is on this box; one put on a valid place
// elsewhere is just shown as valid. An invalid place still counts as a good user action below.
void TrashBox::OnPackBoxStuff_Snapped(Stuff& stuff, bool playFeedbacks) {
    auto* box = PackBox();
    if (stuff.CalculateIsOnValidPlace()) {
        stuff.ShowAsValid();
        const auto& snap = stuff.CurrentSnap();
        if (box && snap && snap->shelf == box) {
            OneStuffPacked.Raise(*this);
            RaiseOnProgressChangedEvent();
        }
    } else {
        if (stuff.InvalidStateCanBeShown()) stuff.ShowAsInvalid();
        if (playFeedbacks) {
            PlayUnpackingFeedback(&FeedbacksLibrary::StuffSnaps);
            if (auto* haptics = Haptics()) Wendax::HapticServiceExtensions::DoFailure(*haptics);
        }
    }
    if (auto* level = Level::Current())
        if (auto* hud = level->Hud()) hud->UpdateBoosterButtons();
    RaiseGoodUserActionEvent();
    if (Vornis::AppHost::Instance()) AbstractSnapStuffStage::PlaySnapInterstitialIfNeeded("ad_interstitial_stuff_depacking");
}

// --- completion by code ---

void TrashBox::AutoComplete(Platform::KeyCode /*key*/) {
    auto* box = PackBox();
    if (!box || box->IsAllTargetStuffPacked()) return;
    // The zero position will do, because the box's LookForSnap ignores it. NotPackedStuff returns
    // a list of its own, so items entering the packed list meanwhile do not disturb this loop.
    for (Stuff* stuff : NotPackedStuff()) stuff->SnapToResult(box->LookForSnap(Vector3::zero, *stuff, SnapSettings::LookForHint()));
    box->AutoRemoveAfterComplete();
}

// --- the skip booster ---

bool TrashBox::CanSkip() const {
    auto* box = PackBox();
    return !_skipInProgress && box && !box->IsAllTargetStuffPacked();
}

void TrashBox::Skip() {
    auto* box = PackBox();
    if (!box || _skipInProgress || !IsActiveAndEnabled()) return;
    // Set before the routine starts, so a second call cannot run another one beside it.
    _skipInProgress = true;
    // Each item still out poofs, and a step later goes into the box; then the box itself poofs.
    struct State {
        // References rather than pointers, since an item may be destroyed in the frames between
        // two steps.
        std::vector<Platform::ObjectRef<Platform::Component>> items;
        std::size_t next = 0;
        bool itemPoofed = false;
        bool boxPoofed = false;
        float waited = 0.0f;
    };
    // Shared, because the routine and its wait helper must see the same progress from frame to
    // frame.
    auto state = std::make_shared<State>();
    for (Stuff* stuff : box->TargetStuff()) state->items.emplace_back(stuff);
    Platform::ObjectRef<TrashBox> self(this);
    // Called once a frame, from the frame after the poof on.
    auto wait = [state] {
        // With frames of 0.04 s the sum goes 0.04, 0.08, 0.12, so the third call passes the 0.1 s
        // step; the surplus is dropped and the next wait starts from zero.
        state->waited += Platform::FrameLoop::Instance().DeltaTime();
        if (state->waited < SkipStepTime) return false;
        state->waited = 0.0f;
        return true;
    };
    // Returning true asks for another call next frame, false ends the routine. An item poofs in
    // one call and is packed in a later one, and the loop then goes straight on to poof the next
    // item in that same call.
    StartRoutine([self, state, wait]() mutable {
        TrashBox* trash = self.Get();
        Game::PackBox* packBox = trash ? trash->PackBox() : nullptr;
        if (!packBox) return false;
        while (state->next < state->items.size()) {
            Stuff* stuff = state->items[state->next].As<Stuff>();
            if (!state->itemPoofed) {
                // An item that is gone or already switched off is passed over at once, with no
                // poof and no wait.
                if (!stuff || !stuff->GetGameObject().ActiveSelf()) {
                    ++state->next;
                    continue;
                }
                PlayLightImpact();
                PlayEffect(stuff->GetTransform().Position(), FXType::Poof);
                state->itemPoofed = true;
                return true;
            }
            if (!wait()) return true;
            // The flag and index move on before the null check, so an item destroyed during its
            // wait cannot hold up the rest.
            state->itemPoofed = false;
            ++state->next;
            if (!stuff) continue;
            // Adding only counts the item, hence the explicit hiding. The save comes last, when
            // the item is already switched off and under the box.
            packBox->AddPackedStuff(*stuff);
            stuff->GetGameObject().SetActive(false);
            stuff->GetTransform().SetParent(&packBox->GetTransform(), true);
            stuff->SaveToSaveData();
        }
        if (!state->boxPoofed) {
            PlayEffect(packBox->GetTransform().Position(), FXType::Big_Poof);
            state->boxPoofed = true;
            return true;
        }
        if (!wait()) return true;
        packBox->GetGameObject().SetActive(false);
        // The flag has to be set before saving, as the box writes 1 only when it is set.
        // PackAndHide is not used here, so its event does not fire and the completion is called
        // directly.
        packBox->IsPackedAndRemoved = true;
        packBox->SaveToSaveData();
        trash->OnPackedAndRemoved();
        return false;
    });
}

// --- hints ---

Stuff* TrashBox::ShownHintStuff() const { return _shownHintStuff.As<Stuff>(); }

bool TrashBox::IsHintShown() const {
    auto* box = PackBox();
    // A hint counts as shown until its item is packed; the reference is dropped here, on the next
    // query, rather than by an event.
    if (Stuff* hinted = ShownHintStuff(); hinted && box && box->IsPacked(*hinted)) _shownHintStuff = nullptr;
    return ShownHintStuff() != nullptr;
}

bool TrashBox::CanShowHint() const {
    if (IsHintShown()) return false;
    // ShowHint reads this list and does not fill it, so this method must be called shortly before;
    // when a hint is already shown, the earlier list stays.
    _possibleHints.clear();
    for (Stuff* stuff : NotPackedStuff()) _possibleHints.emplace_back(stuff);
    return !_possibleHints.empty();
}

void TrashBox::ShowHint(bool autohint) {
    std::vector<Stuff*> candidates;
    for (const auto& ref : _possibleHints)
        if (Stuff* stuff = ref.As<Stuff>()) candidates.push_back(stuff);
    if (candidates.empty()) return;
    // The item snapped last comes first: times 12.50 and 12.00 give -50, which puts the 12.50 one
    // ahead. Differences that round to zero hundredths, such as 0.004 s, count as equal, and the
    // stable sort then keeps the box's target order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Stuff* a, const Stuff* b) {
        return std::nearbyint(100.0 * (b->LastSnapTime() - a->LastSnapTime())) < 0.0;
    });
    // An automatic hint leaves the camera where it is; only a requested one moves it to the item.
    ShowHintForStuff(*candidates.front(), !autohint);
}

void TrashBox::ShowHintForStuff(Stuff& stuff, bool moveCameraToStuff) {
    auto* box = PackBox();
    if (!box) return;
    // There is no snap for an item without possible rotations, and the hint then gets null.
    const auto snap = box->LookForSnap(stuff.GetTransform().Position(), stuff, SnapSettings::LookForHint());
    auto* level = Level::Current();
    if (moveCameraToStuff && level) level->MakeStuffVisibleOnCamera(stuff.GetTransform());
    auto* stage = Stage();
    if (auto* hint = StuffHint::InstantiateHint(stage ? &stage->GetTransform() : nullptr))
        hint->ShowHint(stuff, box->GetTransform(), snap ? &*snap : nullptr);
    _shownHintStuff = &stuff;
}

// --- the replay ---

void TrashBox::MemorizeForReplay() {
    _stuffReplayStates.clear();
    if (auto* box = PackBox())
        for (Stuff* stuff : box->TargetStuff()) _stuffReplayStates.emplace_back(stuff->GetTransform());
}

void TrashBox::PrepareForReplay() {
    for (const auto& state : _stuffReplayStates) {
        state.ApplyState();
        auto* object = state.Transform.Get();
        Stuff* stuff = object ? object->GetComponent<Stuff>() : nullptr;
        if (!stuff) continue;
        stuff->ShowAsValid();
        // Physics goes off so that the item stays where its memorized state has just put it.
        if (auto* physics = object->GetComponent<PhysicsStuff>()) physics->SetEnablePhysics(false);
    }
}

// Starts one shrinking tween per memorized item and returns a function to be polled each frame,
// true while the replay should go on. That wait is 0.1 s, while a tween with the longest delay
// ends after 0.4 s (0.2 delay and 0.2 scaling), so the tweens may outlast it.
std::function<bool()> TrashBox::Replay() {
    for (const auto& state : _stuffReplayStates) {
        auto* object = state.Transform.Get();
        if (!object) continue;
        // The tween callbacks outlive this call, so they hold a reference and test it each time
        // instead of keeping the raw pointer.
        Platform::ObjectRef<Platform::GameObject> held(object);
        auto& t = object->GetTransform();
        Tweens::To<Vector3>([held] { return held.Get() ? held.Get()->GetTransform().LocalScale() : Vector3::zero; },
                            [held](Vector3 v) {
                                if (held.Get()) held.Get()->GetTransform().SetLocalScale(v);
                            },
                            Vector3::zero, ReplayScaleTime)
            .SetEase(Ease::InBack)
            .SetDelay(Tovik::Random::Range(0.0f, ReplayMaxDelay))
            .SetId(&t)
            .OnComplete([held] {
                if (held.Get()) held.Get()->SetActive(false);
            });
    }
    // Held by pointer so that copies of the returned function share one count.
    auto waited = std::make_shared<float>(0.0f);
    return [waited] {
        *waited += Platform::FrameLoop::Instance().DeltaTime();
        return *waited < ReplayEndWait;
    };
}

}  // namespace Game
