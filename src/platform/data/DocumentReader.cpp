/*
 * Reads and builds documents held in memory as JsonValue trees. On the reading side one pointer
 * marks the pending value: a typed read consumes it, and NextName or NextItem supplies the next
 * from the innermost open container. On the writing side values go through Put, which places them
 * as the root, as an array item or under the last key. Both sides keep a stack of open containers,
 * so begin and end calls must nest.
 */
#include "platform/data/DocumentReader.h"

#include "platform/core/Errors.h"
#include "platform/data/Bson.h"
#include "platform/data/DateTime.h"

namespace Platform {
namespace {

ValueKind KindOf(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::null: return ValueKind::Null;
        case JsonValue::value_t::boolean: return ValueKind::Boolean;
        case JsonValue::value_t::number_integer: return ValueKind::Integer;
        case JsonValue::value_t::number_unsigned: return ValueKind::Unsigned;
        case JsonValue::value_t::number_float: return ValueKind::Float;
        case JsonValue::value_t::string: return ValueKind::String;
        case JsonValue::value_t::object: return ValueKind::Object;
        case JsonValue::value_t::array: return ValueKind::Array;
        // Dates have no JSON type of their own and travel as binary values, so they must be told
        // apart here.
        case JsonValue::value_t::binary: return Bson::IsDateTime(value) ? ValueKind::Date : ValueKind::Binary;
        case JsonValue::value_t::discarded: break;
    }
    return ValueKind::Binary;
}

[[noreturn]] void NoValue() { throw InvalidOperationException("The reader stands before no value."); }

}  // namespace

ValueKind DocumentReader::Kind() {
    if (!_current) NoValue();
    return KindOf(*_current);
}

// Clears the pending value, so reading twice without moving on throws instead of repeating it.
const JsonValue* DocumentReader::Take() {
    if (!_current) NoValue();
    return std::exchange(_current, nullptr);
}

// Kinds must match exactly; an Unsigned value does not pass as Integer. A mismatch throws before
// the value is consumed.
const JsonValue& DocumentReader::Expect(ValueKind kind) {
    if (Kind() != kind)
        throw InvalidOperationException("Expected " + std::string(KindName(kind)) + " but the value is " +
                                        std::string(KindName(Kind())) + ".");
    return *Take();
}

void DocumentReader::ReadNull() { Expect(ValueKind::Null); }
bool DocumentReader::ReadBoolean() { return Expect(ValueKind::Boolean).get<bool>(); }
std::int64_t DocumentReader::ReadInteger() { return Expect(ValueKind::Integer).get<std::int64_t>(); }
std::uint64_t DocumentReader::ReadUnsigned() { return Expect(ValueKind::Unsigned).get<std::uint64_t>(); }
double DocumentReader::ReadFloat() { return Expect(ValueKind::Float).get<double>(); }
// The view points into the document's own string, so it lives no longer than the document.
std::string_view DocumentReader::ReadString() { return Expect(ValueKind::String).get_ref<const std::string&>(); }
std::int64_t DocumentReader::ReadDate() { return Bson::DateTimeMilliseconds(Expect(ValueKind::Date)); }

void DocumentReader::BeginObject() { _frames.push_back({&Expect(ValueKind::Object), 0}); }
void DocumentReader::BeginArray() { _frames.push_back({&Expect(ValueKind::Array), 0}); }

std::string_view DocumentReader::NextName() {
    Frame& frame = _frames.back();
    const auto& items = frame.container->get_ref<const JsonValue::object_t&>();
    if (frame.next == items.size()) {
        // Closing the finished object makes its parent the innermost frame again, ready for the
        // parent's next member.
        _frames.pop_back();
        _current = nullptr;
        return {};
    }
    const auto& [key, value] = *(items.begin() + static_cast<std::ptrdiff_t>(frame.next++));
    // Overwrites whatever was pending, so a member the caller left unread is passed over.
    _current = &value;
    return key;
}

bool DocumentReader::NextItem() {
    // Needs an array opened by BeginArray and not yet finished, since back() on an empty stack is
    // undefined.
    Frame& frame = _frames.back();
    const auto& items = frame.container->get_ref<const JsonValue::array_t&>();
    if (frame.next == items.size()) {
        _frames.pop_back();
        _current = nullptr;
        return false;
    }
    _current = &items[frame.next++];
    return true;
}

// Kept as a BSON date whatever the format; the conversion to text belongs to Binary.
void DocumentWriter::Date(std::int64_t unixMilliseconds) { Put(Bson::MakeDateTime(unixMilliseconds)); }

void DocumentWriter::Key(std::string_view name) { _key.assign(name); }

// Every member is appended without the document's own duplicate check: declared names and map
// keys are distinct already.
JsonValue* DocumentWriter::Put(JsonValue value) {
    if (_frames.empty()) {
        _root = std::move(value);
        return &_root;
    }
    JsonValue& container = *_frames.back();
    if (container.is_array()) {
        auto& items = container.get_ref<JsonValue::array_t&>();
        items.push_back(std::move(value));
        return &items.back();
    }
    auto& items = static_cast<JsonValue::object_t::Container&>(container.get_ref<JsonValue::object_t&>());
    // Uses up the pending key, so a member needs its own Key call first.
    items.emplace_back(std::move(_key), std::move(value));
    // The pointer stays good while this value is open, because its parent receives no sibling
    // until it closes.
    return &items.back().second;
}

void DocumentWriter::Document(const JsonValue& value, Dates dates) {
    // Only dates change on the way into a text document; anything else is copied as it is.
    if (Format() == DataFormat::Text && dates == Dates::AsForm && value.is_structured()) return ValueWriter::Document(value, dates);
    if (value.is_binary()) return Binary(value, dates);
    Put(value);
}

void DocumentWriter::Binary(const JsonValue& value, Dates dates) {
    if (Format() == DataFormat::Text && dates == Dates::AsForm && Bson::IsDateTime(value)) {
        // In a text document, milliseconds 0 become "1970-01-01T00:00:00.0000000Z".
        Put(DateTime::FromUnixTimeMilliseconds(Bson::DateTimeMilliseconds(value)).ToIsoString());
        return;
    }
    Put(value);
}

}  // namespace Platform
