/*
 * Walks the direct children of a scene object on Awake and turns what it finds into calls to
 * AddConnectedPlaceholder or AddChildPlaceholder on the slots. Sets and compounds build a nested
 * set themselves before they read its main pin, so they need not wait for that set's own Awake.
 * Compounds change the hierarchy only after the whole walk, working from a collected list of
 * references.
 */
#include "gameplay/customisation/LinkedPlaceholders.h"

#include <utility>
#include <vector>

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

RenovationPlaceholder* ConnectedPlaceholders::MainPin() const { return dynamic_cast<RenovationPlaceholder*>(_mainPin.Get()); }

void ConnectedPlaceholders::SetMainPin(RenovationPlaceholder* pin) { _mainPin = pin; }

void ConnectedPlaceholders::ProcessConnectedPlaceholders() {
    // A set can be processed by its own Awake and by an enclosing set or compound; once a main pin
    // exists, later calls must not add the links again. A set still without one walks its children
    // anew.
    if (_mainPin) return;
    for (auto* child : GetGameObject().Children()) {
        auto& object = *child;
        if (auto* pin = object.GetComponent<RenovationPlaceholder>()) {
            // With slots A, B and C in child order, A becomes the main pin, and B and C are
            // connected to A.
            if (!_mainPin)
                SetMainPin(pin);
            else
                MainPin()->AddConnectedPlaceholder(*pin);
        }
        if (auto* nested = object.GetComponent<ConnectedPlaceholders>()) {
            // The nested set may not have woken yet, and until it is processed its main pin is
            // null.
            nested->ProcessConnectedPlaceholders();
            auto* nestedMain = nested->MainPin();
            if (!nestedMain) continue;
            if (auto* main = MainPin()) {
                main->AddChildPlaceholder(*nestedMain);
            } else if (!std::exchange(_faultLogged, true)) {
                Platform::Console::LogWarning("ConnectedPlaceholders " + Utils::GetObjectPathWithScene<Level>(GetGameObject()) +
                                              ": the nested set " + object.Name() +
                                              " comes before the set's first slot; its slot is not linked.");
            }
        }
    }
}

void CompoundPlaceholder::InitChildrenPlaceholders(RenovationPlaceholder& pin, Platform::Transform& t,
                                                   std::vector<Platform::ObjectRef<Platform::GameObject>>& moveToRoot) {
    for (auto* child : t.GetGameObject().Children()) {
        auto& object = *child;
        if (auto* nested = object.GetComponent<RenovationPlaceholder>()) {
            pin.AddChildPlaceholder(*nested);
            // The nested slot is the parent for its own subtree, so with A above B above C, C
            // becomes the child of B and not of A.
            InitChildrenPlaceholders(*nested, child->GetTransform(), moveToRoot);
            // Moving is left to the caller, so the hierarchy keeps its shape while it is being
            // walked.
            moveToRoot.emplace_back(&object);
        } else if (auto* set = object.GetComponent<ConnectedPlaceholders>()) {
            set->ProcessConnectedPlaceholders();
            if (auto* main = set->MainPin()) {
                pin.AddChildPlaceholder(*main);
                // The set's object is moved as a whole, and its slots stay below it.
                moveToRoot.emplace_back(&object);
            }
        }
    }
}

void CompoundPlaceholder::Awake() {
    std::vector<Platform::ObjectRef<Platform::GameObject>> moveToRoot;
    auto& t = GetTransform();
    if (auto* pin = GetComponent<RenovationPlaceholder>()) {
        InitChildrenPlaceholders(*pin, t, moveToRoot);
        // This object is a slot itself, so the slots nested in it become its siblings.
        for (auto& ref : moveToRoot)
            if (auto* object = ref.Get()) object->GetTransform().SetParent(t.Parent(), true);
        return;
    }
    // Without a slot of its own the object is a plain container: each direct child slot is the
    // root of its own links, and the nested ones end up directly below the container.
    for (auto* child : GetGameObject().Children())
        if (auto* pin = child->GetComponent<RenovationPlaceholder>()) InitChildrenPlaceholders(*pin, child->GetTransform(), moveToRoot);
    for (auto& ref : moveToRoot)
        if (auto* object = ref.Get()) object->GetTransform().SetParent(&t, true);
}

void SequencePlaceholders::Awake() {
    RenovationPlaceholder* previous = nullptr;
    for (auto* child : GetGameObject().Children()) {
        auto& object = *child;
        RenovationPlaceholder* taken = object.GetComponent<RenovationPlaceholder>();
        if (!taken && object.GetComponent<ConnectedPlaceholders>()) {
            taken = object.GetComponentInChildren<RenovationPlaceholder>(false);
            if (!taken)
                Platform::Console::LogWarning("SequencePlaceholders " + Utils::GetObjectPathWithScene<Level>(GetGameObject()) +
                                              ": the set " + object.Name() + " holds no active slot; it is left out of the sequence.");
        }
        // The previous slot is kept when a child is skipped, so in A, skipped, C the slot C is
        // linked to A.
        if (!taken) continue;
        if (previous) previous->AddChildPlaceholder(*taken);
        previous = taken;
    }
}

}  // namespace Game
