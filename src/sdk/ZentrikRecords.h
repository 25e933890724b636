#pragma once
// Data records of the SDK layer; JSON member names equal the field names.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/RecordCodec.h"

namespace ZentrikSdk {

/// Device facts from the native SDK's runtime information.
struct RuntimeInfo {
    std::string version, idfa, idfv, deviceOs, deviceModel, language;
    static void Describe(Platform::Members<RuntimeInfo>& m);
};

/// The install's attribution as the native SDK reports it.
struct AttributionResponseData {
    std::string Status, Creative, Campaign;
    static void Describe(Platform::Members<AttributionResponseData>& m);
};

/// The revenue callback's record.
struct AdRevenueInfo {
    std::string ID, SubID;
    double Amount = 0;
    static void Describe(Platform::Members<AdRevenueInfo>& m);
};

/// The ad-displayed callback's record.
struct AdInfo {
    std::string MaxAdUnit, NetworkName, MaxCreativeId;
    double Cpm = 0;
    static void Describe(Platform::Members<AdInfo>& m);
};

/// One open frame-rate tag of the performance manager.
struct TagItem {
    TagItem() = default;
    TagItem(std::string name, std::int32_t timestamp, std::string extra, std::int32_t seconds, bool isTimetag)
        : Name(std::move(name)), Timestapm(timestamp), Seconds(seconds), IsTimeTag(isTimetag), Extra(std::move(extra)) {}

    std::string Name;
    /// Unix seconds when the tag was opened.
    std::int32_t Timestapm = 0;
    std::int32_t Spikes = 0;
    /// A timed tag's remaining life in seconds; 0 for a plain tag.
    std::int32_t Seconds = 0;
    bool IsTimeTag = false;
    std::string Extra;
    static void Describe(Platform::Members<TagItem>& m);
};

struct ZentrikVersionDTO {
    std::string version, comment;
    std::int32_t enabled = 0;
    std::string binded;
    static void Describe(Platform::Members<ZentrikVersionDTO>& m);
};

struct ZentrikVersionsDTO {
    std::vector<ZentrikVersionDTO> versions;
    static void Describe(Platform::Members<ZentrikVersionsDTO>& m);
};

struct ZentrikEngineException {
    std::string scene, exception;
    static void Describe(Platform::Members<ZentrikEngineException>& m);
};

struct ZentrikRemoteConfiguration {
    std::string Name, Data;
    static void Describe(Platform::Members<ZentrikRemoteConfiguration>& m);
};

/// The launcher settings answer.
struct ZentrikRemoteData {
    std::int32_t Version = 0;
    std::string Error;
    std::string Platform;  // the member name hides the namespace: spell it ::Platform below
    std::vector<ZentrikRemoteConfiguration> Configuration;
    static void Describe(Platform::Members<ZentrikRemoteData>& m);
};

}  // namespace ZentrikSdk

PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::RuntimeInfo);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::AttributionResponseData);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::AdRevenueInfo);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::AdInfo);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::TagItem);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::ZentrikVersionDTO);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::ZentrikVersionsDTO);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::ZentrikEngineException);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::ZentrikRemoteConfiguration);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::ZentrikRemoteData);
