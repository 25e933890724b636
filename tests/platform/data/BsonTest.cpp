/*
 * Checks the conversion between JsonValue and BSON bytes in both directions. Hand-written byte
 * arrays fix the exact layout, and helpers build the same documents as values, so encoder and
 * decoder are tested against constants and not merely against each other. Bad bytes must end in
 * InvalidDataException, while values that BSON cannot hold here are refused by the encoder with
 * ArgumentException or NotSupportedException. Nesting depth, truncation and single-byte damage are
 * tested by generated input.
 */
#include "platform/data/Bson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonValue.h"

using Platform::Bson;
using Platform::JsonValue;
using Bytes = std::vector<std::uint8_t>;

namespace {

// {"hello": "world"}
const Bytes HelloWorld = {0x16, 0x00, 0x00, 0x00,                                // length 22
                          0x02, 'h', 'e', 'l', 'l', 'o', 0x00,                   // string "hello"
                          0x06, 0x00, 0x00, 0x00, 'w', 'o', 'r', 'l', 'd', 0x00,  // "world" + NUL
                          0x00};

// {"BSON": ["awesome", 5.05, 1986]}
const Bytes AwesomeArray = {
    0x31, 0x00, 0x00, 0x00,                                                   // length 49
    0x04, 'B', 'S', 'O', 'N', 0x00,                                           // array "BSON"
    0x26, 0x00, 0x00, 0x00,                                                   // array length 38
    0x02, '0', 0x00, 0x08, 0x00, 0x00, 0x00, 'a', 'w', 'e', 's', 'o', 'm', 'e', 0x00,
    0x01, '1', 0x00, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x14, 0x40,          // double 5.05
    0x10, '2', 0x00, 0xc2, 0x07, 0x00, 0x00,                                  // int32 1986
    0x00,                                                                     // end of array
    0x00};

// {"t": true, "f": false, "n": null, "i": -2, "l": 2^33, "d": <0001-01-01 UTC>, "x": 1.5}
const Bytes Scalars = {
    0x38, 0x00, 0x00, 0x00,                                                  // length 56
    0x08, 't', 0x00, 0x01,                                                   // bool true
    0x08, 'f', 0x00, 0x00,                                                   // bool false
    0x0a, 'n', 0x00,                                                         // null
    0x10, 'i', 0x00, 0xfe, 0xff, 0xff, 0xff,                                 // int32 -2
    0x12, 'l', 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,         // int64 2^33
    0x09, 'd', 0x00, 0x00, 0x28, 0xd3, 0xed, 0x7c, 0xc7, 0xff, 0xff,         // date -62135596800000 ms
    0x01, 'x', 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf8, 0x3f,         // double 1.5
    0x00};

// BSON dates count milliseconds from 1970, so this one is negative: 719,162 days before, times
// 86,400,000.
constexpr std::int64_t ZeroDateMilliseconds = -62'135'596'800'000;

// Must match the Scalars bytes member for member. The order of the assignments matters, because
// the encoder writes members in that order and the result is compared byte for byte.
JsonValue ScalarsDocument() {
    JsonValue doc = JsonValue::object();
    doc["t"] = true;
    doc["f"] = false;
    doc["n"] = nullptr;
    doc["i"] = -2;
    // The cast comes first because shifting a 32-bit int by 33 is undefined.
    doc["l"] = std::int64_t(1) << 33;
    doc["d"] = Bson::MakeDateTime(ZeroDateMilliseconds);
    doc["x"] = 1.5;
    return doc;
}

TEST(Bson, EncodesDocumentsByteForByte) {
    EXPECT_EQ(Bson::Encode(JsonValue{{"hello", "world"}}), HelloWorld);
    // The array is wrapped in an object since the root of a document has to be one.
    JsonValue awesome = JsonValue::object();
    awesome["BSON"] = JsonValue::array({"awesome", 5.05, 1986});
    EXPECT_EQ(Bson::Encode(awesome), AwesomeArray);
    EXPECT_EQ(Bson::Encode(ScalarsDocument()), Scalars);
    // The smallest document is the four length bytes, which count themselves, plus the terminator.
    EXPECT_EQ(Bson::Encode(JsonValue::object()), (Bytes{0x05, 0x00, 0x00, 0x00, 0x00}));

    // Integers take four bytes exactly when they fit a signed 32-bit value.
    struct Case {
        const char* name;
        JsonValue value;
        std::uint8_t type;
    };
    const Case cases[] = {
        {"int32 max", std::int64_t{2147483647}, 0x10},
        {"int32 min", std::int64_t{-2147483648}, 0x10},
        {"one above int32", std::int64_t{2147483648}, 0x12},
        {"one below int32", std::int64_t{-2147483649}, 0x12},
        {"unsigned int32 max", std::uint64_t{2147483647}, 0x10},
        {"unsigned one above int32", std::uint64_t{2147483648}, 0x12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = Bson::Encode(JsonValue{{"n", c.value}});
        // The size is 4 for the length, 1 for the type, 2 for the key "n" with its NUL, 4 or 8 for
        // the number, and 1 for the terminator: 12 or 16. It is asserted because the next line
        // indexes into the bytes.
        ASSERT_EQ(bytes.size(), c.type == 0x10 ? 12u : 16u);
        // Offset 4 holds the type of the first element, right after the document length.
        EXPECT_EQ(bytes[4], c.type);
        EXPECT_EQ(Bson::Decode(bytes)["n"].get<std::int64_t>(), c.value.get<std::int64_t>());
    }
}

TEST(Bson, DecodesDocumentsByteForByte) {
    EXPECT_EQ(Bson::Decode(HelloWorld), (JsonValue{{"hello", "world"}}));
    JsonValue awesome = Bson::Decode(AwesomeArray);
    ASSERT_TRUE(awesome["BSON"].is_array());
    EXPECT_EQ(awesome["BSON"], JsonValue::array({"awesome", 5.05, 1986}));
    JsonValue scalars = Bson::Decode(Scalars);
    EXPECT_EQ(scalars, ScalarsDocument());
    EXPECT_EQ(Bson::DateTimeMilliseconds(scalars["d"]), ZeroDateMilliseconds);
    // Member order is the document's.
    std::vector<std::string> keys;
    for (const auto& [key, value] : scalars.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"t", "f", "n", "i", "l", "d", "x"}));
}

TEST(Bson, NestedDocumentsAndUnsignedIntegersRoundTrip) {
    // The string holds an embedded NUL, which survives because BSON strings carry their length.
    // The number is 2^32, parsed as unsigned but read back as a signed 64-bit value.
    JsonValue doc = JsonValue::parse(R"({"a":{"b":{"c":[1,[2,{"d":"e"}]]}},"u":4294967296,"s":"\u00e9\u0000x"})");
    JsonValue back = Bson::Decode(Bson::Encode(doc));
    EXPECT_EQ(back["a"], doc["a"]);
    EXPECT_EQ(back["u"].get<std::int64_t>(), 4294967296);
    // The explicit length of 4 keeps the bytes after the NUL, where a plain literal conversion
    // would stop.
    EXPECT_EQ(back["s"].get<std::string>(), std::string("\xc3\xa9\0x", 4));
}

TEST(Bson, ReadsUndefinedAsNullAndLastDuplicateKeyWins) {
    const Bytes undefinedAndDuplicate = {0x16, 0x00, 0x00, 0x00,                    // length 22
                                         0x06, 'u', 0x00,                           // undefined
                                         0x10, 'k', 0x00, 0x01, 0x00, 0x00, 0x00,   // k = 1
                                         0x10, 'k', 0x00, 0x02, 0x00, 0x00, 0x00,   // k = 2
                                         0x00};
    JsonValue doc = Bson::Decode(undefinedAndDuplicate);
    EXPECT_TRUE(doc["u"].is_null());
    EXPECT_EQ(doc["k"], 2);
    // The second "k" replaces the first instead of adding a member, leaving "u" and "k".
    EXPECT_EQ(doc.size(), 2u);
}

TEST(Bson, RefusesWhatItCannotEncode) {
    EXPECT_THROW(Bson::Encode(JsonValue::array({1})), Platform::ArgumentException);
    EXPECT_THROW(Bson::Encode(JsonValue("text")), Platform::ArgumentException);
    // Keys have no length, only a closing NUL, so a NUL inside one would end it early and turn the
    // rest into value bytes.
    EXPECT_THROW(Bson::Encode(JsonValue{{std::string("a\0b", 3), 1}}), Platform::ArgumentException);
    // 2^63 is one more than the largest signed 64-bit integer, the widest integer type the encoder
    // writes.
    EXPECT_THROW(Bson::Encode(JsonValue{{"u", std::uint64_t(1) << 63}}), Platform::NotSupportedException);
    // Ordinary binary data is refused, although dates made by MakeDateTime can be encoded.
    EXPECT_THROW(Bson::Encode(JsonValue{{"b", JsonValue::binary({1, 2, 3})}}), Platform::NotSupportedException);
}

// Valid prefix "length, then one int32 element 'a'" with the given tail.
Bytes Document(std::uint8_t length, const Bytes& body) {
    // Vector elements start at zero, so the upper three length bytes stay 0 and one byte is enough
    // for lengths up to 255.
    Bytes bytes(4 + body.size());
    // The length is taken as given and not computed, which lets a case state a false one.
    bytes[0] = length;
    std::copy(body.begin(), body.end(), bytes.begin() + 4);
    return bytes;
}

TEST(Bson, MalformedInputIsInvalidData) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Rows that are not about the document length carry the right one, so the failure comes from
    // the fault they name. In "string without NUL", 4 + 10 bytes make 0x0e, and the string length
    // 2 covers 'x' and 'y', leaving no NUL at its end. In "int32 cut by terminator", three bytes
    // remain where four are needed. When changing a body, adjust the length with it.
    const Case cases[] = {
        {"empty", {}},
        {"short length", {0x05, 0x00, 0x00}},
        {"length below minimum", {0x04, 0x00, 0x00, 0x00}},
        {"negative length", {0xff, 0xff, 0xff, 0xff, 0x00}},
        {"huge length", {0xff, 0xff, 0xff, 0x7f, 0x00}},
        {"length beyond data", Document(0x10, {0x00})},
        {"no terminator", Document(0x05, {0x01})},
        {"early terminator", Document(0x0c, {0x00, 'a', 0x00, 0x01, 0x00, 0x00, 0x00, 0x00})},
        {"trailing bytes", Document(0x05, {0x00, 0x00})},
        {"key not terminated", Document(0x08, {0x10, 'a', 'b', 0x00})},
        {"int32 cut by terminator", Document(0x0a, {0x10, 'a', 0x00, 0x01, 0x00, 0x00})},
        {"string length zero", Document(0x0c, {0x02, 's', 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"string length negative", Document(0x0c, {0x02, 's', 0x00, 0xff, 0xff, 0xff, 0xff, 0x00})},
        {"string length beyond document", Document(0x0d, {0x02, 's', 0x00, 0x40, 0x00, 0x00, 0x00, 'x', 0x00})},
        {"string without NUL", Document(0x0e, {0x02, 's', 0x00, 0x02, 0x00, 0x00, 0x00, 'x', 'y', 0x00})},
        {"bool not 0 or 1", Document(0x09, {0x08, 'b', 0x00, 0x02, 0x00})},
        {"binary", Document(0x0e, {0x05, 'b', 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00})},
        {"object id", Document(0x14, {0x07, 'o', 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0x00})},
        {"unknown type", Document(0x08, {0x42, 'z', 0x00, 0x00})},
        {"nested length beyond parent", Document(0x0d, {0x03, 'o', 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"nested without terminator", Document(0x0d, {0x03, 'o', 0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Another exception type fails the row, so a huge length has to be refused before it leads
        // to an allocation or range error.
        EXPECT_THROW(Bson::Decode(c.bytes), Platform::InvalidDataException);
    }
}

// {"x": {"x": ... {}}} with `levels` documents inside the root, built byte by byte.
Bytes NestedBytes(std::size_t levels) {
    // Starts from the innermost, empty document and wraps outwards. Each level adds 8 bytes, so
    // the result has 5 + 8 * levels.
    Bytes doc = {0x05, 0x00, 0x00, 0x00, 0x00};
    for (std::size_t i = 0; i < levels; ++i) {
        // The four zeros hold the place of the length, which is known only after the inner
        // document and the terminator have been added.
        Bytes outer = {0x00, 0x00, 0x00, 0x00, 0x03, 'x', 0x00};
        outer.insert(outer.end(), doc.begin(), doc.end());
        outer.push_back(0x00);
        auto size = static_cast<std::uint32_t>(outer.size());
        // BSON lengths are little-endian: a size of 13 becomes 0x0d, 0, 0, 0.
        for (int b = 0; b < 4; ++b) outer[b] = static_cast<std::uint8_t>(size >> (8 * b));
        doc = std::move(outer);
    }
    return doc;
}

// Builds the value that NestedBytes spells out in bytes for the same number of levels, so either
// can serve as the expected result for the other.
JsonValue NestedValue(std::size_t levels) {
    JsonValue doc = JsonValue::object();
    for (std::size_t i = 0; i < levels; ++i) doc = JsonValue{{"x", std::move(doc)}};
    return doc;
}

// The root is the first level: MaxDepth documents in all, MaxDepth - 1 inside the root.
TEST(Bson, NestingIsLimitedBothWays) {
    EXPECT_EQ(Bson::Decode(NestedBytes(Bson::MaxDepth - 1)), NestedValue(Bson::MaxDepth - 1));
    EXPECT_EQ(Bson::Encode(NestedValue(Bson::MaxDepth - 1)), NestedBytes(Bson::MaxDepth - 1));
    // One level more fails both ways, but with different types: decoding blames the data, encoding
    // blames the argument.
    EXPECT_THROW(Bson::Decode(NestedBytes(Bson::MaxDepth)), Platform::InvalidDataException);
    EXPECT_THROW(Bson::Encode(NestedValue(Bson::MaxDepth)), Platform::ArgumentException);
}

// The offset counts from the start of the document and points at the type byte of the bad element,
// which follows the four length bytes.
TEST(Bson, ErrorsNameTheOffset) {
    try {
        Bson::Decode(Document(0x08, {0x42, 'z', 0x00, 0x00}));
        FAIL() << "no error";
    } catch (const Platform::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "Invalid BSON at offset 4: element 'z' has the unsupported type 0x42.");
    }
}

TEST(Bson, EveryTruncationOfAValidDocumentIsInvalidData) {
    JsonValue doc = ScalarsDocument();
    // Adds a nested document, an array, a string and an empty object, so that cuts also fall
    // inside inner lengths and strings.
    doc["nested"] = JsonValue{{"list", JsonValue::array({"a", 1, 2.5, JsonValue::object()})}};
    Bytes bytes = Bson::Encode(doc);
    // The full length is left out because that document is valid. Prefixes under four bytes cannot
    // hold a length, and longer ones still state the original length, which exceeds what is left.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        Bytes prefix(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_THROW(Bson::Decode(prefix), Platform::InvalidDataException);
    }
}

// Some changes still give a valid document, for example another letter inside "two", so a normal
// return is accepted as well as InvalidDataException. An exception of another type escapes the
// loop and fails the test.
TEST(Bson, CorruptedBytesDecodeOrFailCleanly) {
    Bytes bytes = Bson::Encode(JsonValue::parse(R"({"a":[1,"two",{"b":null}],"c":true,"d":2.5})"));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // These masks change the lowest bit, the highest bit and all bits, which among other
        // things makes length fields slightly wrong, large or negative.
        for (std::uint8_t flip : {0x01, 0x80, 0xff}) {
            SCOPED_TRACE(testing::Message() << "byte " << i << " ^ " << int(flip));
            // A fresh copy keeps the damage to one byte at a time.
            Bytes corrupt = bytes;
            corrupt[i] ^= flip;
            try {
                Bson::Decode(corrupt);
            } catch (const Platform::InvalidDataException&) {
            }
        }
    }
}

TEST(Bson, DateMarkers) {
    // A value before 1970 shows that the sign survives.
    JsonValue date = Bson::MakeDateTime(-1);
    EXPECT_TRUE(Bson::IsDateTime(date));
    EXPECT_EQ(Bson::DateTimeMilliseconds(date), -1);
    EXPECT_FALSE(Bson::IsDateTime(JsonValue(5)));
    // Eight bytes are the size of a BSON date, but size alone does not make binary data a date.
    EXPECT_FALSE(Bson::IsDateTime(JsonValue::binary({1, 2, 3, 4, 5, 6, 7, 8})));
    // Text that looks like a date is not parsed, and asking for its milliseconds is a cast error.
    EXPECT_THROW(Bson::DateTimeMilliseconds(JsonValue("2026-01-01")), Platform::InvalidCastException);
}

}  // namespace
