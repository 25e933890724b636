#include "backend/publisher/LeaderboardRecords.h"

#include "backend/publisher/PublisherRecordRules.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Members.h"

namespace Galvora {
namespace {

// A name the request cannot go without.
struct RequiredText {
    void Write(const std::optional<std::string>& value, Platform::ValueWriter& writer) const {
        if (!value) throw Platform::SerializationException("Required property 'name' expects a non-null value.", "name");
        writer.String(*value);
    }
    void Read(Platform::ValueReader& reader, std::optional<std::string>& value, Platform::ReadContext& ctx) const {
        Platform::ValueCodec<std::optional<std::string>>::Read(reader, value, ctx);
    }
};

}  // namespace

void ResetModel::Describe(Platform::Members<ResetModel>& m) {
    using R = ResetModel;
    m.Field("schedule", &R::_schedule)
        .Field("resetScore", &R::_resetScore)
        .Field("promotions", &R::_promotions)
        .Field("shuffle", &R::_shuffle)
        .Field("pauseBeforeNewRun", &R::_pauseBeforeNewRun);
}

void DivisionsModel::Describe(Platform::Members<DivisionsModel>& m) {
    m.Field("number", &DivisionsModel::_number).Field("playersNumber", &DivisionsModel::_playersNumber);
}

void ScoreRewardModel::Describe(Platform::Members<ScoreRewardModel>& m) {
    m.Field("score", &ScoreRewardModel::_score).Field("rewards", &ScoreRewardModel::_reward);
}

void PlaceRewardModel::Describe(Platform::Members<PlaceRewardModel>& m) {
    m.Field("place", &PlaceRewardModel::_place).Field("rewards", &PlaceRewardModel::_reward);
}

void LeagueModel::Describe(Platform::Members<LeagueModel>& m) {
    using R = LeagueModel;
    m.Field("promoteNumber", &R::_promoteNumber)
        .Field("demoteNumber", &R::_demoteNumber)
        .Field("rewardTopN", &R::_rewardTop)
        .Field("divisions", &R::_divisions)
        .Field("scoreRewards", &R::_scoreRewards)
        .Field("placeRewards", &R::_placeRewards);
}

void LeaderboardModel::Describe(Platform::Members<LeaderboardModel>& m) {
    using R = LeaderboardModel;
    m.Field("id", &R::_id).Field("name", &R::_name);
    m.Field("rewards", &R::_rewards).OmitWhenNone();
    m.Field("start_time", &R::_startTime).OmitWhenNone();
    m.Field("end_time", &R::_endTime).OmitWhenNone();
    m.Field("reset", &R::_resetSettings).OmitWhenNone();
    m.Field("settings", &R::_leagues).OmitWhenNone();
}

void LeaderboardsResponse::Describe(Platform::Members<LeaderboardsResponse>& m) {
    m.Field("leaderboards", &LeaderboardsResponse::Leaderboards);
}

void LeaderboardRequestItem::Describe(Platform::Members<LeaderboardRequestItem>& m) {
    m.Field("name", &LeaderboardRequestItem::Name, RequiredText{});
    m.Field("eTag", &LeaderboardRequestItem::ETag).OmitWhenNone();
}

void LeaderboardResponseModel::Describe(Platform::Members<LeaderboardResponseModel>& m) {
    using R = LeaderboardResponseModel;
    m.Field("name", &R::_id).Field("etag", &R::_eTag).Field("data", &R::_leaderboard);
}

void LeaderboardAndOwnerState::Describe(Platform::Members<LeaderboardAndOwnerState>& m) {
    using R = LeaderboardAndOwnerState;
    m.Field("running_state", &R::_runningState)
        .Field("owner_league", &R::_ownerLeague)
        .Field("owner_bucket", &R::_ownerBucket)
        .Field("is_group_competing", &R::_isGroupCompeting)
        .Field("is_receiving_reward", &R::_isReceivingReward)
        .Field("can_user_compete", &R::_canUserCompete);
    m.Property<std::optional<Platform::DateTime>>(
         "next_tick", [](const R& r) { return r._stateEndTime; },
         [](R& r, std::optional<Platform::DateTime> value) { r._stateEndTime = NoneIfZero(value); })
        .OmitWhenNone();
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::ResetModel);
PLATFORM_RECORD_CODEC(Galvora::DivisionsModel);
PLATFORM_RECORD_CODEC(Galvora::ScoreRewardModel);
PLATFORM_RECORD_CODEC(Galvora::PlaceRewardModel);
PLATFORM_RECORD_CODEC(Galvora::LeagueModel);
PLATFORM_RECORD_CODEC(Galvora::LeaderboardModel);
PLATFORM_RECORD_CODEC(Galvora::LeaderboardsResponse);
PLATFORM_RECORD_CODEC(Galvora::LeaderboardRequestItem);
PLATFORM_RECORD_CODEC(Galvora::LeaderboardResponseModel);
PLATFORM_RECORD_CODEC(Galvora::LeaderboardAndOwnerState);
