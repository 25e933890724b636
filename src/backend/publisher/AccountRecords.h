#pragma once
// The records of the account calls: the player's purchase summary, and those no game code reads
// but calls may decode (an account update's answer, a forced link, a channel, the server's build).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"
#include "platform/data/RecordCodec.h"

namespace Platform {
template <class T>
class Members;
}

namespace Galvora {

class IUserPurchaseData {
public:
    virtual ~IUserPurchaseData() = default;
    virtual std::int32_t Count() const = 0;
    virtual const std::optional<Platform::DateTime>& LastTime() const = 0;
    virtual float MoneySpent() const = 0;
    virtual float AvgPeriod() const = 0;
    virtual float MaxValue() const = 0;
    virtual float AvgValue() const = 0;
};

/// Read: the player's purchases as the server sums them up. A last purchase at the zero
/// date-time reads as none.
class UserPurchaseDataResponse final : public IUserPurchaseData {
public:
    std::int32_t Count() const override { return _count; }
    const std::optional<Platform::DateTime>& LastTime() const override { return _lastTime; }
    float MoneySpent() const override { return _moneySpent; }
    float AvgPeriod() const override { return _avgPeriod; }
    float MaxValue() const override { return _maxValue; }
    float AvgValue() const override { return _avgValue; }

    static void Describe(Platform::Members<UserPurchaseDataResponse>& m);

private:
    std::int32_t _count = 0;
    std::optional<Platform::DateTime> _lastTime;
    float _moneySpent = 0;
    float _avgPeriod = 0;
    float _maxValue = 0;
    float _avgValue = 0;
};

struct UpdateAccountResult {
    std::string Username;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string LangTag;
    std::string Location;
    std::string Timezone;
    /// JSON text.
    std::string MetadataJson;

    static void Describe(Platform::Members<UpdateAccountResult>& m);
};

struct ForceLinkRequestData {
    std::string PlayerId;
    std::string BundleId;
    std::optional<std::int64_t> TimestampSeconds;
    std::string Salt;
    std::string Signature;
    std::string PublicKeyUrl;

    static void Describe(Platform::Members<ForceLinkRequestData>& m);
};

struct BuildChannelResultModel {
    std::string Target;
    std::int32_t ChannelType = 0;
    std::string ChannelId;

    static void Describe(Platform::Members<BuildChannelResultModel>& m);
};

struct ServerInfoModel {
    std::string GoVersion;

    static void Describe(Platform::Members<ServerInfoModel>& m);
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::UserPurchaseDataResponse);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::UpdateAccountResult);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ForceLinkRequestData);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::BuildChannelResultModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ServerInfoModel);
