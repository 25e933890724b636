#pragma once
// A letter as providers store and receive it, with its JSON form, and the small rules on models.
#include <optional>
#include <string>

#include "framework/ILogger.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"

namespace Wendax::Mail {

/// Get and set access to a letter's stored members; a null attachment is none.
class ILetterModel {
public:
    virtual ~ILetterModel() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual const std::optional<std::string>& Hash() const = 0;
    virtual void SetHash(std::optional<std::string> hash) = 0;
    virtual const std::optional<std::string>& Title() const = 0;
    virtual void SetTitle(std::optional<std::string> title) = 0;
    virtual const std::optional<std::string>& Message() const = 0;
    virtual void SetMessage(std::optional<std::string> message) = 0;
    virtual const std::optional<std::string>& TrackingPayload() const = 0;
    virtual void SetTrackingPayload(std::optional<std::string> payload) = 0;
    virtual const std::optional<Platform::DateTime>& ReceivedAt() const = 0;
    virtual void SetReceivedAt(std::optional<Platform::DateTime> time) = 0;
    virtual const std::optional<Platform::DateTime>& ExpiredAt() const = 0;
    virtual void SetExpiredAt(std::optional<Platform::DateTime> time) = 0;
    virtual bool IsRead() const = 0;
    virtual void SetIsRead(bool read) = 0;
    virtual bool IsClaimed() const = 0;
    virtual void SetIsClaimed(bool claimed) = 0;
    virtual const Platform::JsonValue& Attachment() const = 0;
    virtual void SetAttachment(Platform::JsonValue attachment) = 0;
    /// The id is usable (not empty, not white space); otherwise logs "Letter model has no Id." at
    /// error level to the logger when there is one.
    virtual bool Validate(Loggers::ILogger* logger) const = 0;
};

/// JSON form: {"Id", "Hash", "Title", "Message", "TrackingPayload", "ReceivedAt", "ExpiredAt",
/// "IsRead", "IsClaimed", "Attachment"}, in that order; "Id" is required (a document without it,
/// or with null, does not read), the flags are always written, every other member is left out
/// while absent. Dates are ISO 8601 with their zone designator. Each provider's model derives
/// from it (Describe: `m.Base<LetterModel>()` first).
class LetterModel : public ILetterModel {
public:
    const std::string& Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    const std::optional<std::string>& Hash() const override { return _hash; }
    void SetHash(std::optional<std::string> hash) override { _hash = std::move(hash); }
    const std::optional<std::string>& Title() const override { return _title; }
    void SetTitle(std::optional<std::string> title) override { _title = std::move(title); }
    const std::optional<std::string>& Message() const override { return _message; }
    void SetMessage(std::optional<std::string> message) override { _message = std::move(message); }
    const std::optional<std::string>& TrackingPayload() const override { return _trackingPayload; }
    void SetTrackingPayload(std::optional<std::string> payload) override { _trackingPayload = std::move(payload); }
    const std::optional<Platform::DateTime>& ReceivedAt() const override { return _receivedAt; }
    void SetReceivedAt(std::optional<Platform::DateTime> time) override { _receivedAt = time; }
    const std::optional<Platform::DateTime>& ExpiredAt() const override { return _expiredAt; }
    void SetExpiredAt(std::optional<Platform::DateTime> time) override { _expiredAt = time; }
    bool IsRead() const override { return _isRead; }
    void SetIsRead(bool read) override { _isRead = read; }
    bool IsClaimed() const override { return _isClaimed; }
    void SetIsClaimed(bool claimed) override { _isClaimed = claimed; }
    const Platform::JsonValue& Attachment() const override { return _attachment; }
    void SetAttachment(Platform::JsonValue attachment) override { _attachment = std::move(attachment); }
    bool Validate(Loggers::ILogger* logger) const override;

    static void Describe(Platform::Members<LetterModel>& m);

private:
    std::string _id;
    std::optional<std::string> _hash;
    std::optional<std::string> _title;
    std::optional<std::string> _message;
    std::optional<std::string> _trackingPayload;
    std::optional<Platform::DateTime> _receivedAt;
    std::optional<Platform::DateTime> _expiredAt;
    bool _isRead = false;
    bool _isClaimed = false;
    Platform::JsonValue _attachment;
};

class LetterModelExtensions {
public:
    /// The hash is neither missing nor empty.
    static bool HasHash(const ILetterModel& model);
    /// The model has an expiry and `time` (in UTC) is at or after it.
    static bool IsExpired(const ILetterModel& model, Platform::DateTime time);
    static bool IsExpired(const ILetterModel& model);
};

}  // namespace Wendax::Mail

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Mail::LetterModel);
