#pragma once
// A cursor over JSON text (see ValueReader): records read straight from the text. It accepts
// exactly what JsonText::Parse accepts (comments, a leading byte-order mark, the same nesting
// limit); on anything else it throws JsonTextReader::SyntaxError, and the caller parses the text
// with JsonText::Parse for the error it reports.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/ValueReader.h"

namespace Platform {

class JsonTextReader final : public ValueReader {
public:
    /// Malformed text; carries no message of its own (see above).
    struct SyntaxError {};

    /// The cursor stands before the one value of `text` (kept alive by the caller).
    explicit JsonTextReader(std::string_view text);

    /// Only blanks (no value, no comment): the text of no document.
    static bool IsBlank(std::string_view text);

    ValueKind Kind() override;
    void ReadNull() override;
    bool ReadBoolean() override;
    std::int64_t ReadInteger() override;
    std::uint64_t ReadUnsigned() override;
    double ReadFloat() override;
    std::string_view ReadString() override;
    std::int64_t ReadDate() override;
    void BeginObject() override;
    std::string_view NextName() override;
    void BeginArray() override;
    bool NextItem() override;
    void Skip() override;
    bool TryReadInteger(std::int64_t& value) override;
    bool TryReadNumber(double& value) override;
    Item ReadIntegers(std::int64_t* values, std::size_t room, std::size_t& count) override;
    Item ReadNumbers(double* values, std::size_t room, std::size_t& count) override;
    bool ReportsRepeatedNames() const override { return true; }

    /// After the value: only blanks and comments may follow.
    void Finish();

private:
    struct Frame {
        bool isArray;
        bool first;
    };

    [[noreturn]] static void Syntax() { throw SyntaxError{}; }
    void SkipBlanks();
    void SkipComment();
    void Take(ValueKind kind);
    void Literal(std::string_view word);
    void ScanNumber();
    /// The number text from `start` to `end`, converted in full.
    void ScanDouble(const char* start, const char* end);
    std::string_view ScanString(std::string& buffer);
    void Open(bool isArray);
    bool Advance(char close);

    std::string_view _text;
    std::size_t _pos = 0;
    bool _known = false;        // whether _kind describes the value at _pos
    bool _expectValue = true;   // a value is due and not consumed yet
    ValueKind _kind = ValueKind::Null;
    std::int64_t _integer = 0;
    std::uint64_t _unsigned = 0;
    double _float = 0;
    std::size_t _numberEnd = 0;
    std::string _scratch;
    std::vector<Frame> _frames;
    // Member names that held escapes, one buffer per nesting level, so a name stays valid while
    // its value (and whatever it holds) is read.
    std::vector<std::unique_ptr<std::string>> _names;
};

}  // namespace Platform
