#pragma once
// What the local mail provider is configured with.
#include <functional>

#include "mail/ILetter.h"
#include "mail/LocalLetter.h"

namespace Wendax::Mail {

struct LocalMailProviderConfig {
    /// Seconds from a change to the synchronisation that follows it.
    float SyncDelay = 0.1f;
    /// Makes the letter of a model (may give null: no letter); none makes a LocalLetter<>.
    std::function<LetterPtr(const LocalLetterModel&)> LettersFactory;
    /// Every synchronisation first removes the expired models.
    bool AutoRemoveExpiredLetters = true;
};

}  // namespace Wendax::Mail
