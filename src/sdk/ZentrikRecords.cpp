/*
 * Defines the JSON form of the SDK layer's records: each Describe ties keys to fields, and the
 * macro lines at the end instantiate the codecs. Two records contain lists of other records, so a
 * change to an inner description also changes the JSON of the outer one.
 */
#include "sdk/ZentrikRecords.h"

#include "platform/data/Members.h"

namespace ZentrikSdk {

// All six values are texts, the version included.
void RuntimeInfo::Describe(Platform::Members<RuntimeInfo>& m) {
    m.Field("version", &RuntimeInfo::version)
        .Field("idfa", &RuntimeInfo::idfa)
        .Field("idfv", &RuntimeInfo::idfv)
        .Field("deviceOs", &RuntimeInfo::deviceOs)
        .Field("deviceModel", &RuntimeInfo::deviceModel)
        .Field("language", &RuntimeInfo::language);
}

void AttributionResponseData::Describe(Platform::Members<AttributionResponseData>& m) {
    m.Field("Status", &AttributionResponseData::Status)
        .Field("Creative", &AttributionResponseData::Creative)
        .Field("Campaign", &AttributionResponseData::Campaign);
}

// Amount is a double, while both identifiers are texts.
void AdRevenueInfo::Describe(Platform::Members<AdRevenueInfo>& m) {
    m.Field("ID", &AdRevenueInfo::ID).Field("SubID", &AdRevenueInfo::SubID).Field("Amount", &AdRevenueInfo::Amount);
}

void AdInfo::Describe(Platform::Members<AdInfo>& m) {
    m.Field("MaxAdUnit", &AdInfo::MaxAdUnit)
        .Field("NetworkName", &AdInfo::NetworkName)
        .Field("MaxCreativeId", &AdInfo::MaxCreativeId)
        .Field("Cpm", &AdInfo::Cpm);
}

// Keys must stay spelled as they are, "Timestapm" included, or JSON written with the present keys
// no longer matches the fields.
void TagItem::Describe(Platform::Members<TagItem>& m) {
    m.Field("Name", &TagItem::Name)
        .Field("Timestapm", &TagItem::Timestapm)
        .Field("Spikes", &TagItem::Spikes)
        .Field("Seconds", &TagItem::Seconds)
        .Field("IsTimeTag", &TagItem::IsTimeTag)
        .Field("Extra", &TagItem::Extra);
}

// "enabled" is an integer and "binded" a text; neither is a JSON boolean.
void ZentrikVersionDTO::Describe(Platform::Members<ZentrikVersionDTO>& m) {
    m.Field("version", &ZentrikVersionDTO::version)
        .Field("comment", &ZentrikVersionDTO::comment)
        .Field("enabled", &ZentrikVersionDTO::enabled)
        .Field("binded", &ZentrikVersionDTO::binded);
}

// The list sits under a key, so the JSON is an object such as {"versions": []} and not a bare
// array.
void ZentrikVersionsDTO::Describe(Platform::Members<ZentrikVersionsDTO>& m) {
    m.Field("versions", &ZentrikVersionsDTO::versions);
}

void ZentrikEngineException::Describe(Platform::Members<ZentrikEngineException>& m) {
    m.Field("scene", &ZentrikEngineException::scene).Field("exception", &ZentrikEngineException::exception);
}

// A generic pair: ZentrikRemoteSettings::Take compares Name with the identifiers it knows and
// copies Data into the matching field.
void ZentrikRemoteConfiguration::Describe(Platform::Members<ZentrikRemoteConfiguration>& m) {
    m.Field("Name", &ZentrikRemoteConfiguration::Name).Field("Data", &ZentrikRemoteConfiguration::Data);
}

// A non-empty Error makes ZentrikRemoteSettings::Take stop before it reads Configuration.
void ZentrikRemoteData::Describe(Platform::Members<ZentrikRemoteData>& m) {
    m.Field("Version", &ZentrikRemoteData::Version)
        .Field("Error", &ZentrikRemoteData::Error)
        .Field("Platform", &ZentrikRemoteData::Platform)
        .Field("Configuration", &ZentrikRemoteData::Configuration);
}

}  // namespace ZentrikSdk

// A new record needs a line here as well as the extern line in the header.
PLATFORM_RECORD_CODEC(ZentrikSdk::RuntimeInfo);
PLATFORM_RECORD_CODEC(ZentrikSdk::AttributionResponseData);
PLATFORM_RECORD_CODEC(ZentrikSdk::AdRevenueInfo);
PLATFORM_RECORD_CODEC(ZentrikSdk::AdInfo);
PLATFORM_RECORD_CODEC(ZentrikSdk::TagItem);
PLATFORM_RECORD_CODEC(ZentrikSdk::ZentrikVersionDTO);
PLATFORM_RECORD_CODEC(ZentrikSdk::ZentrikVersionsDTO);
PLATFORM_RECORD_CODEC(ZentrikSdk::ZentrikEngineException);
PLATFORM_RECORD_CODEC(ZentrikSdk::ZentrikRemoteConfiguration);
PLATFORM_RECORD_CODEC(ZentrikSdk::ZentrikRemoteData);
