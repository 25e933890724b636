#pragma once
// Writes compact JSON text straight from the codecs (see ValueWriter), byte for byte as
// JsonText::Write prints the same document: numbers in the document library's shortest form,
// strings with its escapes, invalid UTF-8 as U+FFFD. Nesting beyond MaxNestingDepth throws
// ArgumentException, as the BSON writer does: nothing is written that no reader would take.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/data/ByteBuffer.h"
#include "platform/data/NestingLimit.h"
#include "platform/data/ValueWriter.h"

namespace Platform {

class JsonTextWriter final : public ValueWriter {
public:
    /// `capacity`: room to start with, such as the size of the last text of the kind.
    explicit JsonTextWriter(std::size_t capacity = 4096) : ValueWriter(DataFormat::Text), _out(capacity) {}

    void Null() override;
    void Boolean(bool value) override;
    void Integer(std::int64_t value) override;
    void Unsigned(std::uint64_t value) override;
    void Float(double value) override;
    void String(std::string_view value) override;
    /// As its ISO text, the form dates take in JSON text.
    void Date(std::int64_t unixMilliseconds) override;
    void BeginObject() override;
    void Key(std::string_view name) override;
    void EndObject() override;
    void BeginArray() override;
    void EndArray() override;

    /// The text once the value is complete; the writer is then empty.
    std::string Take() { return _out.Take(); }

protected:
    void Binary(const JsonValue& value, Dates dates) override;

private:
    /// Before a value: the comma that separates it from the one before, unless it follows a key.
    void Separate() {
        if (_afterKey) {
            _afterKey = false;
        } else if (_needComma) {
            _out.Push(',');
        }
    }
    void Quoted(std::string_view text);

    void Open(char bracket);

    ByteBuffer<std::string> _out;
    std::size_t _depth = 0;
    bool _needComma = false;
    bool _afterKey = false;
};

}  // namespace Platform
