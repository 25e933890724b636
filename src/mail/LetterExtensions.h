#pragma once
// Reading and claiming a letter through the mail service, and the expiry rule letters and models
// share.
#include <optional>

#include "mail/ILetter.h"
#include "platform/data/DateTime.h"

namespace Wendax::Mail {

class LetterExtensions {
public:
    /// MailService::ReadLetter / ClaimLetter of the one service, for this letter.
    static void Read(const ILetter<>& letter);
    static void Claim(const ILetter<>& letter);
    /// The letter has an expiry and `time` is at or after it (both compared in UTC).
    static bool IsExpired(const ILetter<>& letter, Platform::DateTime time);
    static bool IsExpiredAt(const std::optional<Platform::DateTime>& expiredAt, Platform::DateTime time);
};

}  // namespace Wendax::Mail
