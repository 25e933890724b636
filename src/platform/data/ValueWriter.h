#pragma once
// The writing side of every stored form: codecs write records straight into BSON bytes, JSON text
// or an in-memory document through it, value by value.
//
// A writer takes one value: a scalar, or an object (BeginObject, then Key and one value per
// member, EndObject) or an array (BeginArray, values, EndArray). Key copies the name, so it may be
// a temporary. Values the form cannot hold throw as the form's encoder does (BSON: keys with NUL,
// too deep a nesting, integers beyond int64, a root other than an object).
#include <cstdint>
#include <string_view>

#include "platform/data/JsonValueFwd.h"
#include "platform/data/SerializationContext.h"

namespace Platform {

class ValueWriter {
public:
    /// How BSON dates of a written document come out: as the form holds dates (ISO text in JSON
    /// text) or, in JSON text, as the document library prints binary values.
    enum class Dates { AsForm, Raw };

    explicit ValueWriter(DataFormat format) : _format(format) {}
    virtual ~ValueWriter() = default;
    ValueWriter(const ValueWriter&) = delete;
    ValueWriter& operator=(const ValueWriter&) = delete;

    DataFormat Format() const { return _format; }

    virtual void Null() = 0;
    virtual void Boolean(bool value) = 0;
    virtual void Integer(std::int64_t value) = 0;
    virtual void Unsigned(std::uint64_t value) = 0;
    /// JSON text writes a non-finite number as null, as the document library does.
    virtual void Float(double value) = 0;
    virtual void String(std::string_view value) = 0;
    /// A UTC date in milliseconds since the Unix epoch: a BSON date, or its document form.
    virtual void Date(std::int64_t unixMilliseconds) = 0;
    virtual void BeginObject() = 0;
    virtual void Key(std::string_view name) = 0;
    virtual void EndObject() = 0;
    virtual void BeginArray() = 0;
    virtual void EndArray() = 0;

    /// A whole in-memory document, member order kept.
    virtual void Document(const JsonValue& value, Dates dates);

protected:
    /// Binary data of a document: dates as `dates` says, other binary data as the form can.
    virtual void Binary(const JsonValue& value, Dates dates) = 0;

private:
    DataFormat _format;
};

}  // namespace Platform
