#pragma once
// A letter as the game sees it: ILetter<> its read-only view, ILetter<T> with a typed attachment.
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"

namespace Wendax::Mail {

template <class T = void>
class ILetter;

/// A letter of some mail provider. Read and claimed marks are the mail service's (by id), not the
/// letter's own. Main thread.
template <>
class ILetter<void> {
public:
    virtual ~ILetter() = default;
    /// Unique among the letters of every provider.
    virtual const std::string& Id() const = 0;
    /// Fingerprint of the content: equal ids and equal hashes are the same letter.
    virtual const std::optional<std::string>& Hash() const = 0;
    virtual const std::optional<std::string>& Title() const = 0;
    virtual const std::optional<std::string>& Message() const = 0;
    virtual const std::optional<Platform::DateTime>& ReceivedAt() const = 0;
    virtual const std::optional<Platform::DateTime>& ExpiredAt() const = 0;
    /// Opaque text for analytics.
    virtual const std::optional<std::string>& TrackingPayload() const = 0;
    virtual bool IsRead() const = 0;
    virtual bool IsClaimed() const = 0;
    /// Expired now (UTC).
    virtual bool IsExpired() const = 0;
};

/// A letter whose attachment (a reward description, say) is a T.
template <class T>
class ILetter : public virtual ILetter<void> {
public:
    virtual const T& Attachment() const = 0;
};

using LetterPtr = std::shared_ptr<ILetter<>>;

}  // namespace Wendax::Mail
