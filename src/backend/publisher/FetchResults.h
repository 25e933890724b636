#pragma once
// The answers of the letter and offer fetches, built from the whole answer text with their hashes,
// so that a provider can tell whether anything changed since the answer it stored.
#include <optional>
#include <string>
#include <string_view>

#include "backend/publisher/MailRecords.h"
#include "backend/publisher/OfferRecords.h"
#include "backend/publisher/PublisherRecordRules.h"

namespace Galvora {

class IFetchLettersResult : public IHashable {
public:
    virtual const ReadOnlyList<ILetter>& Letters() const = 0;
};

class IFetchOffersResult : public IHashable {
public:
    virtual const ReadOnlyList<IOffer>& Offers() const = 0;
};

/// The answer must be a JSON array (anything else throws SerializationException). Hash is the
/// hash of the whole text; each element is read as a record with the default settings, and one
/// without a hash of its own gets the hash of its element's indented JSON text.
class FetchLettersResult final : public IFetchLettersResult {
public:
    explicit FetchLettersResult(std::string_view json);
    const std::optional<std::string>& Hash() const override { return _hash; }
    const ReadOnlyList<ILetter>& Letters() const override { return _letters; }
    /// {"hash": …, "letters": […]} with the default settings.
    std::string ToString() const;

private:
    std::optional<std::string> _hash;
    ReadOnlyList<ILetter> _letters;
};

class FetchOffersResult final : public IFetchOffersResult {
public:
    explicit FetchOffersResult(std::string_view json);
    const std::optional<std::string>& Hash() const override { return _hash; }
    const ReadOnlyList<IOffer>& Offers() const override { return _offers; }
    /// {"hash": …, "offers": […]} with the default settings.
    std::string ToString() const;

private:
    std::optional<std::string> _hash;
    ReadOnlyList<IOffer> _offers;
};

}  // namespace Galvora
