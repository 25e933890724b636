#pragma once
// Groups of furniture slots arranged in the level scene and turned into links when the scene's
// objects are made: a connected set (the first slot is the main one, the others follow its
// choices), a compound slot (the slots nested under it become its children and move out of its
// hierarchy) and a sequence (each slot is the child of the one before it). Links the scene's
// arrangement cannot make (a nested set before its set's first slot, a set in a sequence without
// an active slot) are logged as warnings and left out.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class RenovationPlaceholder;

/// Scene component; main thread. Built once: MainPin guards a second build.
class ConnectedPlaceholders : public Platform::Component {
public:
    ConnectedPlaceholders() = default;
    ConnectedPlaceholders(const ConnectedPlaceholders&) : Platform::Component() {}

    RenovationPlaceholder* MainPin() const;
    void SetMainPin(RenovationPlaceholder* pin);
    void ProcessConnectedPlaceholders();

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ConnectedPlaceholders>(*this); }
    void Awake() override { ProcessConnectedPlaceholders(); }

private:
    /// A component: the slot type is incomplete here.
    Platform::ObjectRef<Platform::Component> _mainPin;
    /// A set processed again (it found no slot of its own) names its authoring fault once.
    bool _faultLogged = false;
};

/// Scene component; main thread.
class CompoundPlaceholder : public Platform::Component {
public:
    /// Links the slots below `t` as children of `pin`, recursively; the objects to move out go
    /// to `moveToRoot`, deeper ones first.
    static void InitChildrenPlaceholders(RenovationPlaceholder& pin, Platform::Transform& t,
                                         std::vector<Platform::ObjectRef<Platform::GameObject>>& moveToRoot);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<CompoundPlaceholder>(); }
    void Awake() override;
};

/// Scene component; main thread.
class SequencePlaceholders : public Platform::Component {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<SequencePlaceholders>(); }
    void Awake() override;
};

}  // namespace Game
