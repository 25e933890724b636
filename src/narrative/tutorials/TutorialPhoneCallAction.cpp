/*
 * Waits for the phone item to snap into place and, on the first snap with a level running, plays a
 * timed finale: its box vanishes, the phone hops and shakes, music fades, the camera closes in,
 * input stops, doors shut and the level completes. Ring starts all of it in one go; the later
 * beats are tweens and delayed calls tagged with this component. Their callbacks look up the phone
 * or level again when they fire, since either may be gone by then.
 */
#include "narrative/tutorials/TutorialPhoneCallAction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "economy/FeedbacksLibrary.h"
#include "framework/Random.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "game/level/LevelNeighbours.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/core/Console.h"
#include "narrative/tutorials/SurfacePoints.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/ButtonPieces.h"

namespace Game {

namespace {

// fmod keeps the sign of its input, so a negative remainder is lifted by a full turn: -30 becomes
// 330, while 725 becomes 5.
float Normalised(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

// `slot` picks the library getter to call. The log line comes first, so it appears even when there
// is no library or feedback to play.
void PlayFeedback(const char* name, FeedbacksLibrary::Feedback* (FeedbacksLibrary::*slot)()) {
    Platform::Console::Log(std::string("Phone call: the ") + name + " feedback");
    auto* library = FeedbacksLibrary::Instance();
    if (!library) return;
    if (auto* feedback = (library->*slot)()) feedback->Play(nullptr, true);
}

}  // namespace

void TutorialPhoneCallAction::Start() {
    auto* phone = GetComponent<Stuff>();
    if (!phone || !Level::Current()) return;
    _snapped = phone->Snapped.Subscribe([this](Stuff& item, bool) {
        if (!_ringing) Ring(item);
    });
}

void TutorialPhoneCallAction::HideLevelButtons() const {
    auto* level = Level::Current();
    auto* hud = level ? level->LevelUI() : nullptr;
    if (!hud) return;
    hud->HideCompleteButton();
    hud->HideNextButton();
}

void TutorialPhoneCallAction::Ring(Stuff& phone) {
    auto* level = Level::Current();
    if (!level) return;
    // Set only once a level is known: a snap without one leaves the phone able to ring later.
    _ringing = true;
    Platform::Console::Log("Tutorial step phone_call: the phone rings");
    if (auto* box = phone.Box.Get()) {
        box->ShowBoxPoofFx();
        box->GetGameObject().SetActive(false);
    }
    HideLevelButtons();

    auto& transform = phone.GetTransform();
    const auto euler = transform.EulerAngles();
    _angles = {Normalised(euler.x), Normalised(euler.y), Normalised(euler.z)};
    const TransformRef phoneTransform(&transform);
    // Taken before the hops start, so the camera aims at the resting spot and not at a phone in
    // mid-air.
    const auto position = transform.Position();
    Platform::Tweening::Tweens::Jump(
        [phoneTransform, position] {
            auto* t = phoneTransform.Get();
            return t ? t->Position() : position;
        },
        [phoneTransform](Platform::Vector3 at) {
            if (auto* t = phoneTransform.Get()) t->SetPosition(at);
        },
        position, JumpHeight, JumpsCount, JumpDuration)
        .SetTarget(this)
        .OnUpdate([this, phoneTransform] {
            HideLevelButtons();
            auto* t = phoneTransform.Get();
            if (!t) return;
            // Each shake starts from the resting angles, so offsets don't add up: from 90, an
            // offset of 5 gives 95 and a following -3 gives 87, not 92.
            auto angles = _angles;
            angles.y += static_cast<float>(Tovik::Random::Range(ShakeFrom, ShakeTo));
            t->SetEulerAngles(angles);
        });

    if (auto* library = FeedbacksLibrary::Instance()) library->FadeOutBgMusic(0.5f);
    Platform::Tweening::Tweens::DelayedCall(VibroDelay, [] { PlayFeedback("PhoneVibro", &FeedbacksLibrary::PhoneVibro); }).SetTarget(this);
    Platform::Tweening::Tweens::DelayedCall(MessageDelay, [] { PlayFeedback("PhoneMessage", &FeedbacksLibrary::PhoneMessage); })
        .SetTarget(this);

    if (auto* camera = level->GetRoomCamera()) {
        camera->StaticCamera = false;
        camera->LookAtWithAnimation(position, CameraTime, Platform::Tweening::Ease::OutQuad);
        camera->ZoomWithAnimation(CameraSize, CameraTime, Platform::Tweening::Ease::OutQuad);
    }
    level->DisableUserInput();
    CloseDoors(phone);

    // Due at 3 seconds, when the camera move ends but the 6 seconds of hops are only half done.
    Platform::Tweening::Tweens::DelayedCall(CompleteDelay, [] {
        if (auto* running = Level::Current()) {
            Platform::Console::Log("Tutorial step phone_call: the level completes");
            running->CompleteLevelWithoutUI();
        }
    }).SetTarget(this);
}

// Closes the level's open doors except those the phone depends on: when it sits on a door shelf,
// the shelf's lock doors and the door the shelf hangs under stay as they are.
void TutorialPhoneCallAction::CloseDoors(Stuff& phone) const {
    auto* level = Level::Current();
    if (!level) return;
    std::vector<const Door*> kept;
    if (const auto& snap = phone.CurrentSnap(); snap && snap->shelf) {
        if (auto* grid = dynamic_cast<GridShelf*>(snap->shelf); grid && grid->IsDoorShelf()) {
            for (const auto& door : grid->LockDoors())
                if (const auto* d = door.Get()) kept.push_back(d);
            if (auto* parent = grid->GetGameObject().GetComponentInParent<Door>(true)) kept.push_back(parent);
        }
    }
    for (auto* door : level->GetGameObject().GetComponentsInChildren<Door>(false)) {
        if (std::find(kept.begin(), kept.end(), door) != kept.end()) continue;
        if (door->IsOpen()) door->CloseWithAnimation();
    }
}

void TutorialPhoneCallAction::OnDestroy() {
    _snapped = {};
    // The pending callbacks capture `this`, so they must not outlive the component.
    Platform::Tweening::Tweens::Kill(this);
}

}  // namespace Game
