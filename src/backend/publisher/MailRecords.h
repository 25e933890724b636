/*
 * Describes one letter of a player's mail twice: as the read-only ILetter interface and as
 * LetterModel, the record that implements it. LetterModel has no setter apart from SetHash;
 * Describe, being a static member, can name the private fields for the codec. Metadata and
 * CreatedAt stay on the model alone, while Extra reaches ILetter users only as the text of
 * TrackingPayload.
 */
#pragma once
// The letters of the mail calls.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/publisher/PublisherRecordRules.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"

namespace Platform {
template <class T>
class Members;
}

namespace Galvora {

class ILetter : public IHashable {
public:
    virtual const std::string& Id() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::optional<Platform::JsonValue>& Attachment() const = 0;
    virtual const Platform::DateTime& ExpiredAt() const = 0;
    virtual bool Claimed() const = 0;
    virtual bool Read() const = 0;
    virtual const std::string& TrackingPayload() const = 0;
    virtual const std::optional<std::int32_t>& Code() const = 0;
};

/// Read: one letter. Attachment, metadata and extra hold any JSON as sent.
class LetterModel final : public ILetter {
public:
    // The getters that return references point into this object, so a reference must not outlive
    // the letter it came from.
    const std::string& Id() const override { return _id; }
    const std::optional<std::string>& Hash() const override { return _hash; }
    void SetHash(std::optional<std::string> hash) { _hash = std::move(hash); }
    const std::string& Title() const override { return _title; }
    const std::string& Description() const override { return _description; }
    const std::optional<Platform::JsonValue>& Attachment() const override { return _attachment; }
    const std::optional<Platform::JsonValue>& Metadata() const { return _metadata; }
    const Platform::DateTime& CreatedAt() const { return _createdAt; }
    const Platform::DateTime& ExpiredAt() const override { return _expiredAt; }
    const std::optional<Platform::JsonValue>& Extra() const { return _extra; }
    bool Read() const override { return _read; }
    bool Claimed() const override { return _claimed; }
    const std::optional<std::int32_t>& Code() const override { return _code; }
    /// The compact JSON text of Extra ("" without one), taken at the first read and kept.
    const std::string& TrackingPayload() const override;

    static void Describe(Platform::Members<LetterModel>& m);

private:
    std::string _id;
    std::optional<std::string> _hash;
    std::string _title;
    std::string _description;
    std::optional<Platform::JsonValue> _attachment;
    std::optional<Platform::JsonValue> _metadata;
    Platform::DateTime _createdAt;
    Platform::DateTime _expiredAt;
    std::optional<Platform::JsonValue> _extra;
    bool _read = false;
    bool _claimed = false;
    // Optional, so that a letter without a code stays distinct from one whose code is 0.
    std::optional<std::int32_t> _code;
    // Mutable because the const TrackingPayload() fills it on first use. An unset value means the
    // text has not been taken yet, while "" is a finished result for a letter without Extra, so
    // the two must not be merged.
    mutable std::optional<std::string> _trackingPayload;
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::LetterModel);
