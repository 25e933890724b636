#pragma once
// The letters the game posts itself: their model and the letters made of it.
#include "mail/ILetter.h"
#include "mail/Letter.h"
#include "mail/LetterAttachment.h"
#include "mail/LetterModel.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"

namespace Wendax::Mail {

/// A letter model as the local provider stores it: the letter model, nothing added.
class LocalLetterModel final : public LetterModel {
public:
    static void Describe(Platform::Members<LocalLetterModel>& m);
};

template <class T = void>
class LocalLetter;

/// The model's seven letter fields; its Attachment is the model's raw JSON attachment.
template <>
class LocalLetter<void> : public Letter<> {
public:
    explicit LocalLetter(const LocalLetterModel& model);
    const Platform::JsonValue& Attachment() const { return _attachment; }

private:
    Platform::JsonValue _attachment;
};

/// The same with the attachment read as a T (the default T without one): what a
/// LocalMailProviderConfig::LettersFactory makes for typed attachments.
template <class T>
class LocalLetter : public LocalLetter<void>, public ILetter<T> {
public:
    explicit LocalLetter(const LocalLetterModel& model)
        : LocalLetter<void>(model), _typedAttachment(LetterAttachment::Read<T>(&model.Attachment())) {}
    const T& Attachment() const override { return _typedAttachment; }

private:
    T _typedAttachment;
};

}  // namespace Wendax::Mail

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Mail::LocalLetterModel);
