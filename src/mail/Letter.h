#pragma once
// The base of letters: Letter<> holds the letter's fields and asks the mail service for its read
// and claimed marks; Letter<T> adds a typed attachment.
#include <optional>
#include <string>
#include <utility>

#include "mail/ILetter.h"
#include "mail/LetterAttachment.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonValueFwd.h"

namespace Wendax::Mail {

template <class T = void>
class Letter;

/// IsRead and IsClaimed ask MailService::Instance() (InvalidOperationException "Service is not
/// configured." before it is); IsExpired compares with the current UTC time.
template <>
class Letter<void> : public virtual ILetter<> {
public:
    const std::string& Id() const override { return _id; }
    const std::optional<std::string>& Hash() const override { return _hash; }
    const std::optional<std::string>& Title() const override { return _title; }
    const std::optional<std::string>& Message() const override { return _message; }
    const std::optional<Platform::DateTime>& ReceivedAt() const override { return _receivedAt; }
    const std::optional<Platform::DateTime>& ExpiredAt() const override { return _expiredAt; }
    const std::optional<std::string>& TrackingPayload() const override { return _trackingPayload; }
    bool IsRead() const override;
    bool IsClaimed() const override;
    bool IsExpired() const override;

protected:
    Letter(std::string id, std::optional<std::string> hash, std::optional<std::string> title,
           std::optional<std::string> message, std::optional<std::string> trackingPayload,
           std::optional<Platform::DateTime> receiveAt, std::optional<Platform::DateTime> expiredAt)
        : _id(std::move(id)),
          _hash(std::move(hash)),
          _title(std::move(title)),
          _message(std::move(message)),
          _trackingPayload(std::move(trackingPayload)),
          _receivedAt(receiveAt),
          _expiredAt(expiredAt) {}

private:
    std::string _id;
    std::optional<std::string> _hash;
    std::optional<std::string> _title;
    std::optional<std::string> _message;
    std::optional<std::string> _trackingPayload;
    std::optional<Platform::DateTime> _receivedAt;
    std::optional<Platform::DateTime> _expiredAt;
};

template <class T>
class Letter : public Letter<void>, public ILetter<T> {
public:
    const T& Attachment() const override { return _attachment; }

protected:
    Letter(std::string id, std::optional<std::string> hash, std::optional<std::string> title,
           std::optional<std::string> message, std::optional<std::string> trackingPayload,
           std::optional<Platform::DateTime> receiveAt, std::optional<Platform::DateTime> expiredAt, T attachment)
        : Letter<void>(std::move(id), std::move(hash), std::move(title), std::move(message), std::move(trackingPayload),
                       receiveAt, expiredAt),
          _attachment(std::move(attachment)) {}
    /// From a raw JSON attachment: none (null pointer or JSON null) gives the default T, anything
    /// else is read as a T (the codec's SerializationException when it is not one).
    Letter(std::string id, std::optional<std::string> hash, std::optional<std::string> title,
           std::optional<std::string> message, std::optional<std::string> trackingPayload,
           std::optional<Platform::DateTime> receiveAt, std::optional<Platform::DateTime> expiredAt,
           const Platform::JsonValue* attachment)
        : Letter(std::move(id), std::move(hash), std::move(title), std::move(message), std::move(trackingPayload),
                 receiveAt, expiredAt, LetterAttachment::Read<T>(attachment)) {}

private:
    T _attachment;
};

}  // namespace Wendax::Mail
