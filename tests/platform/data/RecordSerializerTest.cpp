/*
 * Checks the serializer's stored forms, JSON text and BSON, by writing records, reading them back
 * and comparing both the values and the exact output. The shared records come from TestRecords.h;
 * small ones declared here cover omitted members, Unix seconds, name matching, faulty declarations
 * and types that cannot be copied. Many tests compare whole strings, so member order, number
 * spelling and the wording of error messages are part of what is fixed. Tables of cases go through
 * one loop, with SCOPED_TRACE naming the input that failed.
 */
#include "platform/data/RecordSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/UnixSecondsConverter.h"
#include "TestRecords.h"

using namespace DataTests;
using Platform::Bson;
using Platform::DateTimeKind;
using Platform::JsonValue;
using Platform::RecordSerializer;
using Platform::SerializationException;

namespace {

// Builds the record whose text is FilledJson, so the two must be changed together. timeout is left
// unset on purpose of the null in that text.
Everything Filled() {
    Everything e;
    e.flag = false;
    e.count = -3;
    // Two to the power of 40 is 1099511627776, which does not fit 32 bits and so shows that the
    // member is handled as a 64-bit value.
    e.big = std::int64_t(1) << 40;
    e.small = 200;
    e.ratio = 0.1f;
    e.precise = 0.1;
    e.name = "Zo\xc3\xab";
    e.color = Color::Blue;
    e.when = DateTime(2026, 1, 1, DateTimeKind::Utc);
    e.cooldown = TimeSpan::FromMinutes(90);
    e.levels = {3, 1, 2};
    // z goes in before a, and below 5 before -1, to show that these maps are written in insertion
    // order. The map named sorted is given 2 first but is written with -7 first.
    e.counters.insert_or_assign("z", 1);
    e.counters.insert_or_assign("a", 2);
    e.points.insert_or_assign(5, Point{1.5f, -2});
    e.points.insert_or_assign(-1, Point{});
    e.sorted = {{2, "two"}, {-7, "minus seven"}};
    e.anchor = Point{0.25f, 4};
    e.origin = Point{1, 1};
    e.grid = {{1, 0.5f}, {}};
    e.extra = JsonValue{{"any", JsonValue::array({1, "x"})}};
    return e;
}

// The enum member color is written as a number and durations as text. Whole floats keep their
// ".0", and integer map keys become strings because JSON object keys must be strings.
const char* const FilledJson =
    R"({"flag":false,"count":-3,"big":1099511627776,"small":200,"ratio":0.1,"precise":0.1,"name":"Zo\u00eb",)"
    R"("color":7,"when":"2026-01-01T00:00:00.0000000Z","cooldown":"01:30:00","timeout":null,"levels":[3,1,2],)"
    R"("counters":{"z":1,"a":2},"points":{"5":{"x":1.5,"y":-2.0},"-1":{"x":0.0,"y":0.0}},)"
    R"("sorted":{"-7":"minus seven","2":"two"},"anchor":{"x":0.25,"y":4.0},"origin":{"x":1.0,"y":1.0},)"
    R"("grid":[[1.0,0.5],[]],"extra":{"any":[1,"x"]}})";

TEST(RecordSerializer, JsonTextWritesEveryMemberKindInDeclarationOrder) {
    // The expected text goes through parse and dump, so the comparison does not depend on how an
    // escape is spelled or on the line breaks between the literals.
    EXPECT_EQ(RecordSerializer::ToJson(Filled()), JsonValue::parse(FilledJson).dump());
}

TEST(RecordSerializer, RoundTripsJsonRecordBson) {
    Everything original = Filled();
    // Filled leaves timeout empty, so it is set here to send a present optional through both forms
    // as well.
    original.timeout = TimeSpan::FromSeconds(2.5);
    auto fromText = RecordSerializer::FromJson<Everything>(RecordSerializer::ToJson(original));
    ASSERT_TRUE(fromText.has_value());
    EXPECT_EQ(*fromText, original);
    auto bytes = RecordSerializer::ToBson(*fromText);
    auto fromBinary = RecordSerializer::FromBson<Everything>(bytes);
    ASSERT_TRUE(fromBinary.has_value());
    EXPECT_EQ(*fromBinary, original);
    EXPECT_EQ(RecordSerializer::ToJson(*fromBinary), RecordSerializer::ToJson(original));
    // Equal records must give equal bytes, so the member and map order has to survive the whole
    // trip.
    EXPECT_EQ(RecordSerializer::ToBson(*fromBinary), bytes);
}

TEST(RecordSerializer, DefaultRecordRoundTripsIncludingTheZeroDate) {
    Everything fresh;
    std::string text = RecordSerializer::ToJson(fresh);
    // The zero date is written without a Z, unlike the UTC date in FilledJson, because it carries
    // no kind.
    EXPECT_NE(text.find(R"("when":"0001-01-01T00:00:00.0000000")"), std::string::npos);
    EXPECT_EQ(RecordSerializer::FromJson<Everything>(text), fresh);
    auto bytes = RecordSerializer::ToBson(fresh);
    JsonValue document = Bson::Decode(bytes);
    // The year 1 starts 719162 days before 1970, and 719162 times 86400000 gives 62135596800000
    // milliseconds, hence the negative value.
    EXPECT_EQ(Bson::DateTimeMilliseconds(document["when"]), -62'135'596'800'000);
    auto back = RecordSerializer::FromBson<Everything>(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->when.Ticks(), 0);
    EXPECT_EQ(*back, fresh);
}

TEST(RecordSerializer, BsonStoresDatesAsUtcMilliseconds) {
    Platform::Clock::UseManualTime();
    // The offset is fixed so that the result does not depend on the machine's time zone. 07:00 at
    // five hours behind UTC is 12:00 UTC.
    Platform::Clock::SetLocalUtcOffset(TimeSpan::FromHours(-5));
    Everything e;
    // 1234 ticks of 100 nanoseconds are about 0.12 milliseconds. That is below what BSON can store
    // and is gone after the trip.
    e.when = DateTime(2026, 1, 1, 7, 0, 0, DateTimeKind::Local).AddTicks(1234);
    auto back = RecordSerializer::FromBson<Everything>(RecordSerializer::ToBson(e));
    // The clock is shared by all tests. It is put back before ASSERT_TRUE, which could otherwise
    // leave the test with manual time still on.
    Platform::Clock::UseRealTime();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->when.Kind(), DateTimeKind::Utc);
    // The same instant, to the millisecond BSON keeps.
    EXPECT_EQ(back->when, DateTime(2026, 1, 1, 12, 0, 0));
}

TEST(RecordSerializer, FloatsWriteTheirShortestText) {
    struct Case {
        float value;
        const char* text;
    };
    // Besides everyday values the table holds negative zero, the smallest subnormal, and the
    // largest and the smallest normal float. Widening to double first would print 0.1f as
    // 0.10000000149011612, so the shortest text has to be found for the float itself.
    const Case cases[] = {{0.1f, "0.1"},       {1.0f, "1.0"},       {0.3f, "0.3"},
                          {100.25f, "100.25"}, {123456.79f, "123456.79"}, {-0.0f, "-0.0"},
                          {1e10f, "10000000000.0"}, {1e-45f, "1e-45"},
                          {std::numeric_limits<float>::max(), "3.4028235e+38"},
                          {std::numeric_limits<float>::min(), "1.1754944e-38"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RecordSerializer::ToJson(c.value), c.text);
        auto back = RecordSerializer::FromJson<float>(c.text);
        ASSERT_TRUE(back.has_value());
        // Negative zero compares equal to zero, so its sign needs a check of its own.
        EXPECT_EQ(std::signbit(*back), std::signbit(c.value));
        EXPECT_EQ(*back, c.value);
        Everything e;
        e.ratio = c.value;
        // BSON has no 32-bit float, so the value is widened to a double and must narrow back to
        // the same float.
        EXPECT_EQ(RecordSerializer::FromBson<Everything>(RecordSerializer::ToBson(e))->ratio, c.value);
    }
}

TEST(RecordSerializer, NonFiniteNumbersSurviveBothForms) {
    Everything e;
    e.ratio = std::numeric_limits<float>::infinity();
    e.precise = std::numeric_limits<double>::quiet_NaN();
    std::string text = RecordSerializer::ToJson(e);
    // JSON has no literals for infinity or NaN, so they are written as strings in places where a
    // number is expected.
    EXPECT_NE(text.find(R"("ratio":"Infinity","precise":"NaN")"), std::string::npos);
    for (const auto& back : {RecordSerializer::FromJson<Everything>(text),
                             RecordSerializer::FromBson<Everything>(RecordSerializer::ToBson(e))}) {
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->ratio, e.ratio);
        // NaN is not equal to itself, so neither a plain comparison nor one of whole records would
        // work here.
        EXPECT_TRUE(std::isnan(back->precise));
    }
    EXPECT_EQ(RecordSerializer::FromJson<double>(R"("-Infinity")"), -std::numeric_limits<double>::infinity());
}

TEST(RecordSerializer, NumbersConvertBetweenIntegerAndFloatWhenExact) {
    // 3.0 has no fraction and may fill an integer. -9.0e15 lies below two to the power of 53 in
    // size, so a double holds it exactly.
    auto e = RecordSerializer::FromJson<Everything>(R"({"count":3.0,"ratio":2,"precise":-7,"big":-9.0e15})");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->count, 3);
    EXPECT_EQ(e->ratio, 2.0f);
    EXPECT_EQ(e->precise, -7.0);
    EXPECT_EQ(e->big, -9'000'000'000'000'000);
}

TEST(RecordSerializer, OrderedMapsKeepInsertionOrderThroughBothForms) {
    Everything e;
    // The keys are neither sorted nor in reverse order, so a map that sorted them at any stage
    // would be noticed.
    for (const char* key : {"zeta", "alpha", "mid", "beta"}) e.counters.insert_or_assign(key, 1);
    const std::vector<std::string> expected = {"zeta", "alpha", "mid", "beta"};
    auto keysOf = [](const Everything& r) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : r.counters) keys.push_back(key);
        return keys;
    };
    EXPECT_EQ(keysOf(*RecordSerializer::FromJson<Everything>(RecordSerializer::ToJson(e))), expected);
    EXPECT_EQ(keysOf(*RecordSerializer::FromBson<Everything>(RecordSerializer::ToBson(e))), expected);
    auto read = RecordSerializer::FromJson<Everything>(R"({"counters":{"b":1,"a":2,"c":3}})");
    EXPECT_EQ(keysOf(*read), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(RecordSerializer, LegacyNamesAreReadButNeverWritten) {
    // Guid, Prefix and d are accepted as input. On writing the first two come out as g and px, and
    // the parent path is not written at all.
    auto old = RecordSerializer::FromJson<Placed>(R"({"Guid":"g-1","Prefix":"box_","d":"Room/Shelf"})");
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->guid, "g-1");
    EXPECT_EQ(old->prefix, "box_");
    EXPECT_EQ(old->legacyParent, "Room/Shelf");
    // The input has no v, so the read filled in its default of 6. The member u is missing because
    // it is written under a condition, which the conditional test below meets with a scale of 2.
    EXPECT_EQ(RecordSerializer::ToJson(*old), R"({"g":"g-1","px":"box_","p":[0,0,0],"v":6,"h":0})");
    // With both spellings present the later one in the document wins.
    EXPECT_EQ(RecordSerializer::FromJson<Placed>(R"({"g":"new","Guid":"old"})")->guid, "old");
    EXPECT_EQ(RecordSerializer::FromJson<Placed>(R"({"Guid":"old","g":"new"})")->guid, "new");
}

TEST(RecordSerializer, DefaultsApplyOnlyToMissingMembers) {
    // The default of 6 belongs to reading: it fills a member the document lacks. A record built in
    // code never gets it and keeps 0.
    EXPECT_EQ(RecordSerializer::FromJson<Placed>("{}")->version, 6);
    EXPECT_EQ(RecordSerializer::FromJson<Placed>(R"({"v":2})")->version, 2);
    Placed fresh;
    EXPECT_EQ(fresh.version, 0);  // the constructor's value, written as is
    EXPECT_NE(RecordSerializer::ToJson(fresh).find(R"("v":0)"), std::string::npos);
}

TEST(RecordSerializer, ConditionalMembersConvertersAndProperties) {
    Placed p;
    p.guid = "g";
    p.position = {0.12345f, 1, -2.5f};
    p.scale = 2;
    p.parentHash = 77;
    // The converter rounds to three places, 0.12345 to 0.123, and writes whole numbers without a
    // fraction in text.
    EXPECT_EQ(RecordSerializer::ToJson(p), R"({"g":"g","p":[0.123,1,-2.5],"u":2,"v":0,"h":77})");
    JsonValue binary = RecordSerializer::ToDocument(p, Platform::DataFormat::Binary);
    // In the binary form whole values stay floating point, so an item has the same type whether or
    // not it has a fraction.
    EXPECT_TRUE(binary["p"][1].is_number_float());
    EXPECT_EQ(binary["p"][0].get<double>(), 0.123);
    EXPECT_EQ(binary["u"].get<double>(), 2.0);
    auto back = RecordSerializer::FromBson<Placed>(RecordSerializer::ToBson(p));
    ASSERT_TRUE(back.has_value());
    // What comes back is the rounded value, so a round trip through this converter loses digits.
    EXPECT_EQ(back->position, (std::vector<float>{0.123f, 1, -2.5f}));
    EXPECT_EQ(back->scale, 2.0f);
    // "h" has no setter: written, never read.
    EXPECT_EQ(back->parentHash, 0);
    EXPECT_EQ(RecordSerializer::FromJson<Placed>(R"({"u":0.5})")->scale, 0.5f);
}

TEST(RecordSerializer, RoundedFloatsRoundHalfToEven) {
    Placed p;
    // 0.0625 is exact in binary and lies halfway between 0.062 and 0.063, so the even last digit
    // decides. 1.0005f is stored slightly below 1.0005 and goes down to 1.
    p.position = {0.0625f, -0.0625f, 1.0005f};
    EXPECT_NE(RecordSerializer::ToJson(p).find(R"("p":[0.062,-0.062,1])"), std::string::npos);
    // Tiny values become a plain 0 with no exponent. The nearest float to 123456.7 is
    // 123456.703125, which explains the 703.
    p.position = {0.0004f, 1e-7f, 123456.7f};
    EXPECT_NE(RecordSerializer::ToJson(p).find(R"("p":[0,0,123456.703])"), std::string::npos);
    // The constructor refuses the argument itself, so the error appears when the converter is made
    // and not at the first write.
    EXPECT_THROW(Platform::RoundedFloatConverter(16), Platform::ArgumentOutOfRangeException);
}

TEST(RecordSerializer, ExcludedAndUndeclaredMembersAreNeitherWrittenNorRead) {
    GameSave save;
    save.muteMusic = true;
    save.debugOnly = true;
    save.currencies = {0, 5};
    save.dataVersion = 6;
    // Enum keys are written by name, and Pear stays before Apple because it was inserted first.
    save.basket.insert_or_assign(Fruit::Pear, 3);
    save.basket.insert_or_assign(Fruit::Apple, 1);
    EXPECT_EQ(RecordSerializer::ToJson(save),
              R"({"MuteMusic":true,"_currencies":[0,5],"Version":6,"basket":{"Pear":3,"Apple":1}})");
    // The text names DebugOnly with true, yet the field stays false: exclusion holds for reading
    // as well as for writing.
    auto back = RecordSerializer::FromJson<GameSave>(R"({"DebugOnly":true,"Version":2,"basket":{"Apple":4}})");
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->debugOnly);
    EXPECT_EQ(back->dataVersion, 2);
    EXPECT_EQ(back->basket.at(Fruit::Apple), 4);

    EXPECT_EQ(RecordSerializer::ToJson(Everything()).find("scratch"), std::string::npos);
    // scratch keeps the value the record was built with, and the unknown name is skipped without
    // an error.
    EXPECT_EQ(RecordSerializer::FromJson<Everything>(R"({"scratch":"x","unknown":[1]})")->scratch, "not stored");
}

TEST(RecordSerializer, NullsClearWhatCanBeEmpty) {
    Everything e = Filled();
    // What null leaves behind depends on the member: empty text, no optional, a default record, an
    // empty collection or JSON null. A plain number refuses it, as the count case in the error
    // table shows.
    RecordSerializer::Populate(
        JsonValue::parse(R"({"name":null,"anchor":null,"origin":null,"levels":null,"counters":null,"extra":null})"), e);
    EXPECT_EQ(e.name, "");
    EXPECT_FALSE(e.anchor.has_value());
    EXPECT_EQ(e.origin, Point{});
    EXPECT_TRUE(e.levels.empty());
    EXPECT_TRUE(e.counters.empty());
    EXPECT_TRUE(e.extra.is_null());
    EXPECT_EQ(e.count, -3);  // not named, kept
}

TEST(RecordSerializer, PopulateReadsNestedRecordsInPlace) {
    Everything e;
    e.origin = Point{5, 5};
    // The existing Point is read into, so y keeps its 5. Creating a new Point first would lose it.
    RecordSerializer::Populate(JsonValue::parse(R"({"origin":{"x":1}})"), e);
    EXPECT_EQ(e.origin, (Point{1, 5}));
}

TEST(RecordSerializer, WrongValuesRaiseErrorsNamingTheMember) {
    struct Case {
        const char* json;
        const char* path;
        const char* message;
    };
    // Paths join member names and map keys with dots and put list indexes in brackets, and the
    // document itself has the empty path. Range cases lie just outside, such as 2147483648 for an
    // int key. Keys must be plain decimal text: a plus sign, a lone minus or a trailing space is
    // refused.
    const Case cases[] = {
        {R"({"count":"five"})", "count", "Cannot read member 'count': expected an integer but found a string."},
        {R"({"points":{"5":{"x":"a"}}})", "points.5.x", "Cannot read member 'points.5.x': expected a number but found a string."},
        {R"({"levels":[1,"x"]})", "levels[1]", "Cannot read member 'levels[1]': expected an integer but found a string."},
        {R"({"grid":[[1],[true]]})", "grid[1][0]", "Cannot read member 'grid[1][0]': expected a number but found a boolean."},
        {R"({"count":3000000000})", "count", "Cannot read member 'count': the value 3000000000 is outside the range of int."},
        {R"({"small":-1})", "small", "Cannot read member 'small': the value -1 is outside the range of byte."},
        {R"({"count":1.5})", "count", "Cannot read member 'count': expected an integer but found the number 1.5."},
        {R"({"count":null})", "count", "Cannot read member 'count': expected an integer but found null."},
        {R"({"when":"tomorrow"})", "when", "Cannot read member 'when': 'tomorrow' is not a valid date and time."},
        {R"({"cooldown":5})", "cooldown", "Cannot read member 'cooldown': expected a duration text but found an integer."},
        {R"({"timeout":"1:2:3:4"})", "timeout", "Cannot read member 'timeout': '1:2:3:4' is not a valid duration."},
        {R"({"points":{"five":{}}})", "points.five", "Cannot read member 'points.five': 'five' is not a valid key of type int."},
        {R"({"points":{"2147483648":{}}})", "points.2147483648",
         "Cannot read member 'points.2147483648': '2147483648' is not a valid key of type int."},
        {R"({"points":{"+5":{}}})", "points.+5", "Cannot read member 'points.+5': '+5' is not a valid key of type int."},
        {R"({"points":{"-":{}}})", "points.-", "Cannot read member 'points.-': '-' is not a valid key of type int."},
        {R"({"points":{"5 ":{}}})", "points.5 ", "Cannot read member 'points.5 ': '5 ' is not a valid key of type int."},
        {R"({"origin":[1,2]})", "origin", "Cannot read member 'origin': expected an object but found an array."},
        {R"({"ratio":1e39})", "ratio", "Cannot read member 'ratio': the value 1e+39 is outside the range of float."},
        {R"({"flag":1})", "flag", "Cannot read member 'flag': expected a boolean but found an integer."},
        {R"([1])", "", "Cannot read the document: expected an object but found an array."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            RecordSerializer::FromJson<Everything>(c.json);
            ADD_FAILURE() << "no error";
        } catch (const SerializationException& e) {
            EXPECT_EQ(e.MemberPath(), c.path);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(RecordSerializer, IntegerKeysReadAsTheirDecimalValue) {
    // Leading zeros are allowed, so the range check has to follow the value and not the number of
    // digits: the long key is just 12. The smallest and the largest int are still accepted.
    auto e = RecordSerializer::FromJson<Everything>(
        R"({"points":{"007":{},"-0":{},"-2147483648":{},"2147483647":{},"000000000000000000000012":{}}})");
    ASSERT_TRUE(e.has_value());
    std::vector<std::int32_t> keys;
    for (const auto& [key, point] : e->points) keys.push_back(key);
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
    // int before the minus is applied.
    EXPECT_EQ(keys, (std::vector<std::int32_t>{7, 0, -2147483647 - 1, 2147483647, 12}));
}

TEST(RecordSerializer, FailedReadOfACollectionKeepsTheOldOne) {
    Everything e = Filled();
    // The 9 is read without trouble before "x" fails. The new items must therefore be gathered
    // aside and take the old list's place once all of them have been read.
    EXPECT_THROW(RecordSerializer::Populate(JsonValue::parse(R"({"levels":[9,"x"]})"), e), SerializationException);
    EXPECT_EQ(e.levels, (std::vector<std::int32_t>{3, 1, 2}));
}

TEST(RecordSerializer, BinaryDocumentsOfTheWrongShapeNameTheMember) {
    // One document serves both reads. Everything fails on when, because the binary form wants a
    // real BSON date there. GameSave passes over when as unknown and fails on a key that names no
    // Fruit.
    auto bytes = Bson::Encode(JsonValue{{"when", 5}, {"basket", {{"Banana", 1}}}});
    try {
        RecordSerializer::FromBson<Everything>(bytes);
        ADD_FAILURE() << "no error";
    } catch (const SerializationException& e) {
        EXPECT_EQ(e.MemberPath(), "when");
        EXPECT_STREQ(e.what(), "Cannot read member 'when': expected a date but found an integer.");
    }
    try {
        RecordSerializer::FromBson<GameSave>(bytes);
        ADD_FAILURE() << "no error";
    } catch (const SerializationException& e) {
        EXPECT_EQ(e.MemberPath(), "basket.Banana");
    }
    // Without its last byte the document is shorter than the length it states. That is an error of
    // the BSON data, raised as another type than a member that does not fit.
    EXPECT_THROW(RecordSerializer::FromBson<Everything>(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1)),
                 Platform::InvalidDataException);
}

TEST(RecordSerializer, EmptyInputOrNullIsNoRecord) {
    EXPECT_FALSE(RecordSerializer::FromJson<Everything>("").has_value());
    EXPECT_FALSE(RecordSerializer::FromJson<Everything>(" \n\t").has_value());
    EXPECT_FALSE(RecordSerializer::FromJson<Everything>("null").has_value());
    EXPECT_FALSE(RecordSerializer::FromBson<Everything>({}).has_value());
    // Text that breaks off is an error, unlike blank text, which means there is no record.
    EXPECT_THROW(RecordSerializer::FromJson<Everything>(R"({"count":)"), SerializationException);
}

TEST(RecordSerializer, OnlyObjectsBecomeBson) {
    // The top level of BSON is a document with named members, so a bare list has no binary form
    // although it can be written as JSON.
    EXPECT_THROW(RecordSerializer::ToBson(std::vector<int>{1, 2}), Platform::ArgumentException);
}

// Pairs members that may have no value with OmitWhenNone. at is left without it, so even the zero
// date is written.
struct Stamped {
    std::optional<DateTime> start;
    DateTime at;
    std::optional<std::string> note;
    JsonValue extra;
    int count = 0;
    static void Describe(Members<Stamped>& m) {
        m.Field("start", &Stamped::start, Platform::UnixSecondsConverter{}).OmitWhenNone();
        m.Field("at", &Stamped::at, Platform::UnixSecondsConverter{});
        m.Field("note", &Stamped::note).OmitWhenNone();
        m.Field("extra", &Stamped::extra).OmitWhenNone();
        m.Field("count", &Stamped::count).OmitWhenNone();  // a number always has a value
    }
};

TEST(RecordSerializer, MembersWithoutAValueCanBeLeftOut) {
    // start, note and extra have no value and vanish. count stays although it is 0, because zero
    // is still a value.
    EXPECT_EQ(RecordSerializer::ToJson(Stamped{}), R"({"at":-62135596800,"count":0})");
    // Each value here looks empty without being so: the epoch is written as 0, and the empty text
    // and the empty object are kept. The 999 milliseconds are cut off, not rounded up to the next
    // second.
    Stamped filled{DateTime(1970, 1, 1, DateTimeKind::Utc), DateTime(2026, 1, 1, 0, 0, 1, 999, DateTimeKind::Utc), "",
                   JsonValue::object(), 3};
    EXPECT_EQ(RecordSerializer::ToJson(filled), R"({"start":0,"at":1767225601,"note":"","extra":{},"count":3})");
    auto bson = RecordSerializer::FromBson<Stamped>(RecordSerializer::ToBson(filled));
    EXPECT_EQ(bson->start, filled.start);
    EXPECT_EQ(bson->at, DateTime(2026, 1, 1, 0, 0, 1, DateTimeKind::Utc)) << "whole seconds";
}

TEST(RecordSerializer, UnixSecondsReadAsUtcDateTimes) {
    // 1767225600.0 is accepted because it has no fraction, while the 1.5 in the table below is
    // refused.
    auto epoch = RecordSerializer::FromJson<Stamped>(R"({"start":0,"at":1767225600.0})");
    ASSERT_TRUE(epoch->start.has_value());
    EXPECT_EQ(*epoch->start, DateTime(1970, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(epoch->start->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(epoch->at, DateTime(2026, 1, 1, DateTimeKind::Utc));
    EXPECT_FALSE(RecordSerializer::FromJson<Stamped>(R"({"start":null})")->start.has_value());
    // Negative seconds count back from 1970, so -1 is the last second of 1969.
    EXPECT_EQ(RecordSerializer::FromJson<Stamped>(R"({"start":-1})")->start, DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc));

    struct Case {
        const char* json;
        const char* error;
    };
    // 253402300800 is the first second of the year 10000, one past the last that a DateTime can
    // hold.
    const Case cases[] = {
        {R"({"start":1.5})", "Cannot read member 'start': expected an integer but found the number 1.5."},
        {R"({"at":253402300800})", "Cannot read member 'at': the value 253402300800 is outside the calendar's range."},
        {R"({"start":"0"})", "Cannot read member 'start': expected an integer but found a string."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            RecordSerializer::FromJson<Stamped>(c.json);
            ADD_FAILURE() << "no error";
        } catch (const SerializationException& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// "Name" and "name" are two members; only a name that matches neither exactly goes by case.
struct CaseTwins {
    std::string lower;
    std::string upper;
    std::string other;
    static void Describe(Members<CaseTwins>& m) {
        // Legacy applies to the field declared just before it, so Old is another name for
        // otherName.
        m.Field("name", &CaseTwins::lower).Field("Name", &CaseTwins::upper).Field("otherName", &CaseTwins::other).Legacy("Old");
    }
};

TEST(RecordSerializer, NamesMatchRegardlessOfCaseOnlyWhenTheReadAsksForIt) {
    // The option belongs to the single read and not to the record type, so the same type can be
    // read either way.
    const Platform::ReadOptions blind{.Names = Platform::NameMatching::IgnoreCase};
    auto placed = RecordSerializer::FromJson<Placed>(R"({"G":"g-1","PREFIX":"box_","V":2})", blind);
    EXPECT_EQ(placed->guid, "g-1");
    EXPECT_EQ(placed->prefix, "box_") << "legacy names too";
    EXPECT_EQ(placed->version, 2);
    // The same text is read without the option. None of the three names matches, and they are
    // skipped like unknown ones.
    auto exact = RecordSerializer::FromJson<Placed>(R"({"G":"g-1","PREFIX":"box_","V":2})");
    EXPECT_EQ(exact->guid, "");
    EXPECT_EQ(exact->version, 6) << "unmatched, the member is missing and takes its default";

    // Nested records follow the read's option; map keys are data and stay as written.
    auto nested = RecordSerializer::FromJson<Everything>(R"({"ANCHOR":{"X":1.5,"y":2},"Counters":{"Z":1}})", blind);
    ASSERT_TRUE(nested->anchor.has_value());
    EXPECT_EQ(nested->anchor->x, 1.5f);
    EXPECT_EQ(nested->anchor->y, 2.0f);
    ASSERT_EQ(nested->counters.size(), 1u);
    EXPECT_EQ(nested->counters.begin()->first, "Z");

    struct Case {
        const char* json;
        const char* lower;
        const char* upper;
        const char* other;
    };
    // An exact match goes first, so name and Name each reach their own field even when case is
    // ignored. If several spellings lead to one field, the later one in the document wins, as it
    // does in exact reads.
    const Case cases[] = {
        {R"({"name":"a","Name":"b"})", "a", "b", ""},
        {R"({"NAME":"a"})", "a", "", ""},  // the first declared of the two
        {R"({"OTHERNAME":"c","old":"d"})", "", "", "d"},
        // A member named twice sends the read through the document, which keeps the option.
        {R"({"OtherName":"c","otherNAME":"e"})", "", "", "e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto twins = RecordSerializer::FromJson<CaseTwins>(c.json, blind);
        EXPECT_EQ(twins->lower, c.lower);
        EXPECT_EQ(twins->upper, c.upper);
        EXPECT_EQ(twins->other, c.other);
    }
    CaseTwins populated;
    // Options are the last parameter, so the format has to be spelled out to reach them. This read
    // starts from a document and not from text.
    RecordSerializer::Populate(JsonValue{{"OTHERNAME", "f"}}, populated, Platform::DataFormat::Text, blind);
    EXPECT_EQ(populated.other, "f");
}

// The legacy name of b equals the name of a, so a stored "a" would belong to two members.
struct NamedTwice {
    int a = 0;
    int b = 0;
    static void Describe(Members<NamedTwice>& m) { m.Field("a", &NamedTwice::a).Field("b", &NamedTwice::b).Legacy("a"); }
};

// The exclusion names b, which the record does not have, so a misspelled exclusion cannot pass
// unnoticed.
struct ExcludesNothing {
    int a = 0;
    static void Describe(Members<ExcludesNothing>& m) { m.Field("a", &ExcludesNothing::a); m.Exclude("b"); }
};

// A default is applied while reading, which needs a setter, and this property has none.
struct DefaultWithoutSetter {
    int a = 0;
    static void Describe(Members<DefaultWithoutSetter>& m) {
        m.Property<int>("a", [](const DefaultWithoutSetter& r) { return r.a; }, nullptr).Default(1);
    }
};

// With neither a getter nor a setter the property could be neither written nor read.
struct EmptyProperty {
    static void Describe(Members<EmptyProperty>& m) { m.Property<int>("a", nullptr, nullptr); }
};

TEST(RecordSerializer, InconsistentDeclarationsFailOnFirstUse) {
    // The exception type differs from the one for bad data, because the fault lies in Describe and
    // no document could be read or written with it. The declarations compile, so it shows at the
    // first use.
    EXPECT_THROW(RecordSerializer::ToJson(NamedTwice{}), Platform::InvalidOperationException);
    EXPECT_THROW(RecordSerializer::ToJson(ExcludesNothing{}), Platform::InvalidOperationException);
    EXPECT_THROW(RecordSerializer::ToJson(DefaultWithoutSetter{}), Platform::InvalidOperationException);
    EXPECT_THROW(RecordSerializer::ToJson(EmptyProperty{}), Platform::InvalidOperationException);
    // A failed declaration is tried again, and fails again, on the next use.
    EXPECT_THROW(RecordSerializer::FromJson<NamedTwice>("{}"), Platform::InvalidOperationException);
}

// Errors a converter raises on its own get the member's path, and keep the original as inner error.
struct Strict {
    JsonValue Write(const std::string& value, const Platform::WriteContext&) const { return value; }
    void Read(const JsonValue& json, std::string& value, Platform::ReadContext&) const {
        // This error knows nothing of the member it concerns. The serializer catches it and adds
        // the path, so a converter need not track where it is.
        if (json.get_ref<const std::string&>().empty()) throw Platform::FormatException("Empty codes are not allowed.");
        // Assigned after the check, so a refused code leaves the old value alone.
        value = json.get<std::string>();
    }
};

struct Coded {
    std::string code;
    static void Describe(Members<Coded>& m) { m.Field("code", &Coded::code, Strict{}); }
};

TEST(RecordSerializer, ConverterErrorsAreWrappedWithTheMemberPath) {
    try {
        RecordSerializer::FromJson<Coded>(R"({"code":""})");
        ADD_FAILURE() << "no error";
    } catch (const SerializationException& e) {
        EXPECT_STREQ(e.what(), "Cannot read member 'code': Empty codes are not allowed.");
        // The wrapper keeps the first error inside, so a caller can still learn what kind it was.
        EXPECT_EQ(Platform::ErrorTypeName(e.InnerException()), "System.FormatException");
    }
}

}  // namespace

namespace DataTests {

// Like the settings hub, a record that cannot be made afresh: its codec still compiles whole.
struct Fixed {
    int value = 0;
    Fixed() = default;
    // Deleting the copy operations also keeps the compiler from supplying moves. A Fixed can
    // therefore be changed member by member but never assigned from a newly made one.
    Fixed(const Fixed&) = delete;
    Fixed& operator=(const Fixed&) = delete;
    static void Describe(Members<Fixed>& m) { m.Field("value", &Fixed::value); }
};

}  // namespace DataTests

// Stands at global scope with the full type name, which is why the namespaces are closed above it
// and the unnamed one is opened again below.
PLATFORM_RECORD_CODEC(DataTests::Fixed);

namespace {

TEST(RecordSerializer, ARecordThatCannotBeMadeAfreshRefusesWhatWouldReplaceIt) {
    Fixed fixed;
    // Reading into an existing object needs no copy, so this works as for other records.
    RecordSerializer::Populate(JsonValue{{"value", 3}}, fixed);
    EXPECT_EQ(fixed.value, 3);
    try {
        // For a record that can be made afresh, null resets it to its defaults. Here there is no
        // way to do that, so null is reported as a wrong kind of value.
        RecordSerializer::Populate(JsonValue(nullptr), fixed);
        ADD_FAILURE() << "no error";
    } catch (const SerializationException& e) {
        EXPECT_STREQ(e.what(), "Cannot read the document: expected an object but found null.");
    }
    // Replace would begin from a fresh record. It is refused before anything is written, so the
    // value is still 3 and not 4.
    EXPECT_THROW(RecordSerializer::Merge(JsonValue{{"value", 4}}, fixed, Platform::MergePolicy::Replace), SerializationException);
    EXPECT_EQ(fixed.value, 3);
    // The ordinary merge changes members in place and is allowed.
    RecordSerializer::Merge(JsonValue{{"value", 5}}, fixed);
    EXPECT_EQ(fixed.value, 5);
}

}  // namespace
