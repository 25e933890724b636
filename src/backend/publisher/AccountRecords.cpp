/*
 * Ties the members of the account records to the JSON keys they are read and written under. Each
 * Describe hands over pairs of key and member, and the codec lines at the end turn these
 * descriptions into the codecs that the header declares extern. A member can be renamed freely,
 * but a changed key string no longer matches the JSON.
 */
#include "backend/publisher/AccountRecords.h"

#include "backend/publisher/PublisherRecordRules.h"
#include "platform/data/Members.h"

namespace Galvora {

void UserPurchaseDataResponse::Describe(Platform::Members<UserPurchaseDataResponse>& m) {
    using R = UserPurchaseDataResponse;
    m.Field("purchases_count", &R::_count);
    // A property rather than a plain field because reading has to pass through NoneIfZero. A zero
    // date-time is therefore stored as none, and OmitWhenNone then leaves the key out on writing
    // instead of giving it as null.
    m.Property<std::optional<Platform::DateTime>>(
         "last_purchase_time", [](const R& r) { return r._lastTime; },
         [](R& r, std::optional<Platform::DateTime> value) { r._lastTime = NoneIfZero(value); })
        .OmitWhenNone();
    m.Field("money_spent", &R::_moneySpent)
        .Field("avg_purchase_time", &R::_avgPeriod)
        .Field("max_purchase_value", &R::_maxValue)
        .Field("avg_purchase_value", &R::_avgValue);
}

void UpdateAccountResult::Describe(Platform::Members<UpdateAccountResult>& m) {
    using R = UpdateAccountResult;
    m.Field("username", &R::Username)
        .Field("display_name", &R::DisplayName)
        .Field("avatar_url", &R::AvatarUrl)
        .Field("lang_tag", &R::LangTag)
        .Field("location", &R::Location)
        .Field("timezone", &R::Timezone)
        .Field("metadata", &R::MetadataJson);
}

void ForceLinkRequestData::Describe(Platform::Members<ForceLinkRequestData>& m) {
    using R = ForceLinkRequestData;
    // These keys are camel case, unlike the snake case of the other records here; the spelling
    // matters to readers that match keys exactly.
    m.Field("playerId", &R::PlayerId)
        .Field("bundleId", &R::BundleId)
        .Field("timestampSeconds", &R::TimestampSeconds)
        .Field("salt", &R::Salt)
        .Field("signature", &R::Signature)
        .Field("publicKeyUrl", &R::PublicKeyUrl);
}

void BuildChannelResultModel::Describe(Platform::Members<BuildChannelResultModel>& m) {
    using R = BuildChannelResultModel;
    m.Field("target", &R::Target).Field("channel_type", &R::ChannelType).Field("channel_id", &R::ChannelId);
}

void ServerInfoModel::Describe(Platform::Members<ServerInfoModel>& m) { m.Field("go", &ServerInfoModel::GoVersion); }

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::UserPurchaseDataResponse);
PLATFORM_RECORD_CODEC(Galvora::UpdateAccountResult);
PLATFORM_RECORD_CODEC(Galvora::ForceLinkRequestData);
PLATFORM_RECORD_CODEC(Galvora::BuildChannelResultModel);
PLATFORM_RECORD_CODEC(Galvora::ServerInfoModel);
