/*
 * Declares a cursor that walks an existing JsonValue tree and a builder that grows a new one, both
 * behind the interfaces shared with the stored forms. The reader borrows its document and keeps
 * pointers into it. The builder owns its tree until Take moves it out.
 */
#pragma once
// Cursors of the in-memory document: reading a record from a JsonValue and building one from a
// record, through the same codecs as the stored forms.
#include <cstddef>
#include <vector>

#include "platform/data/JsonValue.h"
#include "platform/data/ValueReader.h"
#include "platform/data/ValueWriter.h"

namespace Platform {

/// Walks a document the caller keeps alive.
class DocumentReader final : public ValueReader {
public:
    // Starts with the root as the pending value, so it can be read at once.
    DocumentReader(const JsonValue& document, DataFormat format) : ValueReader(format), _current(&document) {}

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
    // Drops the value with everything nested in it, since no container is opened.
    void Skip() override { Take(); }
    JsonValue ReadDocument() override { return *Take(); }
    // Null when no value is pending, where Kind throws.
    const JsonValue* Current() override { return _current; }

private:
    struct Frame {
        const JsonValue* container;
        // Index of the member or item to hand out next; equal to the size at the end.
        std::size_t next;
    };
    const JsonValue& Expect(ValueKind kind);
    const JsonValue* Take();

    const JsonValue* _current;
    std::vector<Frame> _frames;
};

/// Builds one document; Take() hands it over once the value is complete.
class DocumentWriter final : public ValueWriter {
public:
    explicit DocumentWriter(DataFormat format) : ValueWriter(format) {}

    void Null() override { Put(nullptr); }
    void Boolean(bool value) override { Put(value); }
    void Integer(std::int64_t value) override { Put(value); }
    void Unsigned(std::uint64_t value) override { Put(value); }
    void Float(double value) override { Put(value); }
    void String(std::string_view value) override { Put(std::string(value)); }
    void Date(std::int64_t unixMilliseconds) override;
    void BeginObject() override { Open(JsonValue::object()); }
    void Key(std::string_view name) override;
    // Pops without a check, so it must pair with a Begin call.
    void EndObject() override { _frames.pop_back(); }
    void BeginArray() override { Open(JsonValue::array()); }
    void EndArray() override { _frames.pop_back(); }
    void Document(const JsonValue& value, Dates dates) override;

    JsonValue Take() { return std::move(_root); }

protected:
    void Binary(const JsonValue& value, Dates dates) override;

private:
    JsonValue* Put(JsonValue value);
    // Places the container first and stacks a pointer to the placed one, so children go into the
    // tree and not into a copy.
    void Open(JsonValue container) { _frames.push_back(Put(std::move(container))); }

    JsonValue _root;
    std::vector<JsonValue*> _frames;
    // Name for the next member, moved into the object by Put.
    std::string _key;
};

}  // namespace Platform
