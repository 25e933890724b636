#include "backend/publisher/MailRecords.h"

#include "platform/data/JsonText.h"
#include "platform/data/Members.h"

namespace Galvora {

const std::string& LetterModel::TrackingPayload() const {
    if (!_trackingPayload) _trackingPayload = _extra ? Platform::JsonText::Write(*_extra) : std::string();
    return *_trackingPayload;
}

void LetterModel::Describe(Platform::Members<LetterModel>& m) {
    using R = LetterModel;
    m.Field("id", &R::_id)
        .Field("hash", &R::_hash)
        .Field("title", &R::_title)
        .Field("description", &R::_description)
        .Field("attachment", &R::_attachment)
        .Field("metadata", &R::_metadata)
        .Field("created_at", &R::_createdAt)
        .Field("expired_at", &R::_expiredAt);
    m.Field("extra", &R::_extra).OmitWhenNone();
    m.Field("read", &R::_read).Field("claimed", &R::_claimed).Field("code", &R::_code);
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::LetterModel);
