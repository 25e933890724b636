#pragma once
// A cursor over BSON bytes (see ValueReader): records read straight from the save file's bytes.
// Every length, terminator and element type is checked as the cursor meets it, skipped values
// included, so a document is accepted exactly when Bson::Decode accepts it, with the same errors.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/data/ValueReader.h"

namespace Platform {

class BsonReader final : public ValueReader {
public:
    /// The cursor stands before the root document, which fills `bytes` (Finish checks the end).
    explicit BsonReader(std::span<const std::uint8_t> bytes);

    ValueKind Kind() override;
    void ReadNull() override;
    bool ReadBoolean() override;
    std::int64_t ReadInteger() override;
    std::uint64_t ReadUnsigned() override;
    double ReadFloat() override;
    std::string_view ReadString() override;
    std::int64_t ReadDate() override;
    void BeginObject() override { Open(false); }
    std::string_view NextName() override;
    void BeginArray() override { Open(true); }
    bool NextItem() override;
    void Skip() override;
    bool TryReadInteger(std::int64_t& value) override;
    bool TryReadNumber(double& value) override;
    Item ReadIntegers(std::int64_t* values, std::size_t room, std::size_t& count) override;
    Item ReadNumbers(double* values, std::size_t room, std::size_t& count) override;
    bool ReportsRepeatedNames() const override { return true; }

    /// After the root document: InvalidDataException when bytes follow it.
    void Finish();

private:
    struct Frame {
        std::size_t end;  // offset of the terminator
    };

    void Open(bool isArray);
    /// The next element's name, or a view of no data at the end of the document.
    std::string_view Next();
    std::uint8_t Type(ValueKind kind);
    [[noreturn]] void WrongKind(ValueKind kind);
    [[noreturn]] void Unsupported();
    // The small steps of every value, here so that they are inlined with their sizes known.
    std::string_view CString(std::size_t limit) {
        // Names are short: a plain loop beats a call of memchr.
        const auto* begin = _bytes.data() + _pos;
        std::size_t length = 0, room = limit - _pos;
        while (length < room && begin[length] != 0) ++length;
        if (length == room) [[unlikely]]
            NameNotTerminated();
        _pos += length + 1;
        return {reinterpret_cast<const char*>(begin), length};
    }
    std::uint64_t Bits(std::size_t count, const char* what) {
        Need(count, what);
        std::uint64_t bits = 0;
        std::memcpy(&bits, _bytes.data() + _pos, count);
        if constexpr (std::endian::native == std::endian::big) bits = __builtin_bswap64(bits) >> (64 - 8 * count);
        _pos += count;
        return bits;
    }
    void Need(std::size_t count, const char* what) const {
        if (_limit - _pos < count) [[unlikely]]
            EndsInside(what);
    }
    [[noreturn]] void EndsInside(const char* what) const;
    [[noreturn]] void NameNotTerminated() const;
    [[noreturn]] static void Fail(std::size_t offset, const std::string& problem);

    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
    // The value the cursor stands before: its type byte, where its element starts (its name
    // follows, for messages), and the end of the document holding it. The name itself is not
    // kept: storing it beside the caller's copy cost a stalled reload on every element.
    std::uint8_t _type;
    bool _pending = true;
    std::size_t _elementAt = 0;
    std::size_t _limit;
    std::vector<Frame> _frames;
};

}  // namespace Platform
