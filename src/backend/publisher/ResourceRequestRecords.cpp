/*
 * Binds the members of the resource-request records to the names they travel under, and reads a
 * request's optional metadata without the caller having to test for it. Each Describe pairs wire
 * names with members, and the macros at the end cover the same records as the header's extern
 * lines. Many wire names differ from the member names, so a member can be renamed freely while a
 * changed string changes the format.
 */
#include "backend/publisher/ResourceRequestRecords.h"

#include "platform/data/Members.h"
#include "platform/data/UnixSecondsConverter.h"

namespace Galvora {

void ResourceConfig::Describe(Platform::Members<ResourceConfig>& m) { m.Field("maxCount", &ResourceConfig::MaxCount); }

void ResourceRequestConfig::Describe(Platform::Members<ResourceRequestConfig>& m) {
    m.Field("requestTimeLimit", &ResourceRequestConfig::_period);
    m.Field("resources", &ResourceRequestConfig::_resources).OmitWhenNone();
}

void ResourceRequestMetadata::Describe(Platform::Members<ResourceRequestMetadata>& m) {
    using R = ResourceRequestMetadata;
    // The two counts are easily swapped: Amount is requestItemCount and RequestedAmount is
    // requestItemMaxCount.
    m.Field("requestHelpChannelId", &R::ChannelId)
        .Field("requestItemId", &R::ResourceId)
        .Field("requestItemCount", &R::Amount)
        .Field("requestItemMaxCount", &R::RequestedAmount)
        .Field("requestHelpNextTimestamp", &R::NextRequestTime, Platform::UnixSecondsConverter{});
}

std::optional<std::string> ResourceRequestData::ChannelId() const {
    // The result holds a copy of the string, so it stays valid after the record is gone.
    return _metadata ? std::optional(_metadata->ChannelId) : std::nullopt;
}

std::optional<std::string> ResourceRequestData::ResourceId() const {
    return _metadata ? std::optional(_metadata->ResourceId) : std::nullopt;
}

std::optional<Platform::DateTime> ResourceRequestData::NextRequestTime() const {
    // The member is itself optional, so none means either no metadata or metadata without a time.
    return _metadata ? _metadata->NextRequestTime : std::nullopt;
}

void ResourceRequestData::Describe(Platform::Members<ResourceRequestData>& m) {
    using R = ResourceRequestData;
    m.Field("messageId", &R::_messageId)
        .Field("userId", &R::_userId)
        .Field("created_at", &R::_createdAt)
        .Field("updated_at", &R::_updatedAt)
        .Field("is_closed", &R::_isClosed)
        .Field("metadata", &R::_metadata);
}

void SendRequestedResourcesModel::Describe(Platform::Members<SendRequestedResourcesModel>& m) {
    using R = SendRequestedResourcesModel;
    // The resource id is itemKey here but requestItemId in the metadata.
    m.Field("channelId", &R::ChannelId).Field("itemKey", &R::ResourceId).Field("itemCount", &R::Amount).Field("userId", &R::RecipientUserId);
}

void SendRequestedResourceResult::Describe(Platform::Members<SendRequestedResourceResult>& m) {
    // _amount is not bound, as it does not travel; SetAmount fills it.
    m.Field("itemsReturned", &SendRequestedResourceResult::_returnedAmount);
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::ResourceConfig);
PLATFORM_RECORD_CODEC(Galvora::ResourceRequestConfig);
PLATFORM_RECORD_CODEC(Galvora::ResourceRequestMetadata);
PLATFORM_RECORD_CODEC(Galvora::ResourceRequestData);
PLATFORM_RECORD_CODEC(Galvora::SendRequestedResourcesModel);
PLATFORM_RECORD_CODEC(Galvora::SendRequestedResourceResult);
