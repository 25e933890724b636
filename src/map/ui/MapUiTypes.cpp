/*
 * Ties component names to the C++ types of the map's pins, pin containers, buttons and HUD
 * widgets, and describes under string names the members that can be set on each. Register is the
 * one entry point; it runs the group functions, which hand ComponentTypes a type, its name and a
 * captureless lambda listing the fields. Small templates hold the lists that several types share.
 * Nothing is kept here between calls, so the result lives in ComponentTypes, and Register has to
 * run before a component is looked up by name.
 */
#include "map/ui/MapUiTypes.h"

#include "map/RenovationMapScreen.h"
#include "map/ui/MapBadgeTypes.h"
#include "map/ui/MapButtons.h"
#include "map/ui/MapHudWidgets.h"
#include "map/ui/MapPins.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"

namespace Game::MapUiTypes {

namespace {

using Platform::ComponentTypes;
using Platform::ReadOnlyMembers;

// Lists the members each pin kind inherits from MapPinBase and returns the same `m`, so a kind can
// chain its own fields after them. It is a template because ReadOnlyMembers<TPin> is a separate
// type for each kind. A kind registered without it would leave _pinType undescribed, at its
// default of 0. _linkedObject and _linkedScreen stay out because Initialize supplies them at run
// time.
template <class TPin>
ReadOnlyMembers<TPin>& PinFields(ReadOnlyMembers<TPin>& m) {
    m.Field("_pinType", &TPin::_pinType).Field("_button", &TPin::_button).Field("_content", &TPin::_content);
    return m;
}

// For kinds that add no described field of their own; a kind with extra fields registers itself
// and chains on PinFields instead.
template <class TPin>
void RegisterPin(const char* name) {
    ComponentTypes::Register<TPin>(name, [](ReadOnlyMembers<TPin>& m) { PinFields(m); });
}

// One list serves all the container kinds, since they differ only in their overrides of Initialize
// and GetPinType. The active pin, the wanted flag and the linked object are private running state
// and are not described.
template <class TContainer>
void RegisterContainer(const char* name) {
    ComponentTypes::Register<TContainer>(name, [](ReadOnlyMembers<TContainer>& m) {
        m.Field("_containerType", &TContainer::_containerType)
            .Field("_root", &TContainer::_root)
            .Field("_bindTo", &TContainer::_bindTo)
            .Field("_pins", &TContainer::_pins);
    });
}

// Fits only buttons that have accessible members named _button and _lock; another type fails to
// compile here.
template <class TButton>
void RegisterButton(const char* name) {
    ComponentTypes::Register<TButton>(name, [](ReadOnlyMembers<TButton>& m) { m.Field("_button", &TButton::_button).Field("_lock", &TButton::_lock); });
}

// MapPinContainer itself gets no entry: its GetPinType is pure virtual, so only the concrete
// containers can be created.
void RegisterPins() {
    ComponentTypes::Register<MapObjectLockPin>("MapObjectLockPin", [](ReadOnlyMembers<MapObjectLockPin>& m) {
        PinFields(m).Field("_lockLevel", &MapObjectLockPin::_lockLevel).Field("_format", &MapObjectLockPin::_format);
    });
    RegisterPin<MapObjectRuinedPin>("MapObjectRuinedPin");
    RegisterPin<SimpleHouseReconstructedPin>("SimpleHouseReconstructedPin");
    // Only the views are listed. The skip price and the time since the last refresh are running
    // state, and OnEnable sets the latter back to 0.
    ComponentTypes::Register<RenovatedMapObjectRenovatedPin>("RenovatedMapObjectRenovatedPin", [](ReadOnlyMembers<RenovatedMapObjectRenovatedPin>& m) {
        PinFields(m)
            .Field("_skipAmount", &RenovatedMapObjectRenovatedPin::_skipAmount)
            .Field("_timer", &RenovatedMapObjectRenovatedPin::_timer)
            .Field("_skipButton", &RenovatedMapObjectRenovatedPin::_skipButton);
    });
    // Derives straight from Platform::Component, not from MapPinBase, so PinFields cannot be used:
    // there is no _pinType or _content to name.
    ComponentTypes::Register<RenovationMapObjectProgressElement>("RenovationMapObjectProgressElement",
                                                                 [](ReadOnlyMembers<RenovationMapObjectProgressElement>& m) {
                                                                     m.Field("_fill", &RenovationMapObjectProgressElement::_fill);
                                                                 });
    // The template element is described but the _elements built from it are not: they are rebuilt
    // at each Initialize, and a copied pin starts with none.
    ComponentTypes::Register<MapMissionPin>("MapMissionPin", [](ReadOnlyMembers<MapMissionPin>& m) {
        PinFields(m)
            .Field("_missionIcon", &MapMissionPin::_missionIcon)
            .Field("_progress", &MapMissionPin::_progress)
            .Field("_progressRoot", &MapMissionPin::_progressRoot)
            .Field("_progressElementTemplate", &MapMissionPin::_progressElementTemplate);
    });
    ComponentTypes::Register<HouseRenovatingPin>("HouseRenovatingPin", [](ReadOnlyMembers<HouseRenovatingPin>& m) {
        PinFields(m).Field("_value", &HouseRenovatingPin::_value).Field("_fill", &HouseRenovatingPin::_fill);
    });
    // _housePinIcons is a vector of plain structs, not components; HousePinIcon declares its own
    // Describe for its members, so a field added to the struct belongs there.
    ComponentTypes::Register<HouseRenovatedPin>("HouseRenovatedPin", [](ReadOnlyMembers<HouseRenovatedPin>& m) {
        PinFields(m)
            .Field("_icon", &HouseRenovatedPin::_icon)
            .Field("_iconShadow", &HouseRenovatedPin::_iconShadow)
            .Field("_value", &HouseRenovatedPin::_value)
            .Field("_offerIsNewNotification", &HouseRenovatedPin::_offerIsNewNotification)
            .Field("_housePinIcons", &HouseRenovatedPin::_housePinIcons);
    });
    ComponentTypes::Register<OfficeRenovatedPin>("OfficeRenovatedPin", [](ReadOnlyMembers<OfficeRenovatedPin>& m) {
        PinFields(m).Field("_lockIcon", &OfficeRenovatedPin::_lockIcon);
    });
    // The field list is empty because the type adds no member to BindToTransform; it still needs
    // an entry to be found under its own name.
    ComponentTypes::Register<MapPinBinding>("MapPinBinding", [](ReadOnlyMembers<MapPinBinding>&) {});
    RegisterContainer<MapObjectPinContainer>("MapObjectPinContainer");
    RegisterContainer<SimpleHousePinContainer>("SimpleHousePinContainer");
    RegisterContainer<HousePinContainer>("HousePinContainer");
}

void RegisterButtons() {
    RegisterButton<RenovationMapStoreButton>("RenovationMapStoreButton");
    RegisterButton<RenovationMapCatalogButton>("RenovationMapCatalogButton");
    RegisterButton<RenovationMapProfileButton>("RenovationMapProfileButton");
    // Written out in full because of _mapScreen: RegisterButton has no way to append a field to
    // its list.
    ComponentTypes::Register<RenovationMapVoteButton>("RenovationMapVoteButton", [](ReadOnlyMembers<RenovationMapVoteButton>& m) {
        m.Field("_button", &RenovationMapVoteButton::_button)
            .Field("_lock", &RenovationMapVoteButton::_lock)
            .Field("_mapScreen", &RenovationMapVoteButton::_mapScreen);
    });
    // Describes no _lock, which RegisterButton would also require.
    ComponentTypes::Register<RenovationMapInboxButton>("RenovationMapInboxButton", [](ReadOnlyMembers<RenovationMapInboxButton>& m) {
        m.Field("_button", &RenovationMapInboxButton::_button);
    });
    // Uses Property instead of Field so that the value passes through SetAvailabilityComponent,
    // not straight into a member. The value type is spelled out as the template argument, and the
    // setter unwraps the reference to a raw pointer with Get.
    ComponentTypes::Register<VoteButtonAvailabilityObserver>("VoteButtonAvailabilityObserver", [](ReadOnlyMembers<VoteButtonAvailabilityObserver>& m) {
        m.Property<Platform::ObjectRef<RenovationMapVoteButton>>(
            "_availabilityComponent", {}, [](VoteButtonAvailabilityObserver& o, Platform::ObjectRef<RenovationMapVoteButton> button) {
                o.SetAvailabilityComponent(button.Get());
            });
    });
    ComponentTypes::Register<RenovationMapButtonAnimator>("RenovationMapButtonAnimator", [](ReadOnlyMembers<RenovationMapButtonAnimator>& m) {
        m.Field("_back", &RenovationMapButtonAnimator::_back)
            .Field("_selectedColor", &RenovationMapButtonAnimator::_selectedColor)
            .Field("_selectedOffsetMin", &RenovationMapButtonAnimator::_selectedOffsetMin)
            .Field("_selectedOffsetMax", &RenovationMapButtonAnimator::_selectedOffsetMax);
    });
}

// The widgets share no field names, so each has its own list and no common template. As elsewhere
// here, the string is what data refers to: when a C++ member is renamed, keeping its string keeps
// existing data matching.
void RegisterWidgets() {
    ComponentTypes::Register<ActiveHouseControl>("ActiveHouseControl", [](ReadOnlyMembers<ActiveHouseControl>& m) {
        m.Field("_root", &ActiveHouseControl::_root)
            .Field("_button", &ActiveHouseControl::_button)
            .Field("_progressFill", &ActiveHouseControl::_progressFill)
            .Field("_progressValue", &ActiveHouseControl::_progressValue);
    });
    ComponentTypes::Register<ActiveHousesController>("ActiveHousesController", [](ReadOnlyMembers<ActiveHousesController>& m) {
        m.Field("_activeHouseControl", &ActiveHousesController::_activeHouseControl);
    });
    ComponentTypes::Register<HouseProgressItem>("HouseProgressItem", [](ReadOnlyMembers<HouseProgressItem>& m) {
        m.Field("_lockImage", &HouseProgressItem::_lockImage)
            .Field("_completeImage", &HouseProgressItem::_completeImage)
            .Field("_barFillImage", &HouseProgressItem::_barFillImage)
            .Field("_rhombFillImage", &HouseProgressItem::_rhombFillImage);
    });
    ComponentTypes::Register<HouseProgress>("HouseProgress", [](ReadOnlyMembers<HouseProgress>& m) {
        m.Field("_template", &HouseProgress::_template)
            .Field("_finishItem", &HouseProgress::_finishItem)
            .Field("_animationDuration", &HouseProgress::_animationDuration);
    });
    ComponentTypes::Register<PlayButtonEnergyCounter>("PlayButtonEnergyCounter", [](ReadOnlyMembers<PlayButtonEnergyCounter>& m) {
        m.Field("_decreaseGroupRect", &PlayButtonEnergyCounter::_decreaseGroupRect)
            .Field("_decreaseCounter", &PlayButtonEnergyCounter::_decreaseCounter)
            .Field("_decreaseGroupAnimationOffset", &PlayButtonEnergyCounter::_decreaseGroupAnimationOffset)
            .Field("_unlimitedCounter", &PlayButtonEnergyCounter::_unlimitedCounter)
            .Field("_defaultCounter", &PlayButtonEnergyCounter::_defaultCounter)
            .Field("_amount", &PlayButtonEnergyCounter::_amount);
    });
    ComponentTypes::Register<PlayButtonLevel>("PlayButtonLevel", [](ReadOnlyMembers<PlayButtonLevel>& m) {
        m.Field("_energyOffContainer", &PlayButtonLevel::_energyOffContainer)
            .Field("_energyOnContainer", &PlayButtonLevel::_energyOnContainer)
            .Field("_levelEnergyOffText", &PlayButtonLevel::_levelEnergyOffText)
            .Field("_levelEnergyOnText", &PlayButtonLevel::_levelEnergyOnText);
    });
}

}  // namespace

// The only function here with external linkage. The badge types keep their own registration and
// are pulled in last, so one call covers the whole map UI.
void Register() {
    RegisterPins();
    RegisterButtons();
    RegisterWidgets();
    MapBadgeTypes::Register();
}

}  // namespace Game::MapUiTypes
