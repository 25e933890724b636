/*
 * Checks letter models, maps them to JSON and applies the hash and expiry rules. Describe refuses
 * a missing or null Id but lets an empty or blank one through, so a model that has been read can
 * still fail Validate.
 */
#include "mail/LetterModel.h"

#include <algorithm>
#include <cctype>

#include "framework/LoggerExtensions.h"
#include "mail/LetterExtensions.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Members.h"

namespace Wendax::Mail {

bool LetterModel::Validate(Loggers::ILogger* logger) const {
    // One character that is not white space is enough: " a" passes, while "" and "  " fail. The
    // cast is needed because std::isspace is undefined for negative char values.
    const bool usable =
        std::any_of(_id.begin(), _id.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    if (!usable && logger) Loggers::LoggerExtensions::LogError(*logger, "Letter model has no Id.");
    return usable;
}

void LetterModel::Describe(Platform::Members<LetterModel>& m) {
    // Required: a missing or null "Id" reaches the setter as none (the declared default for a
    // missing one), which refuses it, so such a model never reads.
    m.Property<std::optional<std::string>>(
         "Id", [](const LetterModel& model) -> std::optional<std::string> { return model._id; },
         [](LetterModel& model, std::optional<std::string> id) {
             if (!id)
                 throw Platform::SerializationException("Required member 'Id' of a letter model is missing or null.");
             model._id = std::move(*id);
         })
        .Default(std::nullopt);
    m.Field("Hash", &LetterModel::_hash).OmitWhenNone();
    m.Field("Title", &LetterModel::_title).OmitWhenNone();
    m.Field("Message", &LetterModel::_message).OmitWhenNone();
    m.Field("TrackingPayload", &LetterModel::_trackingPayload).OmitWhenNone();
    m.Field("ReceivedAt", &LetterModel::_receivedAt).OmitWhenNone();
    m.Field("ExpiredAt", &LetterModel::_expiredAt).OmitWhenNone();
    m.Field("IsRead", &LetterModel::_isRead);
    m.Field("IsClaimed", &LetterModel::_isClaimed);
    m.Field("Attachment", &LetterModel::_attachment).OmitWhenNone();
}

// An empty hash counts the same as none, so callers need only this one test.
bool LetterModelExtensions::HasHash(const ILetterModel& model) { return model.Hash() && !model.Hash()->empty(); }

// Uses the same rule as letters, so a model and its letter agree: a time equal to the expiry is
// already expired, and a model without an expiry never is.
bool LetterModelExtensions::IsExpired(const ILetterModel& model, Platform::DateTime time) {
    return LetterExtensions::IsExpiredAt(model.ExpiredAt(), time);
}

bool LetterModelExtensions::IsExpired(const ILetterModel& model) {
    return IsExpired(model, Platform::DateTime::UtcNow());
}

}  // namespace Wendax::Mail

// Pairs with the extern declaration in the header, so the codec is built here, where Describe is
// defined.
PLATFORM_RECORD_CODEC(Wendax::Mail::LetterModel);
