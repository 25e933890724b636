#pragma once
// A floor of a house level with its rooms, and an exterior shell of the whole house (an outfit:
// a foundation and one shell per floor).
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "map/HomeRoom.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Game {

/// Scene component; main thread.
class HomeFloor : public Platform::Component {
public:
    const std::vector<Platform::ObjectRef<HomeRoom>>& Rooms() const { return _rooms; }
    /// Activates the floor, collects its rooms in hierarchy order (inactive ones too), activates
    /// and initialises each (pins under `pinParent`).
    void Init(Platform::GameObject* pinParent = nullptr);
    /// The floor object and every room object.
    void SetVisible(bool isVisible);
    void SetInternalWallsVisible(bool show);
    bool IsInternalWallsVisible() const;
    bool Contains(const HomeRoom& room) const;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HomeFloor>(); }

private:
    std::vector<Platform::ObjectRef<HomeRoom>> _rooms;
};

/// Scene component: child 0 is the foundation, child k + 1 the exterior of floor k.
class HouseOutfit : public Platform::Component {
public:
    void Init();
    void SetAllFloorsVisible(bool visible);
    void SetFloorVisible(std::size_t floor, bool visible);
    std::size_t FloorsCount() const { return _floors.size(); }
    bool IsFloorVisible(std::size_t floor) const;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HouseOutfit>(); }

private:
    Platform::ObjectRef<Platform::GameObject> _foundation;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _floors;
};

}  // namespace Game
