/*
 * Turns JSON text into a JsonValue document and back, and words the kinds of values for messages.
 * Parse runs the library's event parser over the text with a DocumentBuilder as the receiver. The
 * builder keeps a stack of open containers: a start event inserts an empty container into its
 * parent and pushes a frame, each value goes into the top frame, and an end event pops it. An
 * event that returns false stops the parse, and the text left in the builder's error becomes the
 * message of the exception.
 */
#include "platform/data/JsonText.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/data/Bson.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonValue.h"

namespace Platform {
namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The library's messages start with its own "[json.exception.parse_error.101] " tag.
std::string WithoutTag(const std::string& message) {
    std::string_view text(message);
    if (!text.empty() && text.front() == '[') {
        auto end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

// Builds the document from parse events. The library's own builder looks every new key up in
// the insertion-ordered object, which is quadratic in the object's size; records have maps of
// thousands of entries, so large objects get a hash index here. A repeated key keeps its first
// place and takes the last value, as the library's builder does.
class DocumentBuilder {
public:
    using Items = JsonValue::object_t::Container;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(JsonValue::number_integer_t value) { return Put(value); }
    bool number_unsigned(JsonValue::number_unsigned_t value) { return Put(value); }
    bool number_float(JsonValue::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(JsonValue::binary_t& value) { return Put(JsonValue::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(JsonValue::object()); }
    bool start_array(std::size_t) { return Open(JsonValue::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // The key waits in the frame until its value arrives; Insert then looks it up and moves it
    // into the object.
    bool key(std::string& name) {
        _frames.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        _error = WithoutTag(error.what());
        return false;
    }

    JsonValue Take() { return std::move(_root); }
    const std::string& Error() const { return _error; }

private:
    static constexpr std::size_t IndexFrom = 16;

    // One open container. The pointer leads into the document being built, and the index stays
    // empty for arrays and for objects still small enough to scan.
    struct Frame {
        JsonValue* value;
        std::string key;
        std::unordered_map<std::string, std::size_t> index;
    };

    bool Open(JsonValue container) {
        // Checked before the insertion, so exactly MaxDepth containers may be open at once. The
        // message is set here because the parser raises no parse_error when an event itself
        // returns false.
        if (_frames.size() >= JsonText::MaxDepth) {
            _error = "the document is nested deeper than " + std::to_string(JsonText::MaxDepth) + " levels";
            return false;
        }
        JsonValue* slot = Insert(std::move(container));
        _frames.push_back({slot, {}, {}});
        return true;
    }
    bool Close() {
        _frames.pop_back();
        return true;
    }
    template <class V>
    bool Put(V&& value) {
        Insert(JsonValue(std::forward<V>(value)));
        return true;
    }

    // A child's slot stays put while it is open: its parent gets no other item until it closes.
    JsonValue* Insert(JsonValue value) {
        // No open container means this value is the document itself.
        if (_frames.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Frame& frame = _frames.back();
        if (frame.value->is_array()) {
            auto& items = frame.value->get_ref<JsonValue::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        // The library's ordered object is a vector of pairs underneath; through that base,
        // emplace_back appends without the key search that the object's own insertion makes.
        auto& items = static_cast<Items&>(frame.value->get_ref<JsonValue::object_t&>());
        if (auto at = Find(frame, items)) {
            // For {"a":1,"b":2,"a":3} the result is a = 3 followed by b = 2.
            items[*at].second = std::move(value);
            return &items[*at].second;
        }
        // With 15 items present the 16th builds the index over all of them; from then on it is
        // non-empty and every new key is added. An object of 15 keys or fewer never pays for
        // hashing.
        if (frame.index.empty() && items.size() + 1 >= IndexFrom) {
            for (std::size_t i = 0; i < items.size(); ++i) frame.index.emplace(items[i].first, i);
        }
        // Must come before the append: the next line moves the key away, and items.size() is the
        // new item's position only until then.
        if (!frame.index.empty()) frame.index.emplace(frame.key, items.size());
        items.emplace_back(std::move(frame.key), std::move(value));
        return &items.back().second;
    }

    static std::optional<std::size_t> Find(const Frame& frame, const Items& items) {
        // A non-empty index covers all items, so a miss here is final and needs no scan.
        if (!frame.index.empty()) {
            auto it = frame.index.find(frame.key);
            return it == frame.index.end() ? std::nullopt : std::optional<std::size_t>(it->second);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].first == frame.key) return i;
        }
        return std::nullopt;
    }

    JsonValue _root;
    std::vector<Frame> _frames;
    std::string _error;
};

}  // namespace

JsonValue JsonText::Parse(std::string_view text) {
    // The parser would reject text without a value, so blank text is settled first.
    if (IsBlank(text)) return nullptr;
    DocumentBuilder builder;
    // The two flags make the parser insist on the end of the text after the value and ignore
    // comments.
    if (!JsonValue::sax_parse(text, &builder, JsonValue::input_format_t::json, true, true))
        throw SerializationException("Invalid JSON text: " + builder.Error() + (builder.Error().ends_with('.') ? "" : "."));
    return builder.Take();
}

std::string JsonText::Write(const JsonValue& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string_view JsonText::KindName(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::null: return "null";
        case JsonValue::value_t::object: return "an object";
        case JsonValue::value_t::array: return "an array";
        case JsonValue::value_t::string: return "a string";
        case JsonValue::value_t::boolean: return "a boolean";
        case JsonValue::value_t::number_integer:
        case JsonValue::value_t::number_unsigned: return "an integer";
        case JsonValue::value_t::number_float: return "a number";
        // A date is held as a binary value as well, so the type alone cannot tell the two apart.
        case JsonValue::value_t::binary: return Bson::IsDateTime(value) ? "a date" : "binary data";
        case JsonValue::value_t::discarded: break;
    }
    return "an invalid value";
}

}  // namespace Platform
