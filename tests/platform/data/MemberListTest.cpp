/*
 * Tests the lists in which a record declares its members and how documents are read and written
 * through them. The first half checks that converters with state of their own keep it when reached
 * directly, through a base's declaration, in BSON and in merging. The second half fills a full and
 * a read-only list from one shared declaration, compares their entries, then reads the same
 * documents through both and expects the same widgets.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DocumentReader.h"
#include "platform/data/RecordSerializer.h"
#include "TestRecords.h"

using namespace DataTests;
using Platform::JsonValue;
using Platform::ReadOnlyMembers;
using Platform::RecordSerializer;

namespace {

/// Converters that carry state of their own, of the sizes and kinds a member keeps in place
/// (small and trivially copyable) or shares (a string, or too large to keep in place).
struct Scaled {
    // A single integer, the small and trivially copyable case. Writing multiplies and reading
    // divides, so with a factor of 10 the value 4 is stored as 40.
    std::int32_t factor;
    void Write(const std::int32_t& value, Platform::ValueWriter& writer) const { writer.Integer(value * factor); }
    void Read(Platform::ValueReader& reader, std::int32_t& value, Platform::ReadContext& ctx) const {
        value = Platform::ReadInteger<std::int32_t>(reader, ctx) / factor;
    }
};

// Holds a string, so it cannot be copied as raw bytes. It also works on whole JsonValues, where
// the other two converters use the streaming writer and reader, so both converter forms are
// covered.
struct Prefixed {
    std::string prefix;
    JsonValue Write(const std::string& value, const Platform::WriteContext&) const { return prefix + value; }
    void Read(const JsonValue& json, std::string& value, Platform::ReadContext& ctx) const {
        const auto& text = json.get_ref<const std::string&>();
        // Searching backward from position 0 can only match at the very start, so this is a prefix
        // test: "id-z" passes and "z" fails.
        if (text.rfind(prefix, 0) != 0) ctx.Fail("'" + text + "' lacks the prefix " + prefix);
        value = text.substr(prefix.size());
    }
};

struct Suffixed {
    // Trivially copyable like the factor above, but at 40 bytes it stands for the converters too
    // large to keep in place. The zero filling also ends the text that Text() reads.
    std::array<char, 40> suffix{};
    std::string Text() const { return suffix.data(); }
    void Write(const std::string& value, Platform::ValueWriter& writer) const { writer.String(value + Text()); }
    void Read(Platform::ValueReader& reader, std::string& value, Platform::ReadContext&) const {
        std::string text(reader.ReadString());
        value = text.substr(0, text.size() - Text().size());
    }
};

Suffixed SuffixOf(const std::string& text) {
    Suffixed converter;
    // Copies at most 39 characters. copy() adds no terminator, so the last zero of the array must
    // stay untouched.
    text.copy(converter.suffix.data(), converter.suffix.size() - 1);
    return converter;
}

struct Converted {
    std::int32_t scaled = 0;
    std::string prefixed;
    std::string suffixed;
    bool operator==(const Converted&) const = default;
    static void Describe(Members<Converted>& m) {
        m.Field("scaled", &Converted::scaled, Scaled{10})
            .Field("prefixed", &Converted::prefixed, Prefixed{"id-"})
            .Field("suffixed", &Converted::suffixed, SuffixOf("@kept.example"));
    }
};

/// The same members reached through the base's declaration.
struct DerivedConverted : Converted {
    std::int32_t own = 0;
    bool operator==(const DerivedConverted&) const = default;
    // Declaring the base first puts its members ahead of "own" in the written text, the order the
    // expected JSON has.
    static void Describe(Members<DerivedConverted>& m) { m.Base<Converted>().Field("own", &DerivedConverted::own); }
};

TEST(MemberList, ConvertersKeepTheirStateWhetherHeldInPlaceOrShared) {
    Converted coded{4, "x", "y"};
    DerivedConverted derived;
    // Assigns only the base part; "own" is set separately below.
    static_cast<Converted&>(derived) = coded;
    derived.own = 9;
    const char* const codedJson = R"({"scaled":40,"prefixed":"id-x","suffixed":"y@kept.example"})";
    const char* const derivedJson = R"({"scaled":40,"prefixed":"id-x","suffixed":"y@kept.example","own":9})";
    // Compared as text, so the order of the members counts as well as their converted values.
    EXPECT_EQ(RecordSerializer::ToJson(coded), codedJson);
    EXPECT_EQ(RecordSerializer::ToJson(derived), derivedJson);
    EXPECT_EQ(RecordSerializer::FromJson<Converted>(codedJson), coded);
    EXPECT_EQ(RecordSerializer::FromJson<DerivedConverted>(derivedJson), derived);
    EXPECT_EQ(RecordSerializer::FromBson<DerivedConverted>(RecordSerializer::ToBson(derived)), derived);

    // Merging goes through the same converters.
    DerivedConverted merged;
    // Leaves out "suffixed": a merge touches only the members the document names. The 70 is
    // divided by the converter's factor and becomes 7.
    RecordSerializer::Merge(JsonValue::parse(R"({"scaled":70,"prefixed":"id-z","own":2})"), merged);
    EXPECT_EQ(merged.scaled, 7);
    EXPECT_EQ(merged.prefixed, "z");
    EXPECT_EQ(merged.own, 2);
    // The bare "z" lacks the prefix, which shows that merging runs the converter's check and does
    // not assign the string directly.
    EXPECT_THROW(RecordSerializer::Merge(JsonValue::parse(R"({"prefixed":"z"})"), merged),
                 Platform::SerializationException);
}

/// A base whose member a derived type declares as its own.
struct Panel {
    // Has no Describe of its own, so the derived type's list has to name this member itself.
    std::string title;
    bool operator==(const Panel&) const = default;
};

/// One member of several kinds: fields of its own and of its base, a property with only a setter,
/// one with only a getter, and a legacy name.
struct Widget : Panel {
    // These defaults matter: each case below changes a fresh widget and compares all its members,
    // so a member set by mistake shows up.
    bool visible = true;
    std::int32_t count = 0;
    float ratio = 0;
    Color color = Color::Red;
    std::optional<TimeSpan> delay;
    std::vector<std::string> tags;
    OrderedMap<std::string, Point> anchors;
    Point origin;
    JsonValue extra;
    std::int32_t doubled = 0;
    std::int32_t hidden = 5;
    bool operator==(const Widget&) const = default;
};

template <class List>
void DescribeWidget(List& m) {
    // A pointer to the base's member is accepted in the derived type's list. Being a template,
    // this one declaration fills both kinds of list, so the two cannot drift apart. The setter of
    // "half" stores twice the value it gets, which proves that it ran: 21 is kept as 42.
    m.Field("title", &Panel::title)
        .Legacy("caption")
        .Field("visible", &Widget::visible)
        .Field("count", &Widget::count)
        .Field("ratio", &Widget::ratio)
        .Field("color", &Widget::color)
        .Field("delay", &Widget::delay)
        .Field("tags", &Widget::tags)
        .Field("anchors", &Widget::anchors)
        .Field("origin", &Widget::origin)
        .Field("extra", &Widget::extra)
        .template Property<std::int32_t>("half", nullptr, [](Widget& w, std::int32_t half) { w.doubled = half * 2; })
        .template Property<std::int32_t>(
            "hidden", [](const Widget& w) { return w.hidden; }, nullptr);
}

/// Reads each member of `document` through the entries of the list, as a component's fields are read.
template <class List>
Widget ReadEach(List& list, const JsonValue& document) {
    Widget widget;
    // Follows the document's order and looks up each name among the entries; a name that matches
    // none is passed over.
    for (const auto& [name, value] : document.items()) {
        for (const auto& entry : list.Entries()) {
            bool named = entry.name == name;
            // A legacy name selects the same entry as the current one, so "caption" fills the
            // title.
            for (const auto& legacy : entry.legacyNames) named = named || legacy == name;
            if (!named) continue;
            // A document naming the getter-only member would be reported here, as that entry has
            // no reader.
            EXPECT_TRUE(entry.read) << name;
            // A new context for each member, so nothing carries over from one read to the next.
            Platform::ReadContext ctx(Platform::DataFormat::Text);
            Platform::ReadMemberFromDocument(entry, value, widget, ctx);
        }
    }
    return widget;
}

TEST(MemberList, AReadOnlyListReadsEachKindOfMemberAsTheFullListDoes) {
    Members<Widget> full;
    ReadOnlyMembers<Widget> readOnly;
    DescribeWidget(full);
    DescribeWidget(readOnly);
    // The loop indexes both lists with one counter, so it must not start if their lengths differ.
    ASSERT_EQ(readOnly.Entries().size(), full.Entries().size());
    for (std::size_t i = 0; i < full.Entries().size(); ++i) {
        const auto& entry = readOnly.Entries()[i];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.name, full.Entries()[i].name);
        EXPECT_EQ(entry.legacyNames, full.Entries()[i].legacyNames);
        // The getter-only property is never read.
        EXPECT_EQ(static_cast<bool>(entry.read), entry.name != "hidden");
        EXPECT_EQ(static_cast<bool>(full.Entries()[i].read), entry.name != "hidden");
        // A read-only list keeps just the readers; its entries have nothing to write or merge
        // with.
        EXPECT_FALSE(entry.write);
        EXPECT_FALSE(entry.merge);
    }

    // Each document, and what it changes of a fresh widget.
    const struct {
        const char* document;
        // The lambdas capture nothing, so they convert to plain function pointers and fit in the
        // table.
        void (*expect)(Widget&);
    } cases[] = {
        {R"({"title":"Shop"})", [](Widget& w) { w.title = "Shop"; }},
        {R"({"caption":"Old"})", [](Widget& w) { w.title = "Old"; }},
        {R"({"visible":false,"count":-3,"ratio":0.25,"color":7})",
         [](Widget& w) { w.visible = false; w.count = -3; w.ratio = 0.25f; w.color = Color::Blue; }},
        {R"({"delay":"00:01:30","tags":["a","b"]})",
         [](Widget& w) { w.delay = TimeSpan::FromSeconds(90); w.tags = {"a", "b"}; }},
        {R"({"anchors":{"top":{"x":1,"y":2}},"origin":{"y":-1},"extra":{"any":[1]}})",
         [](Widget& w) {
             w.anchors.insert_or_assign("top", Point{1, 2});
             // The document gives only y, so x keeps its default of 0.
             w.origin = Point{0, -1};
             w.extra = JsonValue{{"any", JsonValue::array({1})}};
         }},
        {R"({"half":21})", [](Widget& w) { w.doubled = 42; }},
        {R"({"delay":null,"tags":null})", [](Widget&) {}},
    };
    // Both lists must match the same expected widget, which pins the actual result and not merely
    // their agreement. The case with nulls expects a fresh widget: no delay and no tags.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const JsonValue document = JsonValue::parse(c.document);
        Widget expected;
        c.expect(expected);
        EXPECT_EQ(ReadEach(readOnly, document), expected);
        EXPECT_EQ(ReadEach(full, document), expected);
    }

    // A value of the wrong kind fails the same way through either list.
    for (const char* bad : {R"({"count":"three"})", R"({"tags":[1]})", R"({"origin":[0]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadEach(readOnly, JsonValue::parse(bad)), Platform::SerializationException);
    }
}

}  // namespace
