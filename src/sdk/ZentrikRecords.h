#pragma once
// Data records of the SDK layer; JSON member names equal the field names.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Members.h"

namespace ZentrikSdk {

/// Device facts from the native SDK's runtime information.
struct RuntimeInfo {
    std::string version, idfa, idfv, deviceOs, deviceModel, language;
    static void Describe(Platform::Members<RuntimeInfo>& m) {
        m.Field("version", &RuntimeInfo::version)
            .Field("idfa", &RuntimeInfo::idfa)
            .Field("idfv", &RuntimeInfo::idfv)
            .Field("deviceOs", &RuntimeInfo::deviceOs)
            .Field("deviceModel", &RuntimeInfo::deviceModel)
            .Field("language", &RuntimeInfo::language);
    }
};

/// The install's attribution as the native SDK reports it.
struct AttributionResponseData {
    std::string Status, Creative, Campaign;
    static void Describe(Platform::Members<AttributionResponseData>& m) {
        m.Field("Status", &AttributionResponseData::Status)
            .Field("Creative", &AttributionResponseData::Creative)
            .Field("Campaign", &AttributionResponseData::Campaign);
    }
};

/// The revenue callback's record.
struct AdRevenueInfo {
    std::string ID, SubID;
    double Amount = 0;
    static void Describe(Platform::Members<AdRevenueInfo>& m) {
        m.Field("ID", &AdRevenueInfo::ID).Field("SubID", &AdRevenueInfo::SubID).Field("Amount", &AdRevenueInfo::Amount);
    }
};

/// The ad-displayed callback's record.
struct AdInfo {
    std::string MaxAdUnit, NetworkName, MaxCreativeId;
    double Cpm = 0;
    static void Describe(Platform::Members<AdInfo>& m) {
        m.Field("MaxAdUnit", &AdInfo::MaxAdUnit)
            .Field("NetworkName", &AdInfo::NetworkName)
            .Field("MaxCreativeId", &AdInfo::MaxCreativeId)
            .Field("Cpm", &AdInfo::Cpm);
    }
};

/// A performance tag (Unix seconds).
struct TagItem {
    std::string Name;
    std::int32_t Timestapm = 0;
    std::int32_t Spikes = 0;
    std::int32_t Seconds = 0;
    bool IsTimeTag = false;
    std::string Extra;
    static void Describe(Platform::Members<TagItem>& m) {
        m.Field("Name", &TagItem::Name)
            .Field("Timestapm", &TagItem::Timestapm)
            .Field("Spikes", &TagItem::Spikes)
            .Field("Seconds", &TagItem::Seconds)
            .Field("IsTimeTag", &TagItem::IsTimeTag)
            .Field("Extra", &TagItem::Extra);
    }
};

struct ZentrikVersionDTO {
    std::string version, comment;
    std::int32_t enabled = 0;
    std::string binded;
    static void Describe(Platform::Members<ZentrikVersionDTO>& m) {
        m.Field("version", &ZentrikVersionDTO::version)
            .Field("comment", &ZentrikVersionDTO::comment)
            .Field("enabled", &ZentrikVersionDTO::enabled)
            .Field("binded", &ZentrikVersionDTO::binded);
    }
};

struct ZentrikVersionsDTO {
    std::vector<ZentrikVersionDTO> versions;
    static void Describe(Platform::Members<ZentrikVersionsDTO>& m) {
        m.Field("versions", &ZentrikVersionsDTO::versions);
    }
};

struct ZentrikEngineException {
    std::string scene, exception;
    static void Describe(Platform::Members<ZentrikEngineException>& m) {
        m.Field("scene", &ZentrikEngineException::scene).Field("exception", &ZentrikEngineException::exception);
    }
};

struct ZentrikRemoteConfiguration {
    std::string Name, Data;
    static void Describe(Platform::Members<ZentrikRemoteConfiguration>& m) {
        m.Field("Name", &ZentrikRemoteConfiguration::Name).Field("Data", &ZentrikRemoteConfiguration::Data);
    }
};

/// The launcher settings answer.
struct ZentrikRemoteData {
    std::int32_t Version = 0;
    std::string Error;
    std::string Platform;  // the member name hides the namespace: spell it ::Platform below
    std::vector<ZentrikRemoteConfiguration> Configuration;
    static void Describe(::Platform::Members<ZentrikRemoteData>& m) {
        m.Field("Version", &ZentrikRemoteData::Version)
            .Field("Error", &ZentrikRemoteData::Error)
            .Field("Platform", &ZentrikRemoteData::Platform)
            .Field("Configuration", &ZentrikRemoteData::Configuration);
    }
};

}  // namespace ZentrikSdk
