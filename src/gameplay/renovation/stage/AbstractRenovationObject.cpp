/*
 * Keeps the state that renovation objects share and turns a subclass's work into events for the
 * stage. The Raise methods for editing change the editing flag before the event goes out, so
 * handlers read the new state. Hints go through one tutorial overlay for the whole game, and
 * hiding a hint hides all tutorials there, whoever showed them.
 */
#include "gameplay/renovation/stage/AbstractRenovationObject.h"

#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorModel.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

// A copy (a prefab instantiated) starts with no stage, no handlers and not editing.
AbstractRenovationObject::AbstractRenovationObject(const AbstractRenovationObject& other)
    : Platform::Component(other), IRenovationObject(other), _allowEdit(other._allowEdit), _userConfirmed(other._userConfirmed) {}

Platform::Transform* AbstractRenovationObject::transform() const { return &GetTransform(); }

void AbstractRenovationObject::ForceExit() {
    _isEditing = false;
    _onEndEdit.Raise(*this);
}

bool AbstractRenovationObject::CanShowHint() const { return _allowEdit && !IsCompleted() && !_isEditing; }

Platform::Vector3 AbstractRenovationObject::HintPoint() const {
    if (GetGameObject().GetComponent<RedecorModel>()) {
        const auto renderers = GetGameObject().GetComponentsInChildren<Platform::Renderer>(false);
        if (!renderers.empty()) {
            // Starts from the first renderer's box, not from an empty one at the origin, which
            // would pull the centre towards it. Boxes spanning x 2 to 4 and 6 to 8 give a centre
            // of x 5.
            auto bounds = renderers.front()->Bounds();
            for (const auto* renderer : renderers) bounds.Encapsulate(renderer->Bounds());
            return bounds.center;
        }
    }
    return GetTransform().Position();
}

void AbstractRenovationObject::ShowHint(bool autohint) {
    const auto point = HintPoint();
    if (auto* tutorials = GameFlowLinks::Tutorials()) {
        tutorials->HideAll();
        tutorials->ShowClickHandAtWorld(point, {}, 0.0f);
    }
    // A hint the stage shows by itself leaves the camera where the player put it.
    if (autohint) return;
    if (auto* level = Level::Current())
        if (auto* camera = level->GetRoomCamera()) camera->LookAtAndZoomWithAnimation(point, 10.0f, 0.5f);
}

void AbstractRenovationObject::RaiseOnCompleted() {
    HideHint();
    // Progress goes out before completion, because the stage's completion handler may already open
    // the next phase.
    _onProgressChanged.Raise(*this);
    _onCompleted.Raise(*this);
}

void AbstractRenovationObject::RaiseOnProgressChangedEvent() { _onProgressChanged.Raise(*this); }
void AbstractRenovationObject::RaiseGoodUserActionEvent() { _onAnyGoodUserAction.Raise(*this); }

void AbstractRenovationObject::RaiseOnStartEdit() {
    _isEditing = true;
    HideHint();
    _onStartEdit.Raise(*this);
}

void AbstractRenovationObject::RaiseOnEndEdit() {
    _isEditing = false;
    _onEndEdit.Raise(*this);
}

void AbstractRenovationObject::RaiseActivated() { _onActivated.Raise(*this); }

void AbstractRenovationObject::HideHint() {
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
}

}  // namespace Game
