/*
 * Builds the member path and the error text for a failed read. Both Expected overloads word the
 * mismatch and hand it to Fail, which adds the path and throws.
 */
#include "platform/data/SerializationContext.h"

#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"

namespace Platform {

// Walks up to _depth, not _path.size(), because segments of closed scopes stay in the vector.
// Member "Stuff", index 2 and member "p" give "Stuff[2].p".
std::string ReadContext::Path() const {
    std::string path;
    for (std::size_t i = 0; i < _depth; ++i) {
        const auto& segment = _path[i];
        if (segment.isIndex) {
            path += '[' + std::to_string(segment.index) + ']';
        } else {
            if (!path.empty()) path += '.';
            path += segment.name;
        }
    }
    return path;
}

void ReadContext::Fail(std::string_view problem, std::exception_ptr inner) const {
    // One full stop is dropped because the message adds its own, so "Bad date." does not end in
    // two.
    if (!problem.empty() && problem.back() == '.') problem.remove_suffix(1);
    std::string path = Path();
    std::string where = path.empty() ? "Cannot read the document: " : "Cannot read member '" + path + "': ";
    throw SerializationException(where + std::string(problem) + ".", std::move(path), std::move(inner));
}

void ReadContext::Expected(std::string_view expected, const JsonValue& found) const {
    Fail("expected " + std::string(expected) + " but found " + std::string(JsonText::KindName(found)));
}

void ReadContext::Expected(std::string_view expected, ValueKind found) const {
    Fail("expected " + std::string(expected) + " but found " + std::string(KindName(found)));
}

}  // namespace Platform
