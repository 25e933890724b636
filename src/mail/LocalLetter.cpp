/*
 * Describes the local letter model to the record codec as its base letter model alone, and builds
 * an untyped letter from a model's fields and raw attachment.
 */
#include "mail/LocalLetter.h"

#include "platform/data/Members.h"

namespace Wendax::Mail {

void LocalLetterModel::Describe(Platform::Members<LocalLetterModel>& m) { m.Base<LetterModel>(); }

LocalLetter<void>::LocalLetter(const LocalLetterModel& model)
    : Letter<>(model.Id(), model.Hash(), model.Title(), model.Message(), model.TrackingPayload(), model.ReceivedAt(),
               model.ExpiredAt()),
      _attachment(model.Attachment()) {}

}  // namespace Wendax::Mail

PLATFORM_RECORD_CODEC(Wendax::Mail::LocalLetterModel);
