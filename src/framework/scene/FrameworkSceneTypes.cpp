/*
 * Ties type names to component classes, and field names to their members, by one run of calls into
 * the platform's component type table. Each call passes a name and, where the component has
 * settings, a callback that lists them through pointers to members. The strings are the keys scene
 * documents use, so renaming a class or member in C++ must leave them as they are, or existing
 * documents no longer match.
 */
#include "framework/scene/FrameworkSceneTypes.h"

#include "framework/scene/SceneHelpers.h"
#include "framework/scene/StateComponents.h"
#include "framework/scene/UiBehaviours.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/RectTransform.h"

namespace Tovik::FrameworkSceneTypes {

using Platform::ComponentTypes;
using Platform::ReadOnlyMembers;

void Register() {
    ComponentTypes::Register<StateChangeDetector>("StateChangeDetector");
    ComponentTypes::Register<StatusEventSender>("StatusEventSender");
    ComponentTypes::Register<StateSyncComponent>("StateSyncComponent",
                                                 [](ReadOnlyMembers<StateSyncComponent>& m) { m.Field("_bind", &StateSyncComponent::_bind); });
    ComponentTypes::Register<RectTransformChangedCatcher>("RectTransformChangedCatcher", [](ReadOnlyMembers<RectTransformChangedCatcher>& m) {
        m.Field("_rectTransform", &RectTransformChangedCatcher::_rectTransform);
    });
    ComponentTypes::Register<ComponentReactivator>("ComponentReactivator", [](ReadOnlyMembers<ComponentReactivator>& m) {
        // Both intervals are whole numbers of frames, not seconds.
        m.Field("_component", &ComponentReactivator::_component)
            .Field("_deactivateInterval", &ComponentReactivator::_deactivateInterval)
            .Field("_reactivateInterval", &ComponentReactivator::_reactivateInterval);
    });
    ComponentTypes::Register<MaxTextSize>("MaxTextSize", [](ReadOnlyMembers<MaxTextSize>& m) {
        m.Field("_text", &MaxTextSize::_text)
            .Field("_layoutElement", &MaxTextSize::_layoutElement)
            .Field("_contentSizeFitter", &MaxTextSize::_contentSizeFitter)
            .Field("_maxWidth", &MaxTextSize::_maxWidth)
            .Field("_maxHeight", &MaxTextSize::_maxHeight);
    });
    ComponentTypes::Register<ThreeStateToggle>("ThreeStateToggle", [](ReadOnlyMembers<ThreeStateToggle>& m) {
        // The state given here is the one the toggle starts in; its Start then brings the base
        // toggle and the graphics into line with it.
        m.Field("offGraphic", &ThreeStateToggle::offGraphic).Field("undefinedGraphic", &ThreeStateToggle::undefinedGraphic).Field("_state", &ThreeStateToggle::_state);
    });
    ComponentTypes::Register<Aligner>("Aligner", [](ReadOnlyMembers<Aligner>& m) {
        // A single entry in _items keeps Start from making copies, so _itemPrefab and
        // _multiplications matter only while that list is empty.
        m.Field("_itemPrefab", &Aligner::_itemPrefab)
            .Field("_multiplications", &Aligner::_multiplications)
            .Field("_margin", &Aligner::_margin)
            .Field("_axis", &Aligner::_axis)
            .Field("_items", &Aligner::_items);
    });
    // Centre and size are enough, because Awake derives the world centre and the four corner
    // vectors from them.
    ComponentTypes::Register<Area>("Area", [](ReadOnlyMembers<Area>& m) { m.Field("_center", &Area::_center).Field("_size", &Area::_size); });
    // The remembered pose is private and taken in Awake, so only the three switches are set from
    // outside.
    ComponentTypes::Register<ChildrenTransformFreezer>("ChildrenTransformFreezer", [](ReadOnlyMembers<ChildrenTransformFreezer>& m) {
        m.Field("_affectDisabled", &ChildrenTransformFreezer::_affectDisabled)
            .Field("_keepColliders", &ChildrenTransformFreezer::_keepColliders)
            .Field("_rotateButKeepGeometry", &ChildrenTransformFreezer::_rotateButKeepGeometry);
    });
    ComponentTypes::Register<PositionFollower>("PositionFollower", [](ReadOnlyMembers<PositionFollower>& m) {
        m.Field("_target", &PositionFollower::_target).Field("_speed", &PositionFollower::_speed);
    });
    ComponentTypes::Register<SphereGizmo>("SphereGizmo", [](ReadOnlyMembers<SphereGizmo>& m) {
        m.Field("_size", &SphereGizmo::_size).Field("_color", &SphereGizmo::_color);
    });
    // The event name it listens for is fixed in the class, which leaves no field to list. The
    // common base of the two receivers is abstract and so has no entry of its own.
    ComponentTypes::Register<AnimationEventInvoker>("AnimationEventInvoker");
    ComponentTypes::Register<AnimationEventParticleSystemInvoker>("AnimationEventParticleSystemInvoker", [](ReadOnlyMembers<AnimationEventParticleSystemInvoker>& m) {
        m.Field("_particleSystem", &AnimationEventParticleSystemInvoker::_particleSystem);
    });
}

}  // namespace Tovik::FrameworkSceneTypes
