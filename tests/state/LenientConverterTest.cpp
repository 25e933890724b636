// Reading a settings member leniently: each value that does not fit is taken out of the member's
// document and named, and the rest of the member reads; writing and the remote merge stay strict.
#include "state/LenientConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"

namespace {

// The nonzero default of n tells a value that was left out (5) from one that was read as zero.
struct LenientInner {
    std::int32_t n = 5;
    std::string s;
    static void Describe(Platform::Members<LenientInner>& m) { m.Field("n", &LenientInner::n).Field("s", &LenientInner::s); }
};

struct LenientSample {
    std::map<std::string, LenientInner> byKey;
    std::vector<LenientInner> list;
    std::int32_t count = 3;
    static void Describe(Platform::Members<LenientSample>& m) {
        m.Field("byKey", &LenientSample::byKey).Field("list", &LenientSample::list).Field("count", &LenientSample::count);
    }
};

// Only sample goes through the lenient converter. The member after it shows that reading carries
// on past a bad value.
struct LenientHolder {
    LenientSample sample;
    std::int32_t after = 0;
    static void Describe(Platform::Members<LenientHolder>& m) {
        m.Field("sample", &LenientHolder::sample, Game::LenientConverter<LenientSample>{}).Field("after", &LenientHolder::after);
    }
};

// Populate fills an existing object. Setting count to 9 first tells a kept value (9) from the
// member's default (3) and from a value in the document.
LenientHolder Read(const std::string& json) {
    LenientHolder holder;
    holder.sample.count = 9;
    Platform::RecordSerializer::Populate(Platform::JsonText::Parse(json), holder);
    return holder;
}

// As a fixture member the capture is in place before the test body reads anything, and each test
// gets a new one.
class LenientConverterTest : public StateTests::StateTest {
protected:
    Platform::ConsoleCapture console;
};

TEST_F(LenientConverterTest, EachValueThatDoesNotFitIsLeftOutAndNamedOnce) {
    // The keys "a.b" and "c[0]" look like path syntax but are single keys. Splitting "a.b" at the
    // dot would lead to the entry "a", which exists and must stay untouched.
    const auto holder = Read(R"({"sample": {"byKey": {"a": {"n": 1}, "a.b": {"n": "x", "s": "kept"}, "c[0]": {"n": [2]}},
                                           "list": [{"n": 1}, "two", {"n": 3, "s": 4}], "count": 7}, "after": 2})");
    const auto& sample = holder.sample;
    ASSERT_EQ(sample.byKey.size(), 3u);
    EXPECT_EQ(sample.byKey.at("a").n, 1);
    EXPECT_EQ(sample.byKey.at("a.b").n, 5) << "the member keeps its default";
    EXPECT_EQ(sample.byKey.at("a.b").s, "kept");
    EXPECT_EQ(sample.byKey.at("c[0]").n, 5);
    // Dropping "two" moves the third entry up to index 1.
    ASSERT_EQ(sample.list.size(), 2u) << "the entry of the wrong kind is left out";
    EXPECT_EQ(sample.list[1].n, 3);
    EXPECT_EQ(sample.list[1].s, "");
    EXPECT_EQ(sample.count, 7);
    EXPECT_EQ(holder.after, 2);
    EXPECT_EQ(console.Count("'sample.byKey.a.b.n'"), 1u);
    EXPECT_EQ(console.Count("'sample.byKey.c[0].n'"), 1u);
    EXPECT_EQ(console.Count("'sample.list[1]'"), 1u);
    // The message gives the position in the document as it was written, 2, although the record now
    // sits at index 1 of the list.
    EXPECT_EQ(console.Count("'sample.list[2].s'"), 1u);
    // Four misfits and four entries: none is reported twice, and values that fit log nothing.
    EXPECT_EQ(console.Entries().size(), 4u);
}

TEST_F(LenientConverterTest, AMemberThatDoesNotFitAsAWholeKeepsItsValue) {
    // An array cannot fill an object member, so nothing inside it is tried and count keeps the 9
    // that Read set.
    const auto holder = Read(R"({"sample": [1, 2], "after": 4})");
    EXPECT_EQ(holder.sample.count, 9);
    EXPECT_EQ(holder.after, 4);
    EXPECT_EQ(console.Count("'sample': expected an object"), 1u);
}

TEST_F(LenientConverterTest, WritingAndTheRemoteMergeAreTheValuesOwn) {
    LenientHolder holder;
    holder.sample.list.push_back({2, "t"});
    // The converter leaves no trace in the written form, and members at their defaults are written
    // too.
    EXPECT_EQ(Platform::RecordSerializer::ToJson(holder), R"({"sample":{"byKey":{},"list":[{"n":2,"s":"t"}],"count":3},"after":0})");
    Platform::ReadContext ctx(Platform::DataFormat::Text);
    // The merge changes just the member the document names: count becomes 6, and the list, which
    // is not mentioned, keeps its entry.
    Platform::RecordCodec<LenientHolder>::MergeInPlace(Platform::JsonText::Parse(R"({"sample": {"count": 6}})"), holder, ctx);
    EXPECT_EQ(holder.sample.count, 6);
    EXPECT_EQ(holder.sample.list.size(), 1u) << "an object joins the record";
    // The misfit that a read would drop and log makes the merge throw.
    EXPECT_THROW(Platform::RecordCodec<LenientHolder>::MergeInPlace(Platform::JsonText::Parse(R"({"sample": {"count": "x"}})"), holder, ctx),
                 Platform::SerializationException);
}

}  // namespace
