#pragma once
// A letter as the publisher's services send it and the server mail provider stores it, and the
// letters made of it.
#include <cstdint>
#include <optional>
#include <string>

#include "mail/Letter.h"
#include "mail/LetterAttachment.h"
#include "mail/LetterModel.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"

namespace Galvora {
class ILetter;
}

namespace Wendax::Mail {

/// JSON form: the LetterModel members and "Code", left out while none.
class GalvoraLetterModel : public LetterModel {
public:
    GalvoraLetterModel() = default;
    /// From a server letter, received now.
    explicit GalvoraLetterModel(const Galvora::ILetter& letter);

    std::optional<std::int32_t> Code;

    static void Describe(Platform::Members<GalvoraLetterModel>& m);
};

template <class T = void>
class GalvoraLetter;

/// The letter of a model, with its raw attachment; GalvoraLetter<T> holds it read as a T.
template <>
class GalvoraLetter<void> : public Letter<> {
public:
    explicit GalvoraLetter(const GalvoraLetterModel& model)
        : Letter(model.Id(), model.Hash(), model.Title(), model.Message(), model.TrackingPayload(),
                 model.ReceivedAt(), model.ExpiredAt()),
          _attachment(model.Attachment()) {}
    const Platform::JsonValue& RawAttachment() const { return _attachment; }

private:
    Platform::JsonValue _attachment;
};

template <class T>
class GalvoraLetter : public GalvoraLetter<void>, public ILetter<T> {
public:
    /// SerializationException when the attachment is no T.
    explicit GalvoraLetter(const GalvoraLetterModel& model)
        : GalvoraLetter<void>(model), _typed(LetterAttachment::Read<T>(&model.Attachment())) {}
    const T& Attachment() const override { return _typed; }

private:
    T _typed;
};

}  // namespace Wendax::Mail

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Mail::GalvoraLetterModel);
