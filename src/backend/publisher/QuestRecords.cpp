/*
 * Ties the fields of the quest records to their JSON names and gives the ready-made task a codec
 * of its own. The Describe functions only list members; the platform's record descriptor does the
 * reading and writing from those lists. The task's codec uses the same descriptor for its declared
 * members and handles the others itself, so they survive being read and written back.
 */
#include "backend/publisher/QuestRecords.h"

namespace Galvora {

void QuestModel::Describe(Platform::Members<QuestModel>& m) {
    // Adds the eleven members shared by the quest records, whose fields are private to the base,
    // before the three of this record.
    DescribeBase(m);
    m.Field("task", &QuestModel::_task).Field("reward", &QuestModel::_reward).Field("custom_data", &QuestModel::_customData);
}

void CommonQuestTask::Describe(Platform::Members<CommonQuestTask>& m) {
    m.Field("target", &CommonQuestTask::_target).Field("parameter", &CommonQuestTask::_parameter);
}

void QuestsInfoModel::Describe(Platform::Members<QuestsInfoModel>& m) { m.Field("quests_left", &QuestsInfoModel::_questsLeft); }

void QuestsProfileSettings::Describe(Platform::Members<QuestsProfileSettings>& m) {
    using R = QuestsProfileSettings;
    m.Field("main_leaderboard", &R::_mainLeaderboardId)
        .Field("time_to_reset_daily_limits", &R::_timeToResetDailyLimits)
        .Field("anchor_level_limit", &R::_anchorLevelLimit)
        .Field("quest_cooldown", &R::_questsCooldown);
    // This list and the restrictions are optional; with none, the member is left out on writing.
    m.Field("secondary_leaderboards", &R::_secondaryLeaderboardIds).OmitWhenNone();
    m.Field("quest_league_restrictions", &R::_questsRestrictions).OmitWhenNone();
}

void QuestsProfile::Describe(Platform::Members<QuestsProfile>& m) {
    m.Field("id", &QuestsProfile::_id).Field("name", &QuestsProfile::_name).Field("type", &QuestsProfile::_subject);
    m.Field("settings", &QuestsProfile::_settings).OmitWhenNone();
}

void PeriodModel::Describe(Platform::Members<PeriodModel>& m) { m.Field("period", &PeriodModel::Hours); }

}  // namespace Galvora

namespace Platform {

/// The ready-made task keeps the members its declaration does not name; they are written after
/// the declared ones.
template <>
struct RecordValueCodec<Galvora::CommonQuestTask> {
    using Task = Galvora::CommonQuestTask;
    static void Write(const Task& task, ValueWriter& writer) {
        writer.BeginObject();
        RecordDescriptor<Task>::Get().WriteMembers(task, writer);
        for (const auto& [key, value] : task.Extra()) {
            writer.Key(key);
            writer.Document(value, ValueWriter::Dates::Raw);
        }
        writer.EndObject();
    }
    static void Read(ValueReader& reader, Task& task, ReadContext& ctx) {
        if (reader.Kind() == ValueKind::Null) {
            // The null is consumed before returning, so the reader moves past it. The task is then
            // reset as a whole, extras included: target 0 and an empty parameter.
            reader.ReadNull();
            task = Task{};
            return;
        }
        std::map<std::string, JsonValue> extra;
        // The callback gets each name the descriptor does not know and must read its value. From
        // {"target": 5, "parameter": "a", "bonus": 2}, the task takes 5 and "a", and extra gets
        // "bonus" with 2.
        RecordDescriptor<Task>::Get().Read(reader, task, ctx,
                                           [&](std::string_view name) { extra[std::string(name)] = reader.ReadDocument(); });
        // Replaces the map rather than adding to it, so extras from an earlier read do not linger.
        task.MutableExtra() = std::move(extra);
    }
    // Goes through Read whatever the policy, so a merge also replaces the extras as a whole, and a
    // null resets the task.
    static void Merge(const JsonValue& json, Task& task, ReadContext& ctx, MergePolicy) {
        DocumentReader reader(json, ctx.Format());
        Read(reader, task, ctx);
    }
};

}  // namespace Platform

PLATFORM_RECORD_CODEC(Galvora::QuestModel);
PLATFORM_RECORD_CODEC(Galvora::CommonQuestTask);
PLATFORM_RECORD_CODEC(Galvora::QuestsInfoModel);
PLATFORM_RECORD_CODEC(Galvora::QuestsProfileSettings);
PLATFORM_RECORD_CODEC(Galvora::QuestsProfile);
PLATFORM_RECORD_CODEC(Galvora::PeriodModel);
