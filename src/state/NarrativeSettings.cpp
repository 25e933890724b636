/*
 * Binds the narrative settings to their stored names, from the block down through actions and
 * steps to dialog lines. The list of actions is read through a converter of its own, which parses
 * the items separately, while the remaining members use their types' ordinary codecs. Writing and
 * merging the list also go to the ordinary list codec.
 */
#include "state/NarrativeSettings.h"

#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Members.h"

namespace Game {

namespace {

/// The actions one by one: an action that does not fit is logged with its path and left out, so
/// that the rest of the story stays.
struct ActionsConverter {
    using List = std::vector<NarrativeActionSettings>;
    void Write(const List& list, Platform::ValueWriter& writer) const { Platform::ValueCodec<List>::Write(list, writer); }
    // Null empties the list, and any other kind but an array is reported as an error of the whole
    // list.
    void Read(Platform::ValueReader& reader, List& list, Platform::ReadContext& ctx) const {
        if (reader.Kind() == Platform::ValueKind::Null) {
            reader.ReadNull();
            return list.clear();
        }
        if (reader.Kind() != Platform::ValueKind::Array) ctx.Expected("an array", reader.Kind());
        // Items are gathered in a local list and moved over at the end, so an exception that
        // leaves the loop keeps the previous actions in place.
        List actions;
        reader.BeginArray();
        auto scope = ctx.Index(0);
        for (std::size_t index = 0; reader.NextItem(); ++index) {
            // The index counts source positions, including items left out. If the second of three
            // actions fails, the third is still reported as index 2, though it ends up at position
            // 1 of the list.
            scope.SetIndex(index);
            // The whole item is taken from the reader before it is parsed, so a failure inside it
            // cannot leave the reader in the middle of an action.
            const auto document = reader.ReadDocument();
            // A fresh action for each item keeps half-read values of a failed one out of the next.
            NarrativeActionSettings action;
            try {
                Platform::ReadFromDocument(document, action, ctx);
                actions.push_back(std::move(action));
            } catch (const Platform::SerializationException& error) {
                Platform::Console::LogError(std::string("NarrativeSettings: ") + error.what() + " The action is left out.");
            }
        }
        list = std::move(actions);
    }
    // Unlike Read, this does not catch the error of a single action, so one that does not fit
    // fails the merge.
    void Merge(const Platform::JsonValue& json, List& list, Platform::ReadContext& ctx, Platform::MergePolicy policy) const {
        Platform::ValueCodec<List>::Merge(json, list, ctx, policy);
    }
};

}  // namespace

void NarrativeDialogSettings::Describe(Platform::Members<NarrativeDialogSettings>& m) {
    using S = NarrativeDialogSettings;
    // OmitWhenNone applies to the field just before it, so a line without a reward stores no
    // "_reward".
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
    // The converter covers "_actions" alone. The tutorials and the dialog are single step records,
    // so an error in one of them is not skipped in the same way.
    m.Field("_actions", &S::Actions, ActionsConverter{})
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
