#include "state/NarrativeSettings.h"

#include "platform/data/Members.h"

namespace Game {

void NarrativeDialogSettings::Describe(Platform::Members<NarrativeDialogSettings>& m) {
    using S = NarrativeDialogSettings;
    m.Field("_dialogType", &S::DialogType)
        .Field("_characterType", &S::Character)
        .Field("_text", &S::Text)
        .Field("_animationType", &S::AnimationType)
        .Field("_reward", &S::Reward)
        .OmitWhenNone()
        .Field("_analyticsEventName", &S::AnalyticsEventName);
}

void NarrativeActionStepSettings::Describe(Platform::Members<NarrativeActionStepSettings>& m) {
    using S = NarrativeActionStepSettings;
    m.Field("_stepType", &S::StepType)
        .Field("_stepObjectId", &S::StepObjectId)
        .Field("_dialogs", &S::Dialogs)
        .Field("_analyticsEventName", &S::AnalyticsEventName);
}

void NarrativeActionSettings::Describe(Platform::Members<NarrativeActionSettings>& m) {
    using S = NarrativeActionSettings;
    m.Field("_id", &S::Id)
        .Field("_priority", &S::Priority)
        .Field("_forceCompleteAvailable", &S::ForceCompleteAvailable)
        .Field("_unlockConditions", &S::UnlockConditions)
        .Field("_steps", &S::Steps)
        .Field("_saveStepsProgress", &S::SaveStepsProgress);
}

void NarrativeSettings::Describe(Platform::Members<NarrativeSettings>& m) {
    using S = NarrativeSettings;
    m.Field("_actions", &S::Actions)
        .Field("_afterFirstLevelTutorial", &S::AfterFirstLevelTutorial)
        .Field("_afterSecondLevelTutorial", &S::AfterSecondLevelTutorial)
        .Field("_afterOfficeTrashTutorial", &S::AfterOfficeTrashTutorial)
        .Field("_decorTutorial", &S::DecorTutorial)
        .Field("_recycleTutorial", &S::RecycleTutorial)
        .Field("_ticketsBonusTutorial", &S::TicketsBonusTutorial)
        .Field("_furniturePacksTutorial", &S::FurniturePacksTutorial)
        .Field("_liveopsPacksTutorial", &S::LiveopsPacksTutorial)
        .Field("_goToLevelsDialog", &S::GoToLevelsDialog)
        .Field("_decorPacksTutorial", &S::DecorPacksTutorial)
        .Field("_voteVariantsTutorial", &S::VoteVariantsTutorial)
        .Field("_isGoToLevelsDialogAvailable", &S::IsGoToLevelsDialogAvailable);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::NarrativeDialogSettings);
PLATFORM_RECORD_CODEC(Game::NarrativeActionStepSettings);
PLATFORM_RECORD_CODEC(Game::NarrativeActionSettings);
PLATFORM_RECORD_CODEC(Game::NarrativeSettings);
