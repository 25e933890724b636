#include "gameplay/customisation/LinkedPlaceholders.h"

#include <vector>

#include "gameplay/customisation/RenovationPlaceholder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

RenovationPlaceholder* ConnectedPlaceholders::MainPin() const { return dynamic_cast<RenovationPlaceholder*>(_mainPin.Get()); }

void ConnectedPlaceholders::SetMainPin(RenovationPlaceholder* pin) { _mainPin = pin; }

void ConnectedPlaceholders::ProcessConnectedPlaceholders() {
    if (_mainPin) return;
    for (auto* child : GetGameObject().Children()) {
        auto& object = *child;
        if (auto* pin = object.GetComponent<RenovationPlaceholder>()) {
            if (!_mainPin)
                SetMainPin(pin);
            else
                MainPin()->AddConnectedPlaceholder(*pin);
        }
        if (auto* nested = object.GetComponent<ConnectedPlaceholders>()) {
            nested->ProcessConnectedPlaceholders();
            if (auto* main = MainPin(); main && nested->MainPin()) main->AddChildPlaceholder(*nested->MainPin());
        }
    }
}

void CompoundPlaceholder::InitChildrenPlaceholders(RenovationPlaceholder& pin, Platform::Transform& t,
                                                   std::vector<Platform::ObjectRef<Platform::GameObject>>& moveToRoot) {
    for (auto* child : t.GetGameObject().Children()) {
        auto& object = *child;
        if (auto* nested = object.GetComponent<RenovationPlaceholder>()) {
            pin.AddChildPlaceholder(*nested);
            InitChildrenPlaceholders(*nested, child->GetTransform(), moveToRoot);
            moveToRoot.emplace_back(&object);
        } else if (auto* set = object.GetComponent<ConnectedPlaceholders>()) {
            set->ProcessConnectedPlaceholders();
            if (auto* main = set->MainPin()) {
                pin.AddChildPlaceholder(*main);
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
        for (auto& ref : moveToRoot)
            if (auto* object = ref.Get()) object->GetTransform().SetParent(t.Parent(), true);
        return;
    }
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
        if (!taken && object.GetComponent<ConnectedPlaceholders>()) taken = object.GetComponentInChildren<RenovationPlaceholder>(false);
        if (!taken) continue;
        if (previous) previous->AddChildPlaceholder(*taken);
        previous = taken;
    }
}

}  // namespace Game
