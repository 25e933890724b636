/*
 * Tells the scene system which office component kinds exist and which of their values a document
 * may set. Register is the entry point and does the navigation pieces first through
 * RegisterNavigation. Plain members are bound as fields, while values kept behind accessors are
 * bound as properties with small get and set functions. The strings are the names documents use,
 * so renaming a C++ member must leave its string as it is.
 */
#include "map/office/OfficeSceneTypes.h"

#include <string>
#include <vector>

#include "map/HomeRoom.h"
#include "map/office/NavMeshObstacleCreator.h"
#include "map/office/NavigationController.h"
#include "map/office/OfficeCharacter.h"
#include "map/office/OfficeCharactersController.h"
#include "map/office/UserOfficeLevel.h"
#include "platform/animation/AnimationSceneTypes.h"
#include "platform/math/Vector2.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"

namespace Game::OfficeSceneTypes {

namespace {

using Platform::ComponentTypes;
using Platform::Members;
using Platform::ReadOnlyMembers;
using Platform::Vector2;
using Platform::Vector3;

/// A walkable rectangle or a solid box of a navigation geometry, as a document gives it.
struct GeometryQuad {
    // Two components are enough for the size, as a quad is flat: x and y are passed to AddQuad as
    // its second and third arguments.
    Vector3 Center;
    Vector2 Size;
    static void Describe(Members<GeometryQuad>& m) { m.Field("Center", &GeometryQuad::Center).Field("Size", &GeometryQuad::Size); }
};
struct GeometryBox {
    Vector3 Center;
    // A box needs all three extents, so its size is a Vector3 and is passed on whole.
    Vector3 Size;
    static void Describe(Members<GeometryBox>& m) { m.Field("Center", &GeometryBox::Center).Field("Size", &GeometryBox::Size); }
};

void RegisterNavigation() {
    ComponentTypes::Register<Platform::NavMeshSurface>("NavMeshSurface", [](ReadOnlyMembers<Platform::NavMeshSurface>& m) {
        m.Property<float>(
             "AgentRadius", [](const Platform::NavMeshSurface& s) { return s.BuildSettings().agentRadius; },
             [](Platform::NavMeshSurface& s, float value) {
                 // The build settings are taken as a copy, changed in one value and set again as a
                 // whole. Without the last call the change would stay in the copy.
                 auto settings = s.BuildSettings();
                 settings.agentRadius = value;
                 s.SetBuildSettings(settings);
             })
            .Property<float>(
                "AgentHeight", [](const Platform::NavMeshSurface& s) { return s.BuildSettings().agentHeight; },
                [](Platform::NavMeshSurface& s, float value) {
                    // Starting from the current settings keeps a radius that was set earlier;
                    // fresh settings would put it back to its default. Radius and height can
                    // therefore come in either order.
                    auto settings = s.BuildSettings();
                    settings.agentHeight = value;
                    s.SetBuildSettings(settings);
                });
    });
    ComponentTypes::Register<Platform::NavMeshGeometry>("NavMeshGeometry", [](ReadOnlyMembers<Platform::NavMeshGeometry>& m) {
        // The getter is null because the list is only taken in: it is turned into AddQuad calls
        // and not kept here as a list. Three quads in a document make three calls, an empty list
        // makes none, and setting the property again calls AddQuad again for each entry.
        m.Property<std::vector<GeometryQuad>>("Quads", nullptr,
                                              [](Platform::NavMeshGeometry& g, std::vector<GeometryQuad> quads) {
                                                  for (const auto& quad : quads) g.AddQuad(quad.Center, quad.Size.x, quad.Size.y);
                                              })
            .Property<std::vector<GeometryBox>>("Boxes", nullptr, [](Platform::NavMeshGeometry& g, std::vector<GeometryBox> boxes) {
                for (const auto& box : boxes) g.AddBox(box.Center, box.Size);
            });
    });
    ComponentTypes::Register<Platform::OffMeshLink>("OffMeshLink", [](ReadOnlyMembers<Platform::OffMeshLink>& m) {
        // The link takes both ends in one call, so each setter passes the other end's present
        // value along. Setting Start and then End leaves both as given, in whichever order they
        // come.
        m.Property<Vector3>(
             "Start", [](const Platform::OffMeshLink& l) { return l.StartPoint(); },
             [](Platform::OffMeshLink& l, Vector3 start) { l.SetEndPoints(start, l.End()); })
            .Property<Vector3>(
                "End", [](const Platform::OffMeshLink& l) { return l.End(); },
                [](Platform::OffMeshLink& l, Vector3 end) { l.SetEndPoints(l.StartPoint(), end); })
            .Property<float>(
                "Radius", [](const Platform::OffMeshLink& l) { return l.Radius(); },
                [](Platform::OffMeshLink& l, float radius) { l.SetRadius(radius); })
            .Property<bool>(
                "Bidirectional", [](const Platform::OffMeshLink& l) { return l.Bidirectional(); },
                [](Platform::OffMeshLink& l, bool value) { l.SetBidirectional(value); });
    });
    // These two are registered by name alone: a document can place them but has no fields to set
    // on them.
    ComponentTypes::Register<NavigationController>("NavigationController");
    ComponentTypes::Register<NavMeshObstacleCreator>("NavMeshObstacleCreator");
}

}  // namespace

void Register() {
    RegisterNavigation();
    ComponentTypes::Register<UserOfficeLevel>("UserOfficeLevel", [](ReadOnlyMembers<UserOfficeLevel>& m) {
        // CellSize, AllowHouseEdit and _noOutfits are inherited, so taking their address gives a
        // pointer to a member of the base class. The casts turn these into members of
        // UserOfficeLevel, the type being described, like the two fields below them.
        m.Field("CellSize", static_cast<float UserOfficeLevel::*>(&Level::CellSize))
            .Field("AllowHouseEdit", static_cast<bool UserOfficeLevel::*>(&Level::AllowHouseEdit))
            .Field("_noOutfits", static_cast<bool UserOfficeLevel::*>(&HomeLevel::_noOutfits))
            .Field("_mainCharacter", &UserOfficeLevel::_mainCharacter)
            .Field("_tutorialRoom", &UserOfficeLevel::_tutorialRoom);
    });
    ComponentTypes::Register<OfficeCharactersController>("OfficeCharactersController");
    ComponentTypes::Register<OfficePoint>("OfficePoint", [](ReadOnlyMembers<OfficePoint>& m) { m.Field("_isSittingPoint", &OfficePoint::_isSittingPoint); });
    ComponentTypes::Register<OfficeCharacter>("OfficeCharacter", [](ReadOnlyMembers<OfficeCharacter>& m) {
        m.Field("_navSpeed", &OfficeCharacter::_navSpeed)
            .Field("_navRadius", &OfficeCharacter::_navRadius)
            .Field("_navHeight", &OfficeCharacter::_navHeight)
            .Field("_points", &OfficeCharacter::_points)
            .Field("_idle", &OfficeCharacter::_idle)
            .Field("_walk", &OfficeCharacter::_walk)
            .Field("_sitDown", &OfficeCharacter::_sitDown)
            .Field("_sitting", &OfficeCharacter::_sitting)
            .Field("_standUp", &OfficeCharacter::_standUp)
            .Field("_pinType", &OfficeCharacter::_pinType)
            .Field("_pinTransform", &OfficeCharacter::_pinTransform)
            .Field("_pinIcon", &OfficeCharacter::_pinIcon);
    });
}

}  // namespace Game::OfficeSceneTypes
