/*
 * Holds the data of the resource-request calls, as open structs and as read-only interfaces with
 * one final class behind each. The final classes keep their members private and give them to the
 * codec through a static Describe, while other code reads them through the interface. A request's
 * details sit in one optional metadata struct, and the accessors turn its absence into none or 0.
 * The result of a send is completed in two steps: the answer supplies the returned amount, then
 * the sending call sets the kept amount.
 */
#pragma once
// The records of the resource-request calls: the limits, the player's open request, and the
// resources sent to another player's request.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"

namespace Platform {
// A declaration is enough, since Describe takes Members by reference; the .cpp includes the full
// template.
template <class T>
class Members;
}

namespace Galvora {

struct ResourceConfig {
    std::int32_t MaxCount = 0;

    static void Describe(Platform::Members<ResourceConfig>& m);
};

class IResourceRequestConfig {
public:
    virtual ~IResourceRequestConfig() = default;
    virtual std::int32_t Period() const = 0;
    /// By resource key; none when the answer has none.
    virtual const std::optional<Platform::OrderedMap<std::string, ResourceConfig>>& Resources() const = 0;
};

class ResourceRequestConfig final : public IResourceRequestConfig {
public:
    std::int32_t Period() const override { return _period; }
    // The reference is into this object, so it must not outlive the config. An empty map is a
    // different answer from none.
    const std::optional<Platform::OrderedMap<std::string, ResourceConfig>>& Resources() const override { return _resources; }

    static void Describe(Platform::Members<ResourceRequestConfig>& m);

private:
    std::int32_t _period = 0;
    std::optional<Platform::OrderedMap<std::string, ResourceConfig>> _resources;
};

/// What a request asks for; its next-request time travels as Unix seconds.
struct ResourceRequestMetadata {
    // A plain string has no "none": an empty id inside metadata still comes out of
    // ResourceRequestData::ChannelId() as a value.
    std::string ChannelId;
    std::string ResourceId;
    std::int32_t Amount = 0;
    std::int32_t RequestedAmount = 0;
    std::optional<Platform::DateTime> NextRequestTime;

    static void Describe(Platform::Members<ResourceRequestMetadata>& m);
};

// The request's own strings and times are returned by reference. The metadata's values are
// returned by value, because without metadata there is no member to refer to.
class IResourceRequestData {
public:
    virtual ~IResourceRequestData() = default;
    virtual const std::string& MessageId() const = 0;
    virtual const std::string& UserId() const = 0;
    virtual const std::optional<Platform::DateTime>& CreatedAt() const = 0;
    virtual const std::optional<Platform::DateTime>& UpdatedAt() const = 0;
    // Independent of IsEmpty(): a closed request can still carry metadata.
    virtual bool IsClosed() const = 0;
    /// No metadata: nothing is asked for.
    virtual bool IsEmpty() const = 0;
    /// The metadata's values: none or 0 without metadata.
    virtual std::optional<std::string> ChannelId() const = 0;
    virtual std::optional<std::string> ResourceId() const = 0;
    // 0 can also be a real value in the metadata; IsEmpty() tells the two cases apart.
    virtual std::int32_t Amount() const = 0;
    virtual std::int32_t RequestedAmount() const = 0;
    virtual std::optional<Platform::DateTime> NextRequestTime() const = 0;
};

class ResourceRequestData final : public IResourceRequestData {
public:
    const std::string& MessageId() const override { return _messageId; }
    const std::string& UserId() const override { return _userId; }
    const std::optional<Platform::DateTime>& CreatedAt() const override { return _createdAt; }
    const std::optional<Platform::DateTime>& UpdatedAt() const override { return _updatedAt; }
    bool IsClosed() const override { return _isClosed; }
    bool IsEmpty() const override { return !_metadata; }
    std::optional<std::string> ChannelId() const override;
    std::optional<std::string> ResourceId() const override;
    // With metadata holding 3 and 10, Amount() is 3 and RequestedAmount() is 10; without metadata
    // both are 0.
    std::int32_t Amount() const override { return _metadata ? _metadata->Amount : 0; }
    std::int32_t RequestedAmount() const override { return _metadata ? _metadata->RequestedAmount : 0; }
    std::optional<Platform::DateTime> NextRequestTime() const override;

    static void Describe(Platform::Members<ResourceRequestData>& m);

private:
    std::string _messageId;
    std::string _userId;
    std::optional<Platform::DateTime> _createdAt;
    std::optional<Platform::DateTime> _updatedAt;
    bool _isClosed = false;
    // Its presence alone decides IsEmpty() and whether the five metadata accessors have anything
    // to read.
    std::optional<ResourceRequestMetadata> _metadata;
};

/// Written: resources sent to a player's request.
struct SendRequestedResourcesModel {
    std::string ChannelId;
    std::string ResourceId;
    std::int32_t Amount = 0;
    // Travels as userId, the same wire name that ResourceRequestData uses for its own user.
    std::string RecipientUserId;

    static void Describe(Platform::Members<SendRequestedResourcesModel>& m);
};

class ISendRequestedResourceResult {
public:
    virtual ~ISendRequestedResourceResult() = default;
    virtual std::int32_t ReturnedAmount() const = 0;
    /// What the recipient kept: set by the call that sent them.
    virtual std::int32_t Amount() const = 0;
};

class SendRequestedResourceResult final : public ISendRequestedResourceResult {
public:
    std::int32_t ReturnedAmount() const override { return _returnedAmount; }
    std::int32_t Amount() const override { return _amount; }
    // Absent from the interface, so it has to be called while the concrete type is still at hand.
    // Until then Amount() is 0, which looks the same as a recipient who kept nothing.
    void SetAmount(std::int32_t amount) { _amount = amount; }

    static void Describe(Platform::Members<SendRequestedResourceResult>& m);

private:
    std::int32_t _returnedAmount = 0;
    std::int32_t _amount = 0;
};

}  // namespace Galvora

// Each line has its PLATFORM_RECORD_CODEC partner in the .cpp; a record added to one list belongs
// in the other too.
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ResourceConfig);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ResourceRequestConfig);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ResourceRequestMetadata);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ResourceRequestData);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::SendRequestedResourcesModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::SendRequestedResourceResult);
