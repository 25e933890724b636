#pragma once
// What the readers and writers of stored values know about the pass they are in: the target
// form, and (when reading) the path of the member being read, which every error names.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/JsonValueFwd.h"

namespace Platform {

/// The kinds of values the stored forms hold. Integer is signed 64-bit; Unsigned a non-negative
/// integer of JSON text; Date a BSON UTC date in milliseconds; Binary only occurs in in-memory
/// documents (binary data other than dates).
enum class ValueKind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Date, Object, Array, Binary };

/// "null", "an object", "an integer", "a number", "a date"... as JsonText::KindName says them.
std::string_view KindName(ValueKind kind);

/// Text is JSON text; Binary is BSON. Dates and some converters write differently per form.
enum class DataFormat : std::int32_t { Text = 0, Binary = 1 };

/// How an overlay member is merged into the value it names. None picks the kind's default: Join
/// for records, Replace for everything else.
enum class MergePolicy : std::int32_t {
    None = 0,
    /// Records: member by member. Lists: item by item, the counts must match. Maps: entry by
    /// entry, new keys added.
    Join = 1,
    /// The overlay's value replaces the member whole.
    Replace = 2,
    /// Lists: items added at the end. Maps: entries added or overwritten, the rest kept.
    Append = 3,
};

/// How a read matches the names of a record's members: exactly (the stored forms' rule), or, for
/// documents of other writers, without regard to ASCII case when no name matches exactly (the
/// first declared of several such names wins). Map keys always match exactly.
enum class NameMatching : std::uint8_t { Exact, IgnoreCase };

struct ReadOptions {
    NameMatching Names = NameMatching::Exact;
};

class WriteContext {
public:
    explicit WriteContext(DataFormat format) : _format(format) {}
    DataFormat Format() const { return _format; }

private:
    DataFormat _format;
};

/// State of one read or merge pass. Not thread-safe; one per pass.
class ReadContext {
public:
    explicit ReadContext(DataFormat format, ReadOptions options = {}) : _format(format), _options(options) {}
    DataFormat Format() const { return _format; }
    const ReadOptions& Options() const { return _options; }

    /// Keeps one path segment (a member name, map key or list index) while it lives.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(ReadContext& context) : _context(&context), _segment(context._depth - 1) {}
        ~Scope() { --_context->_depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        /// Moves an index scope on to the next item of its list.
        void SetIndex(std::size_t index) { _context->_path[_segment].index = index; }
        /// Moves a member scope on to the next member of its object (`name` as for Member).
        void SetName(std::string_view name) { _context->_path[_segment].name = name; }

    private:
        ReadContext* _context;
        std::size_t _segment;
    };

    /// `name` must outlive the scope (it points into the document or the record's declaration).
    Scope Member(std::string_view name) {
        Push(name, 0, false);
        return Scope(*this);
    }
    Scope Index(std::size_t index) {
        Push({}, index, true);
        return Scope(*this);
    }

    /// "PlayData.Stuff.17.p[2]"; empty at the document's root.
    std::string Path() const;
    /// Throws SerializationException: "Cannot read member '<path>': <problem>."
    [[noreturn]] void Fail(std::string_view problem, std::exception_ptr inner = nullptr) const;
    /// Fails with "expected <expected> but found <kind of found>".
    [[noreturn]] void Expected(std::string_view expected, const JsonValue& found) const;
    [[noreturn]] void Expected(std::string_view expected, ValueKind found) const;

private:
    struct Segment {
        std::string_view name;
        std::size_t index;
        bool isIndex;
    };

    // Every value read enters a scope: the segments are kept once made, only the depth moves.
    // Inlined and stored field by field: a segment passed whole went through the stack.
    [[gnu::always_inline]] void Push(std::string_view name, std::size_t index, bool isIndex) {
        if (_depth == _path.size()) [[unlikely]]
            Grow();
        Segment& segment = _path[_depth++];
        segment.name = name;
        segment.index = index;
        segment.isIndex = isIndex;
    }
    [[gnu::noinline]] void Grow() { _path.emplace_back(); }

    DataFormat _format;
    ReadOptions _options;
    std::vector<Segment> _path;
    std::size_t _depth = 0;
};

}  // namespace Platform
