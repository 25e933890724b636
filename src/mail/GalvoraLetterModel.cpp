/*
 * Copies a server letter into the stored model and defines the model's JSON members.
 */
#include "mail/GalvoraLetterModel.h"

#include "backend/publisher/MailRecords.h"
#include "platform/data/Members.h"

namespace Wendax::Mail {
namespace {

// Keeps "no text" in a single form: an empty title, description or payload becomes none, so later
// code need not test for both.
std::optional<std::string> TextOrNone(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

GalvoraLetterModel::GalvoraLetterModel(const Galvora::ILetter& letter) {
    SetId(letter.Id());
    Code = letter.Code();
    SetHash(letter.Hash());
    SetTitle(TextOrNone(letter.Title()));
    SetMessage(TextOrNone(letter.Description()));
    SetTrackingPayload(TextOrNone(letter.TrackingPayload()));
    SetReceivedAt(Platform::DateTime::UtcNow());
    SetExpiredAt(letter.ExpiredAt());
    SetIsRead(letter.Read());
    SetIsClaimed(letter.Claimed());
    // Without an attachment on the server letter, the model keeps its default one.
    if (letter.Attachment()) SetAttachment(*letter.Attachment());
}

void GalvoraLetterModel::Describe(Platform::Members<GalvoraLetterModel>& m) {
    // The inherited members are described through the base, so a member added to LetterModel's
    // description is carried over here.
    m.Base<LetterModel>();
    m.Field("Code", &GalvoraLetterModel::Code).OmitWhenNone();
}

}  // namespace Wendax::Mail

PLATFORM_RECORD_CODEC(Wendax::Mail::GalvoraLetterModel);
