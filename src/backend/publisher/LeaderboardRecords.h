#pragma once
// The records of the leaderboard calls: the static leaderboards with their leagues and rewards,
// the by-name request and answer items, and the owner's state in a running leaderboard.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"

namespace Platform {
template <class T>
class Members;
}

namespace Galvora {

/// No member stands for 0.
enum class LeaderboardRunningState : std::int32_t { Prepare = 1, Running = 2, Reset = 3, Closing = 4 };

class IResetSettings {
public:
    virtual ~IResetSettings() = default;
    virtual const std::string& Schedule() const = 0;
    virtual bool ResetScore() const = 0;
    virtual bool Promotions() const = 0;
    virtual bool Shuffle() const = 0;
    virtual std::int32_t PauseBeforeNewRun() const = 0;
};

// The server writes these keys capitalised ("Schedule", "PromoteNumber"); they are declared as
// they are written and read regardless of case.
class ResetModel final : public IResetSettings {
public:
    const std::string& Schedule() const override { return _schedule; }
    bool ResetScore() const override { return _resetScore; }
    bool Promotions() const override { return _promotions; }
    bool Shuffle() const override { return _shuffle; }
    std::int32_t PauseBeforeNewRun() const override { return _pauseBeforeNewRun; }

    static void Describe(Platform::Members<ResetModel>& m);

private:
    std::string _schedule;
    bool _resetScore = false;
    bool _promotions = false;
    bool _shuffle = false;
    std::int32_t _pauseBeforeNewRun = 0;
};

class IDivisions {
public:
    virtual ~IDivisions() = default;
    virtual std::int32_t Number() const = 0;
    virtual std::int32_t PlayersNumber() const = 0;
};

class DivisionsModel final : public IDivisions {
public:
    std::int32_t Number() const override { return _number; }
    std::int32_t PlayersNumber() const override { return _playersNumber; }

    static void Describe(Platform::Members<DivisionsModel>& m);

private:
    std::int32_t _number = 0;
    std::int32_t _playersNumber = 0;
};

class IScoreReward {
public:
    virtual ~IScoreReward() = default;
    virtual std::int32_t Score() const = 0;
    virtual const Platform::JsonValue& Reward() const = 0;
};

class ScoreRewardModel final : public IScoreReward {
public:
    std::int32_t Score() const override { return _score; }
    const Platform::JsonValue& Reward() const override { return _reward; }

    static void Describe(Platform::Members<ScoreRewardModel>& m);

private:
    std::int32_t _score = 0;
    Platform::JsonValue _reward;
};

class IPlaceReward {
public:
    virtual ~IPlaceReward() = default;
    virtual std::int32_t Place() const = 0;
    /// A JSON object.
    virtual const Platform::JsonValue& Reward() const = 0;
};

class PlaceRewardModel final : public IPlaceReward {
public:
    std::int32_t Place() const override { return _place; }
    const Platform::JsonValue& Reward() const override { return _reward; }

    static void Describe(Platform::Members<PlaceRewardModel>& m);

private:
    std::int32_t _place = 0;
    Platform::JsonValue _reward;
};

class ILeague {
public:
    virtual ~ILeague() = default;
    virtual std::int32_t PromoteNumber() const = 0;
    virtual std::int32_t DemoteNumber() const = 0;
    virtual std::int32_t RewardTop() const = 0;
    virtual const IDivisions& Divisions() const = 0;
    virtual const std::vector<ScoreRewardModel>& ScoreRewards() const = 0;
    virtual const std::vector<PlaceRewardModel>& PlaceRewards() const = 0;
};

class LeagueModel final : public ILeague {
public:
    std::int32_t PromoteNumber() const override { return _promoteNumber; }
    std::int32_t DemoteNumber() const override { return _demoteNumber; }
    std::int32_t RewardTop() const override { return _rewardTop; }
    const IDivisions& Divisions() const override { return _divisions; }
    const std::vector<ScoreRewardModel>& ScoreRewards() const override { return _scoreRewards; }
    const std::vector<PlaceRewardModel>& PlaceRewards() const override { return _placeRewards; }

    static void Describe(Platform::Members<LeagueModel>& m);

private:
    std::int32_t _promoteNumber = 0;
    std::int32_t _demoteNumber = 0;
    std::int32_t _rewardTop = 0;
    DivisionsModel _divisions;
    std::vector<ScoreRewardModel> _scoreRewards;
    std::vector<PlaceRewardModel> _placeRewards;
};

class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::optional<Platform::JsonValue>& Rewards() const = 0;
    virtual const std::optional<Platform::DateTime>& StartTime() const = 0;
    virtual const std::optional<Platform::DateTime>& EndTime() const = 0;
    /// Null without reset settings.
    virtual const IResetSettings* ResetSettings() const = 0;
    virtual const std::optional<std::vector<LeagueModel>>& Leagues() const = 0;
};

class LeaderboardModel final : public ILeaderboard {
public:
    const std::string& Id() const override { return _id; }
    const std::string& Name() const override { return _name; }
    const std::optional<Platform::JsonValue>& Rewards() const override { return _rewards; }
    const std::optional<Platform::DateTime>& StartTime() const override { return _startTime; }
    const std::optional<Platform::DateTime>& EndTime() const override { return _endTime; }
    const IResetSettings* ResetSettings() const override { return _resetSettings ? &*_resetSettings : nullptr; }
    const std::optional<std::vector<LeagueModel>>& Leagues() const override { return _leagues; }

    static void Describe(Platform::Members<LeaderboardModel>& m);

private:
    std::string _id;
    std::string _name;
    std::optional<Platform::JsonValue> _rewards;
    std::optional<Platform::DateTime> _startTime;
    std::optional<Platform::DateTime> _endTime;
    std::optional<ResetModel> _resetSettings;
    std::optional<std::vector<LeagueModel>> _leagues;
};

struct LeaderboardsResponse {
    std::vector<LeaderboardModel> Leaderboards;

    static void Describe(Platform::Members<LeaderboardsResponse>& m);
};

/// Written: a leaderboard asked for by name, with the ETag of the copy held. Writing one without
/// a name fails with SerializationException.
struct LeaderboardRequestItem {
    LeaderboardRequestItem() = default;
    LeaderboardRequestItem(std::string name, std::optional<std::string> eTag) : Name(std::move(name)), ETag(std::move(eTag)) {}

    std::optional<std::string> Name;
    std::optional<std::string> ETag;

    static void Describe(Platform::Members<LeaderboardRequestItem>& m);
};

class ILeaderboardResponseItem {
public:
    virtual ~ILeaderboardResponseItem() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& ETag() const = 0;
    /// Null when the copy held is current.
    virtual const ILeaderboard* Leaderboard() const = 0;
    virtual bool Modified() const = 0;
};

/// Read: one leaderboard of a by-name answer; without "data" the copy held is current.
class LeaderboardResponseModel final : public ILeaderboardResponseItem {
public:
    const std::string& Id() const override { return _id; }
    const std::string& ETag() const override { return _eTag; }
    const ILeaderboard* Leaderboard() const override { return _leaderboard ? &*_leaderboard : nullptr; }
    bool Modified() const override { return _leaderboard.has_value(); }

    static void Describe(Platform::Members<LeaderboardResponseModel>& m);

private:
    std::string _id;
    std::string _eTag;
    std::optional<LeaderboardModel> _leaderboard;
};

class ILeaderboardAndOwnerState {
public:
    virtual ~ILeaderboardAndOwnerState() = default;
    virtual LeaderboardRunningState RunningState() const = 0;
    virtual std::int32_t OwnerLeague() const = 0;
    virtual std::int32_t OwnerBucket() const = 0;
    virtual bool IsGroupCompeting() const = 0;
    virtual bool IsReceivingReward() const = 0;
    virtual bool CanUserCompete() const = 0;
    virtual const std::optional<Platform::DateTime>& StateEndTime() const = 0;
};

/// Read: a running leaderboard and its owner. A state end at the zero date-time reads as none.
class LeaderboardAndOwnerState final : public ILeaderboardAndOwnerState {
public:
    LeaderboardRunningState RunningState() const override { return _runningState; }
    std::int32_t OwnerLeague() const override { return _ownerLeague; }
    std::int32_t OwnerBucket() const override { return _ownerBucket; }
    bool IsGroupCompeting() const override { return _isGroupCompeting; }
    bool IsReceivingReward() const override { return _isReceivingReward; }
    bool CanUserCompete() const override { return _canUserCompete; }
    const std::optional<Platform::DateTime>& StateEndTime() const override { return _stateEndTime; }

    static void Describe(Platform::Members<LeaderboardAndOwnerState>& m);

private:
    LeaderboardRunningState _runningState{};
    std::int32_t _ownerLeague = 0;
    std::int32_t _ownerBucket = 0;
    bool _isGroupCompeting = false;
    bool _isReceivingReward = false;
    bool _canUserCompete = false;
    std::optional<Platform::DateTime> _stateEndTime;
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::ResetModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::DivisionsModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ScoreRewardModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::PlaceRewardModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::LeagueModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::LeaderboardModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::LeaderboardsResponse);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::LeaderboardRequestItem);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::LeaderboardResponseModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::LeaderboardAndOwnerState);
