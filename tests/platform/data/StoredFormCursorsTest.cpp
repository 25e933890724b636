// The cursors that read records straight from JSON text and BSON bytes, and the writers that
// write them, against the documents the same text and bytes make: they must accept, read and
// print exactly the same.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TestRecords.h"
#include "platform/core/Errors.h"
#include "platform/data/Bson.h"
#include "platform/data/BsonReader.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonTextReader.h"
#include "platform/data/JsonTextWriter.h"
#include "platform/data/RecordSerializer.h"

using namespace DataTests;
using Platform::Bson;
using Platform::JsonText;
using Platform::JsonValue;
using Platform::ReadContext;
using Platform::RecordSerializer;

namespace {

/// The text's value as the cursor alone reads it, as a record would be read.
JsonValue CursorRead(const std::string& text) {
    Platform::JsonTextReader reader(text);
    JsonValue value = reader.ReadDocument();
    reader.Finish();
    return value;
}

/// Whether the cursor takes the text.
bool CursorAccepts(const std::string& text) {
    try {
        CursorRead(text);
        return true;
    } catch (...) {
        return false;
    }
}

bool ParserAccepts(const std::string& text) {
    try {
        JsonText::Parse(text);
        return true;
    } catch (const Platform::SerializationException&) {
        return false;
    }
}

TEST(StoredFormCursors, JsonTextIsAcceptedExactlyWhenTheParserAcceptsIt) {
    const char* cases[] = {
        "{}", "[]", "0", "-0", "-0.0", "1.5e3", "1E+2", "1e-400", "18446744073709551616", "-9223372036854775809",
        "\"\\u00e9\\ud83d\\ude00\"", "\"\\/\\b\\f\\n\\r\\t\"", "\"a\x7f\"", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"",
        "// c\n{\"a\" /* b */ :1}", "{\"a\":1}// end", "\xEF\xBB\xBF[1]", " \t\r\n[ 1 , 2 ] ",
        // refused
        "{", "[1,]", "{\"a\":1,}", "{,}", "[,1]", "01", "-", "1.", ".5", "+1", "1e", "1e+", "-a", "nul", "tru", "falsey",
        "\"\xff\"", "\"\xc0\x80\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"a\nb\"", "\"\\x\"", "\"\\u12\"",
        "\"\\ud800\"", "\"\\ud800\\u0041\"", "\"\\udc00\"", "\"open", "1e400", "-1e400", "{\"a\" 1}", "{1:2}",
        "[1 2]", "[1] [2]", "/", "/x", "/* open", "\xEF\xBB[1]", "\xEF", "\xEF\xBB\xBF", "// only a comment", "{\"a\":1}}",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CursorAccepts(text), ParserAccepts(text));
    }
    auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    EXPECT_TRUE(CursorAccepts(nested(JsonText::MaxDepth)));
    EXPECT_FALSE(CursorAccepts(nested(JsonText::MaxDepth + 1)));
}

// One limit for every reader and writer: a record read from either form, with an open member
// nested as deep as the reader takes, is written in both forms and read back; one level deeper
// is refused by each reader and each writer.
TEST(StoredFormCursors, ARecordNestedAsDeepAsEitherFormReadsIsWrittenInBoth) {
    // The record is level 1, "extra" level 2: its arrays make up the rest.
    auto text = [](std::size_t levels) {
        return R"({"count":1,"extra":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    auto deepest = text(JsonText::MaxDepth);
    const Everything fromText = RecordSerializer::FromJson<Everything>(deepest).value();
    const auto bytes = RecordSerializer::ToBson(fromText);
    const Everything fromBytes = RecordSerializer::FromBson<Everything>(bytes).value();
    EXPECT_EQ(fromBytes, fromText);
    EXPECT_EQ(RecordSerializer::FromJson<Everything>(RecordSerializer::ToJson(fromBytes)), fromText);
    EXPECT_EQ(Bson::Decode(Bson::Encode(JsonText::Parse(deepest))), JsonText::Parse(deepest)) << "through the document";

    const auto tooDeep = text(JsonText::MaxDepth + 1);
    EXPECT_ANY_THROW(RecordSerializer::FromJson<Everything>(tooDeep));
    Everything deeper = fromText;
    deeper.extra = JsonValue::array({deeper.extra});
    EXPECT_THROW(RecordSerializer::ToBson(deeper), Platform::ArgumentException);
    EXPECT_THROW(RecordSerializer::ToJson(deeper), Platform::ArgumentException);
}

TEST(StoredFormCursors, JsonTextReadsTheValuesTheParserReads) {
    const char* cases[] = {
        R"({"u":18446744073709551615,"i":-9223372036854775808,"big":18446744073709551616,"neg":-9223372036854775809,)"
        R"("z":-0,"f":-0.0,"tiny":1e-400,"e":2.5E-3,"s":"\u00e9\ud83d\ude00\"\\\/\b\f\n\r\t","n":null,"t":true,)"
        R"("o":{"a":[1,{"b":[]},{}]},"a":1,"a":2})",
        "[1, -2, 3.25, \"x\", false]",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        JsonValue read = CursorRead(text);
        JsonValue parsed = JsonText::Parse(text);
        EXPECT_EQ(read.dump(), parsed.dump());
        // Integer kinds too: a number the parser holds unsigned is read unsigned.
        if (parsed.is_object()) {
            EXPECT_EQ(read["u"].type(), parsed["u"].type());
        }
    }
}

// The cursor converts short numbers on its own: each must come out as the full conversion gives it,
// bit for bit, and each integer of the kind and value the parser gives.
TEST(StoredFormCursors, NumbersReadAsTheFullConversionReadsThem) {
    std::vector<std::string> texts = {
        "0.137", "-0.011", "1.25", "0.1", "0.3", "4.35", "123456.789", "-0.000", "1e22", "1e23", "1e-22", "1e-23",
        "9007199254740992.0", "9007199254740993.0", "9007199254740993", "0.1e1", "12345678.9e3", "5e-324", "2.2250738585072014e-308",
        "1.7976931348623157e308", "12345678", "123456789012345678", "1234567890123456", "9999999999999999999",
        "18446744073709551615", "-9223372036854775808", "-1234567890", "1234567890123456789012.5", "0.12345678901234567890123",
    };
    std::mt19937_64 random(38);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const auto digits = [&](std::size_t count) {
            std::string run;
            for (std::size_t d = 0; d < count; ++d) run += static_cast<char>('0' + random() % 10);
            return run;
        };
        std::string integer = digits(1 + random() % 20);
        if (integer.size() > 1 && integer[0] == '0') integer[0] = '1';
        text += integer;
        if (random() % 3 != 0) text += "." + digits(1 + random() % 20);
        if (random() % 4 == 0) text += (random() % 2 ? "e-" : "e") + std::to_string(random() % 40);
        texts.push_back(text);
    }
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        JsonValue read = CursorRead(text);
        JsonValue parsed = JsonText::Parse(text);
        ASSERT_EQ(read.type(), parsed.type());
        if (parsed.is_number_float()) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read.get<double>()), std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)));
        } else {
            EXPECT_EQ(read, parsed);
        }
    }
}

// Every kind of value the writer meets, printed as the document library prints the same document.
TEST(StoredFormCursors, JsonTextWriterPrintsWhatTheDocumentPrints) {
    JsonValue document = JsonValue::object();
    document["strings"] = JsonValue::array({"", "plain", "quote \" backslash \\ slash /", "\b\f\n\r\t\x01\x1f\x7f",
                                            "caf\xc3\xa9 \xf0\x9f\x98\x80", "bad \xff byte", "cut \xe2\x82", "\xc0\x80"});
    document["numbers"] = JsonValue::array({0, -1, std::int64_t{-9223372036854775807 - 1}, std::uint64_t{18446744073709551615u},
                                            0.0, -0.0, 0.1, 1.0, 1e-5, 1e-4, 123456789012345.6, 1e15, 1e16, 1e300,
                                            std::numeric_limits<double>::denorm_min(),
                                            std::numeric_limits<double>::quiet_NaN(),
                                            std::numeric_limits<double>::infinity()});
    document["nested"] = JsonValue{{"a", JsonValue::array()}, {"b", JsonValue::object()}, {"c", {{"d", nullptr}, {"e", true}}}};
    document["key \"with\" \n escapes \xff"] = false;
    Platform::JsonTextWriter writer;
    writer.Document(document, Platform::ValueWriter::Dates::Raw);
    EXPECT_EQ(writer.Take(), JsonText::Write(document));
}

// Bytes damaged in a member the record does not declare still fail, as decoding them would.
TEST(StoredFormCursors, BsonIsAcceptedExactlyWhenTheDecoderAcceptsIt) {
    auto bytes = Bson::Encode(JsonValue{{"count", 3}, {"skipped", {{"flag", true}, {"text", "abc"}, {"list", {1, 2.5}}}}});
    std::vector<std::vector<std::uint8_t>> damaged;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x02}, std::uint8_t{0x7f}, std::uint8_t{0xff}}) {
            auto copy = bytes;
            copy[i] = value;
            damaged.push_back(copy);
        }
    }
    auto trailing = bytes;
    trailing.push_back(0);
    damaged.push_back(trailing);
    damaged.emplace_back(bytes.begin(), bytes.end() - 1);
    for (const auto& input : damaged) {
        bool decodes = true;
        try {
            Bson::Decode(input);
        } catch (const Platform::InvalidDataException&) {
            decodes = false;
        }
        bool reads = true;
        try {
            Platform::BsonReader reader(input);
            ReadContext ctx(Platform::DataFormat::Binary);
            Everything record;
            Platform::ValueCodec<Everything>::Read(reader, record, ctx);
            reader.Finish();
        } catch (const Platform::SerializationException&) {
            // A value of the wrong kind where the record declares one: the bytes themselves may be fine.
            continue;
        } catch (...) {
            reads = false;
        }
        EXPECT_EQ(reads, decodes);
    }
}

// A name given twice in one object: the document keeps the last value in the first place, and
// reading from text or bytes gives what reading that document gives.
TEST(StoredFormCursors, AMemberNamedTwiceReadsAsTheDocumentHoldsIt) {
    const char* text = R"({"origin":{"x":1},"count":2,"origin":{"y":2},"name":"a"})";
    Everything expected;
    RecordSerializer::Populate(JsonText::Parse(text), expected);
    EXPECT_EQ(expected.origin, (Point{0, 2}));
    EXPECT_EQ(RecordSerializer::FromJson<Everything>(text), expected);
    EXPECT_EQ(RecordSerializer::FromBson<Everything>(Bson::Encode(JsonText::Parse(text))), expected);
    Platform::JsonTextReader reader(text);
    ReadContext ctx(Platform::DataFormat::Text);
    Everything direct;
    EXPECT_THROW(Platform::ValueCodec<Everything>::Read(reader, direct, ctx), Platform::ReadRetry);
}

TEST(StoredFormCursors, RecordsReadStraightFromTextAndBytesWithoutStartingOver) {
    Everything e;
    e.name = "Zo\xc3\xab \"q\"";
    e.levels = {1, 2, 3};
    e.points.insert_or_assign(5, Point{1.5f, -2});
    e.when = Platform::DateTime(2026, 1, 1, Platform::DateTimeKind::Utc);
    e.extra = JsonValue{{"any", JsonValue::array({1, "x", nullptr})}};
    std::string text = RecordSerializer::ToJson(e);
    auto bytes = RecordSerializer::ToBson(e);
    Everything fromText, fromBytes;
    {
        Platform::JsonTextReader reader(text);
        ReadContext ctx(Platform::DataFormat::Text);
        Platform::ValueCodec<Everything>::Read(reader, fromText, ctx);
        reader.Finish();
    }
    {
        Platform::BsonReader reader(bytes);
        ReadContext ctx(Platform::DataFormat::Binary);
        Platform::ValueCodec<Everything>::Read(reader, fromBytes, ctx);
        reader.Finish();
    }
    EXPECT_EQ(fromText, e);
    EXPECT_EQ(fromBytes, e);
}

// A map key given twice: the first place keeps the last value, read from a fresh one (nothing of
// the first value stays), in text, in bytes and in their document alike.
TEST(StoredFormCursors, AMapKeyGivenTwiceKeepsItsFirstPlaceAndTheLastValue) {
    const char* text = R"({"points":{"7":{"x":1,"y":5},"3":{"x":2},"7":{"y":9}},"counters":{"b":1,"a":2,"b":3}})";
    JsonValue document = JsonText::Parse(text);
    auto fromText = RecordSerializer::FromJson<Everything>(text);
    auto fromBytes = RecordSerializer::FromBson<Everything>(Bson::Encode(document));
    Everything fromDocument;
    RecordSerializer::Populate(document, fromDocument);
    for (const Everything* read : {&*fromText, &*fromBytes, &fromDocument}) {
        ASSERT_EQ(read->points.size(), 2u);
        EXPECT_EQ(read->points.begin()->first, 7);
        EXPECT_EQ(read->points.at(7), (Point{0, 9}));
        EXPECT_EQ(read->points.at(3), (Point{2, 0}));
        ASSERT_EQ(read->counters.size(), 2u);
        EXPECT_EQ(read->counters.begin()->first, "b");
        EXPECT_EQ(read->counters.at("b"), 3);
        EXPECT_EQ(read->counters.at("a"), 2);
    }
}

// Arrays of numbers are read in runs: long ones (past a run's room), items of another kind in
// between (floats where integers are due, null), and items out of range, named by their index.
TEST(StoredFormCursors, NumberArraysReadInRunsAsItemByItem) {
    std::string longList;
    for (int i = 0; i < 40; ++i) longList += (i ? "," : "") + std::to_string(i * 3 - 50);
    const std::string text = R"({"levels":[)" + longList + R"(],"grid":[[1,2.5,-3],[],[1e3,0,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22]]})";
    const std::string mixed = R"({"levels":[1,2.0,3,4.0,5]})";
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "BSON" : "text");
        // Straight from the cursor, so a failure is its own and not a read through the document.
        auto read = [&](const std::string& json) {
            auto record = std::make_unique<Everything>();
            if (binary) {
                auto bytes = Bson::Encode(JsonText::Parse(json));
                Platform::BsonReader reader(bytes);
                ReadContext ctx(Platform::DataFormat::Binary);
                Platform::ValueCodec<Everything>::Read(reader, *record, ctx);
                reader.Finish();
            } else {
                Platform::JsonTextReader reader(json);
                ReadContext ctx(Platform::DataFormat::Text);
                Platform::ValueCodec<Everything>::Read(reader, *record, ctx);
                reader.Finish();
            }
            return record;
        };
        auto e = read(text);
        ASSERT_EQ(e->levels.size(), 40u);
        for (int i = 0; i < 40; ++i) EXPECT_EQ(e->levels[i], i * 3 - 50) << i;
        ASSERT_EQ(e->grid.size(), 3u);
        EXPECT_EQ(e->grid[0], (std::vector<float>{1, 2.5f, -3}));
        EXPECT_TRUE(e->grid[1].empty());
        ASSERT_EQ(e->grid[2].size(), 18u);
        EXPECT_EQ(e->grid[2][0], 1000.0f);
        EXPECT_EQ(e->grid[2][17], 22.0f);
        EXPECT_EQ(read(mixed)->levels, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
        try {
            read(R"({"levels":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,4294967296]})");
            ADD_FAILURE() << "a level beyond int32 was read";
        } catch (const Platform::SerializationException& error) {
            EXPECT_NE(std::string(error.what()).find("levels[18]"), std::string::npos) << error.what();
        }
        try {
            read(R"({"levels":[1,2,2.5]})");
            ADD_FAILURE() << "a fraction was read as a level";
        } catch (const Platform::SerializationException& error) {
            EXPECT_NE(std::string(error.what()).find("levels[2]"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
