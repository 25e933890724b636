#include "mail/LetterExtensions.h"

#include "mail/MailService.h"

namespace Wendax::Mail {

void LetterExtensions::Read(const ILetter<>& letter) { MailService::Instance().ReadLetter(&letter); }

void LetterExtensions::Claim(const ILetter<>& letter) { MailService::Instance().ClaimLetter(&letter); }

bool LetterExtensions::IsExpired(const ILetter<>& letter, Platform::DateTime time) {
    return IsExpiredAt(letter.ExpiredAt(), time);
}

bool LetterExtensions::IsExpiredAt(const std::optional<Platform::DateTime>& expiredAt, Platform::DateTime time) {
    // A stored expiry with an offset reads as local time: the instants are compared, not the ticks.
    return expiredAt && time.ToUniversalTime() >= expiredAt->ToUniversalTime();
}

}  // namespace Wendax::Mail
