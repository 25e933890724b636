/*
 * Reads a JSON array of letters or offers into models that each carry a hash, and writes them back
 * as an object with the hash of the whole answer. Both result classes share the two templates and
 * differ in model type and items key.
 */
#include "backend/publisher/FetchResults.h"

#include "backend/publisher/BackendApiUtils.h"
#include "platform/data/DataErrors.h"

namespace Galvora {
namespace {

using Platform::JsonValue;

template <class TModel, class IItem>
std::string ReadHashedItems(std::string_view json, ReadOnlyList<IItem>& items) {
    const JsonValue answer = Platform::JsonText::Parse(json);
    if (!answer.is_array()) throw Platform::SerializationException("The answer is not a JSON array.");
    const auto& reading = BackendApiUtils::DefaultSerializerSettings().Reading;
    for (const auto& element : answer) {
        TModel model;
        Platform::RecordSerializer::Populate(element, model, Platform::DataFormat::Text, reading);
        // A hash the server sent is kept. Otherwise it is taken from the element as received, not
        // from the model, so keys the model does not know count too.
        if (!HashableExtensions::HasHash(model)) model.SetHash(BackendApiUtils::CalculateHash(&element));
        items.push_back(std::make_shared<const TModel>(std::move(model)));
    }
    // Hashes the raw text, so even a change of spacing in the answer gives another value, unlike
    // the item hashes.
    return BackendApiUtils::CalculateHash(json);
}

template <class TModel, class IItem>
std::string WriteHashedItems(const std::optional<std::string>& hash, const char* itemsKey,
                             const ReadOnlyList<IItem>& items) {
    JsonValue list = JsonValue::array();
    // The unchecked cast relies on the items being TModel objects, as ReadHashedItems makes them.
    for (const auto& item : items)
        list.push_back(Platform::RecordSerializer::ToDocument(static_cast<const TModel&>(*item)));
    JsonValue result = JsonValue::object();
    // A missing hash is written as null, so the key is present either way.
    result["hash"] = hash ? JsonValue(*hash) : JsonValue();
    result[itemsKey] = std::move(list);
    return BackendApiUtils::SerializeObject(result);
}

}  // namespace

FetchLettersResult::FetchLettersResult(std::string_view json) { _hash = ReadHashedItems<LetterModel, ILetter>(json, _letters); }

std::string FetchLettersResult::ToString() const { return WriteHashedItems<LetterModel>(_hash, "letters", _letters); }

FetchOffersResult::FetchOffersResult(std::string_view json) { _hash = ReadHashedItems<OfferModel, IOffer>(json, _offers); }

std::string FetchOffersResult::ToString() const { return WriteHashedItems<OfferModel>(_hash, "offers", _offers); }

}  // namespace Galvora
