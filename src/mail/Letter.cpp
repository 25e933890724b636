/*
 * Works out a letter's state on every call instead of storing it, so marks and expiry can change
 * during its lifetime.
 */
#include "mail/Letter.h"

#include "mail/LetterExtensions.h"
#include "mail/MailService.h"

namespace Wendax::Mail {

bool Letter<void>::IsRead() const { return MailService::Instance().IsLetterRead(_id); }

bool Letter<void>::IsClaimed() const { return MailService::Instance().IsLetterClaimed(_id); }

bool Letter<void>::IsExpired() const { return LetterExtensions::IsExpired(*this, Platform::DateTime::UtcNow()); }

}  // namespace Wendax::Mail
