/*
 * Holds quest data in records that the platform's codec fills from JSON and that callers see
 * through read-only interfaces. Each record has a static Describe, which pairs its fields with
 * JSON names and so decides what is read and written. A quest is built in layers: QuestBaseModel
 * keeps the shared fields, and QuestModel or QuestModelOf adds the task, reward and data, either
 * as raw JSON or in the caller's types. Texts, lists and nested values are returned by reference
 * or pointer into the record, so the record must outlive their use.
 */
#pragma once
// The records of the quest calls: quests (with free-form or typed task, reward and data), the
// ready-made task and reward types, the quests left, and the quest profiles.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/data/RecordCodec.h"

namespace Galvora {

// The numbers are spelled out, so reordering the names does not change them. Undefined is also
// what a profile holds before anything is read into it.
enum class QuestSubjectType : std::int32_t { Undefined = 0, Group = 1, User = 2 };

/// What every quest has, read-only.
class IQuestBase {
public:
    virtual ~IQuestBase() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& TemplateId() const = 0;
    virtual const std::string& SlotId() const = 0;
    virtual const std::string& OwnerId() const = 0;
    virtual const std::string& SubjectId() const = 0;
    virtual const std::string& ProfileId() const = 0;
    virtual const Platform::DateTime& StartTime() const = 0;
    virtual const Platform::DateTime& TakenTime() const = 0;
    virtual const std::string& Name() const = 0;
    virtual std::int32_t Duration() const = 0;
    virtual std::int32_t Status() const = 0;
};

/// The base of the quest records; Derived is the record, whose Describe starts with Members().
template <class Derived>
class QuestBaseModel : public virtual IQuestBase {
public:
    // These overrides are the one implementation of the shared getters for both quest records;
    // IQuest and IQuestOf only add the task, reward and data.
    const std::string& Id() const override { return _id; }
    const std::string& TemplateId() const override { return _templateId; }
    const std::string& SlotId() const override { return _slotId; }
    const std::string& OwnerId() const override { return _ownerId; }
    const std::string& SubjectId() const override { return _subjectId; }
    const std::string& ProfileId() const override { return _profileId; }
    const Platform::DateTime& StartTime() const override { return _startTime; }
    const Platform::DateTime& TakenTime() const override { return _takenTime; }
    const std::string& Name() const override { return _name; }
    std::int32_t Duration() const override { return _duration; }
    std::int32_t Status() const override { return _status; }

protected:
    // The fields below are private to this base, so a derived record cannot name them in its own
    // Describe and calls this instead. A new shared field needs an entry here to be read or
    // written.
    static void DescribeBase(Platform::Members<Derived>& m) {
        using B = QuestBaseModel;
        m.Field("id", &B::_id)
            .Field("template_id", &B::_templateId)
            .Field("slot_id", &B::_slotId)
            .Field("owner_id", &B::_ownerId)
            .Field("subject_id", &B::_subjectId)
            .Field("profile_id", &B::_profileId)
            .Field("start_time", &B::_startTime)
            .Field("taken_time", &B::_takenTime)
            .Field("name", &B::_name)
            .Field("duration", &B::_duration)
            .Field("status", &B::_status);
    }

private:
    std::string _id;
    std::string _templateId;
    std::string _slotId;
    std::string _ownerId;
    std::string _subjectId;
    std::string _profileId;
    // Both times start as the zero date-time, the value NoneIfZero turns into none. The getters
    // return it unchanged, so a caller who cares has to check for it.
    Platform::DateTime _startTime;
    Platform::DateTime _takenTime;
    std::string _name;
    std::int32_t _duration = 0;
    std::int32_t _status = 0;
};

// Virtual inheritance lets this interface and QuestBaseModel share a single IQuestBase. With a
// copy each, the getters implemented in QuestBaseModel would not cover this one's, and QuestModel
// would stay abstract.
class IQuest : public virtual IQuestBase {
public:
    /// JSON objects, as sent.
    virtual const Platform::JsonValue& Task() const = 0;
    virtual const Platform::JsonValue& Reward() const = 0;
    virtual const Platform::JsonValue& CustomData() const = 0;
};

/// Read: a quest with its task, reward and data as JSON.
class QuestModel final : public QuestBaseModel<QuestModel>, public IQuest {
public:
    const Platform::JsonValue& Task() const override { return _task; }
    const Platform::JsonValue& Reward() const override { return _reward; }
    const Platform::JsonValue& CustomData() const override { return _customData; }

    static void Describe(Platform::Members<QuestModel>& m);

private:
    // Kept as JSON documents, so no shape is imposed on them here; QuestModelOf is the choice when
    // the shape is known.
    Platform::JsonValue _task;
    Platform::JsonValue _reward;
    Platform::JsonValue _customData;
};

/// A quest whose task, reward and data are read into the types the caller names.
template <class TTask, class TReward, class TData>
class IQuestOf : public virtual IQuestBase {
public:
    virtual const TTask& Task() const = 0;
    virtual const TReward& Reward() const = 0;
    virtual const TData& CustomData() const = 0;
};

// The three types must be default-constructible and readable by the platform's codec.
// CommonQuestTask, a CommonQuestReward and Platform::JsonValue can be combined here, for instance
// to type the task and reward but leave the data free-form.
template <class TTask, class TReward, class TData>
class QuestModelOf final : public QuestBaseModel<QuestModelOf<TTask, TReward, TData>>,
                           public IQuestOf<TTask, TReward, TData> {
public:
    const TTask& Task() const override { return _task; }
    const TReward& Reward() const override { return _reward; }
    const TData& CustomData() const override { return _customData; }

    static void Describe(Platform::Members<QuestModelOf>& m) {
        // The class name in front is needed: the base depends on the template parameters, so an
        // unqualified call would not find the inherited function.
        QuestModelOf::DescribeBase(m);
        m.Field("task", &QuestModelOf::_task).Field("reward", &QuestModelOf::_reward).Field("custom_data", &QuestModelOf::_customData);
    }

private:
    // The empty braces value-initialise the fields, so a plain number type starts at 0 instead of
    // an indeterminate value.
    TTask _task{};
    TReward _reward{};
    TData _customData{};
};

/// A ready-made task: its target and parameter, and every other member of the task kept as sent.
class CommonQuestTask {
public:
    std::int32_t Target() const { return _target; }
    const std::string& Parameter() const { return _parameter; }
    const std::map<std::string, Platform::JsonValue>& Extra() const { return _extra; }
    // Gives out the map itself, which the task's codec fills after reading. A "target" or
    // "parameter" put in here would be written a second time, after the declared member of that
    // name.
    std::map<std::string, Platform::JsonValue>& MutableExtra() { return _extra; }

    static void Describe(Platform::Members<CommonQuestTask>& m);

private:
    std::int32_t _target = 0;
    std::string _parameter;
    // Absent from Describe on purpose of the codec's split: the descriptor handles the two
    // declared members, and the codec specialised for this type reads and writes this map.
    std::map<std::string, Platform::JsonValue> _extra;
};

/// A ready-made reward: scores and resources of the caller's type.
template <class T>
struct CommonQuestReward {
    std::int32_t Scores = 0;
    // T must be default-constructible, and its own codec decides how "resources" is read.
    T Resources{};

    static void Describe(Platform::Members<CommonQuestReward>& m) {
        m.Field("scores", &CommonQuestReward::Scores).Field("resources", &CommonQuestReward::Resources);
    }
};

class IQuestsInfo {
public:
    virtual ~IQuestsInfo() = default;
    /// -1 when the answer does not say.
    virtual std::int32_t QuestsLeft() const = 0;
};

class QuestsInfoModel final : public IQuestsInfo {
public:
    std::int32_t QuestsLeft() const override { return _questsLeft; }

    static void Describe(Platform::Members<QuestsInfoModel>& m);

private:
    // Starts at -1, which is no possible count, so an answer without "quests_left" can be told
    // from one that says 0.
    std::int32_t _questsLeft = -1;
};

class IQuestsProfileSettings {
public:
    virtual ~IQuestsProfileSettings() = default;
    virtual const std::string& MainLeaderboardId() const = 0;
    // Handed on as text; nothing here parses it or checks its form.
    virtual const std::string& TimeToResetDailyLimits() const = 0;
    virtual std::int32_t AnchorLevelLimit() const = 0;
    virtual std::int32_t QuestsCooldown() const = 0;
    // None and an empty list are different answers, so check for a value before dereferencing; the
    // same holds for the restrictions below.
    virtual const std::optional<std::vector<std::string>>& SecondaryLeaderboardIds() const = 0;
    virtual const std::optional<std::map<std::int32_t, std::int32_t>>& QuestsRestrictions() const = 0;
};

class QuestsProfileSettings final : public IQuestsProfileSettings {
public:
    const std::string& MainLeaderboardId() const override { return _mainLeaderboardId; }
    const std::string& TimeToResetDailyLimits() const override { return _timeToResetDailyLimits; }
    std::int32_t AnchorLevelLimit() const override { return _anchorLevelLimit; }
    std::int32_t QuestsCooldown() const override { return _questsCooldown; }
    const std::optional<std::vector<std::string>>& SecondaryLeaderboardIds() const override { return _secondaryLeaderboardIds; }
    const std::optional<std::map<std::int32_t, std::int32_t>>& QuestsRestrictions() const override {
        return _questsRestrictions;
    }

    static void Describe(Platform::Members<QuestsProfileSettings>& m);

private:
    std::string _mainLeaderboardId;
    std::string _timeToResetDailyLimits;
    std::int32_t _anchorLevelLimit = 0;
    std::int32_t _questsCooldown = 0;
    std::optional<std::vector<std::string>> _secondaryLeaderboardIds;
    // An ordered map from number to number, so each key has one value and iteration runs from the
    // smallest key up.
    std::optional<std::map<std::int32_t, std::int32_t>> _questsRestrictions;
};

class IQuestsProfile {
public:
    virtual ~IQuestsProfile() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual QuestSubjectType Subject() const = 0;
    /// Null without settings.
    virtual const IQuestsProfileSettings* Settings() const = 0;
};

class QuestsProfile final : public IQuestsProfile {
public:
    const std::string& Id() const override { return _id; }
    const std::string& Name() const override { return _name; }
    QuestSubjectType Subject() const override { return _subject; }
    // Points into the profile's own optional, so no ownership passes to the caller. The pointer is
    // good only while the profile lives and its settings are not replaced.
    const IQuestsProfileSettings* Settings() const override { return _settings ? &*_settings : nullptr; }

    static void Describe(Platform::Members<QuestsProfile>& m);

private:
    std::string _id;
    std::string _name;
    // Read from the JSON member "type", not "subject".
    QuestSubjectType _subject = QuestSubjectType::Undefined;
    // Held by value, which is why QuestsProfileSettings has to be fully defined above this class.
    std::optional<QuestsProfileSettings> _settings;
};

/// Written: how far the quests move into the past.
struct PeriodModel {
    // Goes out under the name "period", so 24 hours are written as {"period": 24}.
    std::int32_t Hours = 0;

    static void Describe(Platform::Members<PeriodModel>& m);
};

}  // namespace Galvora

// Each line has its counterpart at the end of the source file, so a new plain record needs one in
// both places. The templates QuestModelOf and CommonQuestReward are not listed, since their types
// are known only where a caller names them.
PLATFORM_EXTERN_RECORD_CODEC(Galvora::QuestModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::CommonQuestTask);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::QuestsInfoModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::QuestsProfileSettings);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::QuestsProfile);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::PeriodModel);
