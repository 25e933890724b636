/*
 * Ties component classes, and the fields each exposes, to string names in the platform's component
 * registry. Register makes one registration per class, passing a name and a callback that pairs
 * field names with member pointers. The two HUD button classes share a helper for the fields they
 * inherit, and the badge goes through the UI kit's own function. No component is created or read
 * here, and the names are plain literals, so renaming a member in C++ leaves its text key as it
 * was.
 */
#include "events/EventsSceneTypes.h"

#include "events/GameEventNotificationBadge.h"
#include "events/GameEventProposalsController.h"
#include "events/GameEventsHud.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace Game::EventsSceneTypes {

namespace {

using Platform::ComponentTypes;
using Platform::ReadOnlyMembers;

// T must derive from HudButton, since the casts below turn pointers to HudButton members into
// pointers to T members. T is deduced from the member list passed in, so callers don't name it.
template <class T>
void HudButtonFields(ReadOnlyMembers<T>& m) {
    // Even written through T, an inherited member's address keeps the type of the class that
    // declares it. For ActiveGameEventButton, the cast turns `float HudButton::*` into `float
    // ActiveGameEventButton::*`, still naming the same member. Each cast repeats the field's exact
    // type, so changing that type in HudButton stops compilation here until the cast follows.
    m.Field("_button", static_cast<Platform::ObjectRef<Platform::Button> T::*>(&HudButton::_button))
        .Field("_layoutElement", static_cast<Platform::ObjectRef<Platform::LayoutElement> T::*>(&HudButton::_layoutElement))
        .Field("_content", static_cast<Platform::ObjectRef<Platform::RectTransform> T::*>(&HudButton::_content))
        .Field("_viewRoot", static_cast<Platform::ObjectRef<Platform::RectTransform> T::*>(&HudButton::_viewRoot))
        .Field("_timerView", static_cast<Platform::ObjectRef<Wendax::UI::TimerView> T::*>(&HudButton::_timerView))
        .Field("_height", static_cast<float T::*>(&HudButton::_height))
        .Field("_animationDuration", static_cast<float T::*>(&HudButton::_animationDuration));
}

}  // namespace

// The callbacks capture nothing, so they depend on no local state of this function.
void Register() {
    ComponentTypes::Register<ActiveGameEventButton>("ActiveGameEventButton", [](ReadOnlyMembers<ActiveGameEventButton>& m) {
        HudButtonFields(m);
        // Added to the seven shared fields, these bring this button to nine.
        m.Field("_level", &ActiveGameEventButton::_level).Field("_badge", &ActiveGameEventButton::_badge);
    });
    Wendax::UI::RegisterNotificationBadge<GameEventNotificationBadge>("GameEventNotificationBadge");
    // Binds the seven shared fields and none of its own; a field added to this class needs its own
    // entry here.
    ComponentTypes::Register<ActiveGameEventStoreButton>("ActiveGameEventStoreButton",
                                                         [](ReadOnlyMembers<ActiveGameEventStoreButton>& m) { HudButtonFields(m); });
    ComponentTypes::Register<ActiveGameEventsController>("ActiveGameEventsController", [](ReadOnlyMembers<ActiveGameEventsController>& m) {
        m.Field("_buttonsRoot", &ActiveGameEventsController::_buttonsRoot)
            .Field("_buttonTemplate", &ActiveGameEventsController::_buttonTemplate)
            .Field("_buttonStoreTemplate", &ActiveGameEventsController::_buttonStoreTemplate)
            .Field("_isLevelSpecificOffers", &ActiveGameEventsController::_isLevelSpecificOffers);
    });
    ComponentTypes::Register<GameEventProgressFeedbacksController>(
        "GameEventProgressFeedbacksController", [](ReadOnlyMembers<GameEventProgressFeedbacksController>& m) {
            using C = GameEventProgressFeedbacksController;
            m.Field("_appearanceDuration", &C::_appearanceDuration)
                .Field("_flyDelay", &C::_flyDelay)
                .Field("_flyDuration", &C::_flyDuration)
                .Field("_flyAmplitude", &C::_flyAmplitude)
                .Field("_flyCurveCoeff", &C::_flyCurveCoeff);
        });
    // Keys such as "_button" can recur across classes because each callback fills a member list
    // typed to its own class.
    ComponentTypes::Register<ActiveGameEventControl>("ActiveGameEventControl", [](ReadOnlyMembers<ActiveGameEventControl>& m) {
        m.Field("_root", &ActiveGameEventControl::_root)
            .Field("_layoutElement", &ActiveGameEventControl::_layoutElement)
            .Field("_button", &ActiveGameEventControl::_button);
    });
    ComponentTypes::Register<ActiveGameEventControlView>("ActiveGameEventControlView", [](ReadOnlyMembers<ActiveGameEventControlView>& m) {
        m.Field("_progressFill", &ActiveGameEventControlView::_progressFill)
            .Field("_progressValue", &ActiveGameEventControlView::_progressValue)
            .Field("_timerView", &ActiveGameEventControlView::_timerView);
    });
    ComponentTypes::Register<GameEventLocationTimerControl>(
        "GameEventLocationTimerControl",
        [](ReadOnlyMembers<GameEventLocationTimerControl>& m) { m.Field("_textTimer", &GameEventLocationTimerControl::_textTimer); });
    ComponentTypes::Register<GameEventProposalsController>(
        "GameEventProposalsController",
        [](ReadOnlyMembers<GameEventProposalsController>& m) { m.Field("_locationType", &GameEventProposalsController::_locationType); });
    ComponentTypes::Register<GameEventHouseProgress>("GameEventHouseProgress", [](ReadOnlyMembers<GameEventHouseProgress>& m) {
        m.Field("_fill", &GameEventHouseProgress::_fill)
            .Field("_progressValue", &GameEventHouseProgress::_progressValue)
            .Field("_animationDuration", &GameEventHouseProgress::_animationDuration);
    });
}

}  // namespace Game::EventsSceneTypes
