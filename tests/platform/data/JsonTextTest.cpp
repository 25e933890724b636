/*
 * Covers the reading and writing of JSON text: what the parser accepts beyond plain JSON, member
 * order, repeated keys, the nesting limit and the form of its errors. Results are compared either
 * with JsonValue's own parser or with the text written back, which also exposes the order of
 * members.
 */
#include "platform/data/JsonText.h"

#include <gtest/gtest.h>

#include "platform/data/Bson.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonValue.h"

using Platform::JsonText;
using Platform::JsonValue;

namespace {

TEST(JsonText, ParsesOneValueAllowingCommentsAndByteOrderMark) {
    EXPECT_EQ(JsonText::Parse("\xEF\xBB\xBF{\"a\":1}"), (JsonValue{{"a", 1}}));
    EXPECT_EQ(JsonText::Parse("// authored\n{\"a\": /* one */ 1}"), (JsonValue{{"a", 1}}));
    // Text that is empty or only white space reads as null and is not an error.
    EXPECT_TRUE(JsonText::Parse("").is_null());
    EXPECT_TRUE(JsonText::Parse(" \r\n").is_null());
}

TEST(JsonText, ReadsEveryKindOfValue) {
    // Includes the largest unsigned and the smallest signed 64-bit integers, which would lose
    // digits if they passed through a double.
    const char* text = R"({"o":{"a":[1,-2,3.5,"s",true,false,null,{},[]],"b":{"c":{"d":[[{"e":18446744073709551615}]]}}},)"
                       R"("u":"\u00e9\n","n":-0.0,"big":-9223372036854775808})";
    EXPECT_EQ(JsonText::Parse(text), JsonValue::parse(text));
    for (const char* scalar : {"1", "\"x\"", "true", "null", "2.5", "[]", "{}"}) {
        SCOPED_TRACE(scalar);
        EXPECT_EQ(JsonText::Parse(scalar), JsonValue::parse(scalar));
    }
}

TEST(JsonText, KeepsMemberOrderOfSmallAndLargeObjects) {
    EXPECT_EQ(JsonText::Write(JsonText::Parse(R"({"z":1,"a":2,"m":3})")), R"({"z":1,"a":2,"m":3})");
    std::string text = "{";
    // 7919 shares no factor with 1000, so the 1000 keys are distinct and come in scrambled order
    // (0, 919, 838 and so on); sorting them would change the text.
    for (int i = 0; i < 1000; ++i) text += (i ? ",\"" : "\"") + std::to_string((i * 7919) % 1000) + "\":" + std::to_string(i);
    text += "}";
    EXPECT_EQ(JsonText::Write(JsonText::Parse(text)), text);
}

TEST(JsonText, RepeatedKeysKeepTheirFirstPlaceAndLastValue) {
    EXPECT_EQ(JsonText::Write(JsonText::Parse(R"({"a":1,"b":2,"a":{"x":3}})")), R"({"a":{"x":3},"b":2})");
    std::string large = "{";
    // Forty keys followed by repeats of k3 and k39 apply the same rule to a larger object, where
    // the count must stay 40.
    for (int i = 0; i < 40; ++i) large += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    large += R"("k3":"again","k39":null})";
    JsonValue doc = JsonText::Parse(large);
    EXPECT_EQ(doc.size(), 40u);
    EXPECT_EQ(doc["k3"], "again");
    EXPECT_TRUE(doc["k39"].is_null());
    EXPECT_EQ(doc.begin().key(), "k0");
}

TEST(JsonText, MalformedTextIsASerializationError) {
    const char* cases[] = {"{", "{\"a\":}", "[1,]", "{\"a\":1} trailing", "\"\xff\"", "nul"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            JsonText::Parse(text);
            ADD_FAILURE() << "no error";
        } catch (const Platform::SerializationException& e) {
            // Only the start of the message is fixed; the rest may vary with the fault.
            EXPECT_EQ(std::string(e.what()).rfind("Invalid JSON text: parse error", 0), 0u) << e.what();
        }
    }
}

TEST(JsonText, NestingIsLimited) {
    auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // Exactly MaxDepth levels are still accepted.
    EXPECT_EQ(JsonText::Parse(nested(JsonText::MaxDepth)).dump(), nested(JsonText::MaxDepth));
    try {
        // Far deeper than the limit: a parser that recursed without one could run out of stack
        // here.
        JsonText::Parse(nested(100'000));
        ADD_FAILURE() << "no error";
    } catch (const Platform::SerializationException& e) {
        EXPECT_STREQ(e.what(), "Invalid JSON text: the document is nested deeper than 256 levels.");
    }
}

TEST(JsonText, WritesInvalidUtf8AsReplacementCharacters) {
    // The byte 0xFF never occurs in UTF-8, so it is written as U+FFFD, the three bytes EF BF BD,
    // and no error is raised.
    EXPECT_EQ(JsonText::Write(JsonValue(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
}

TEST(JsonText, IndentsOnRequest) {
    EXPECT_EQ(JsonText::Write(JsonValue{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
}

TEST(JsonText, KindNames) {
    EXPECT_EQ(JsonText::KindName(JsonValue::object()), "an object");
    EXPECT_EQ(JsonText::KindName(JsonValue(2.5)), "a number");
    // Integers get a name of their own, apart from numbers with a fraction, so messages can tell 2
    // from 2.5.
    EXPECT_EQ(JsonText::KindName(JsonValue(2u)), "an integer");
    EXPECT_EQ(JsonText::KindName(Platform::Bson::MakeDateTime(0)), "a date");
    EXPECT_EQ(JsonText::KindName(JsonValue::binary({1})), "binary data");
}

}  // namespace
