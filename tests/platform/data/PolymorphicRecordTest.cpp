// Records of a class family through a pointer to their base: the type tag on derived classes only,
// both stored forms, a tag anywhere among the members, and tags no kind has.
#include "platform/data/PolymorphicRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"

namespace PolymorphicTests {

// The virtual destructor makes the family polymorphic, so typeid and dynamic_cast in the tests see
// the class an element was really created as, and deleting through a Shape pointer is well
// defined.
struct Shape {
    virtual ~Shape() = default;
    int id = 0;
    static void Describe(Platform::Members<Shape>& m) { m.Field("id", &Shape::id); }
};
// Base<Shape>() is called before the own fields, which puts the inherited id ahead of radius in
// the stored text. Box and Stranger follow the same order.
struct Circle final : Shape {
    float radius = 0.0f;
    static void Describe(Platform::Members<Circle>& m) { m.Base<Shape>().Field("radius", &Circle::radius); }
};
struct Box final : Shape {
    int width = 0;
    bool open = false;
    static void Describe(Platform::Members<Box>& m) { m.Base<Shape>().Field("width", &Box::width).Field("open", &Box::open); }
};
/// Derived but not declared to the family: stored as its base.
struct Stranger final : Shape {
    // The value differs from zero so that it would show up in the output if a Stranger were ever
    // written with its own members.
    int secret = 7;
    static void Describe(Platform::Members<Stranger>& m) { m.Base<Shape>().Field("secret", &Stranger::secret); }
};

struct Drawing {
    std::vector<std::shared_ptr<Shape>> shapes;
    static void Describe(Platform::Members<Drawing>& m) { m.Field("shapes", &Drawing::shapes); }
};

}  // namespace PolymorphicTests

// A specialization must be declared before anything instantiates the primary template for Shape.
// It therefore stands above the first serializer call that handles a Drawing.
template <>
struct Platform::PolymorphicRecord<PolymorphicTests::Shape> {
    static constexpr std::string_view TagMember = "$type";
    static const PolymorphicKinds<PolymorphicTests::Shape>& Kinds() {
        // The table is built on the first call and then shared. Initialization of a function-local
        // static is thread safe, and the returned reference stays valid until the program shuts
        // down.
        static const auto kinds = [] {
            PolymorphicKinds<PolymorphicTests::Shape> k;
            // Each string here is the tag value that stands for the class in stored data, so
            // changing one makes older documents fall back to the base. Shape itself is not added
            // and is written without a tag.
            k.Add<PolymorphicTests::Circle>("Circle").Add<PolymorphicTests::Box>("Box");
            return k;
        }();
        return kinds;
    }
};

namespace {

using namespace PolymorphicTests;
using Platform::JsonValue;
using Platform::RecordSerializer;

Drawing Sample() {
    Drawing d;
    auto base = std::make_shared<Shape>();
    base->id = 1;
    auto circle = std::make_shared<Circle>();
    circle->id = 2;
    circle->radius = 1.5f;
    auto box = std::make_shared<Box>();
    box->id = 3;
    box->width = 4;
    box->open = true;
    // One plain base object, two derived kinds and an empty pointer share a list. The null sits in
    // the middle, so a reader that dropped it would shift box from index 3 to 2.
    d.shapes = {base, circle, nullptr, box};
    return d;
}

void ExpectSample(const Drawing& d) {
    // A failed ASSERT returns from this helper alone. The calling test carries on with its next
    // statement, so one broken form does not hide the results of the others.
    ASSERT_EQ(d.shapes.size(), 4u);
    const Shape& first = *d.shapes[0];
    // typeid on a reference to a polymorphic class yields the dynamic type. This fails if the
    // untagged element came back as a Circle or a Box, which a check of id would not notice.
    EXPECT_EQ(typeid(first), typeid(Shape));
    EXPECT_EQ(d.shapes[0]->id, 1);
    auto* circle = dynamic_cast<Circle*>(d.shapes[1].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->id, 2);
    EXPECT_FLOAT_EQ(circle->radius, 1.5f);
    EXPECT_EQ(d.shapes[2], nullptr);
    auto* box = dynamic_cast<Box*>(d.shapes[3].get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width, 4);
    EXPECT_TRUE(box->open);
}

// Runs the action while a capture is alive and returns the text of the warnings it logged. The
// capture has to be constructed before run() is called, and entries of other log types are
// dropped.
std::vector<std::string> Warnings(const std::function<void()>& run) {
    Platform::ConsoleCapture capture;
    run();
    std::vector<std::string> warnings;
    for (const auto& entry : capture.Entries())
        if (entry.Type == Platform::LogType::Warning) warnings.push_back(entry.Message);
    return warnings;
}

TEST(PolymorphicRecord, TextTagsDerivedClassesFirstAndLeavesTheBaseUntagged) {
    EXPECT_EQ(RecordSerializer::ToJson(Sample()),
              R"({"shapes":[{"id":1},{"$type":"Circle","id":2,"radius":1.5},null,{"$type":"Box","id":3,"width":4,"open":true}]})");
}

TEST(PolymorphicRecord, EachDerivedClassReadsBackAsItselfInBothForms) {
    auto text = RecordSerializer::FromJson<Drawing>(RecordSerializer::ToJson(Sample()));
    ASSERT_TRUE(text);
    ExpectSample(*text);
    auto binary = RecordSerializer::FromBson<Drawing>(RecordSerializer::ToBson(Sample()));
    ASSERT_TRUE(binary);
    ExpectSample(*binary);
    auto document = RecordSerializer::FromDocument<Drawing>(RecordSerializer::ToDocument(Sample()));
    ASSERT_TRUE(document);
    ExpectSample(*document);
}

TEST(PolymorphicRecord, TagAnywhereAmongTheMembersNamesTheClass) {
    // The tag comes last, after id and width. The reader has to find it before it can choose the
    // class to create, so it cannot simply take members as they arrive.
    auto read = RecordSerializer::FromJson<Drawing>(R"({"shapes":[{"id":5,"width":2,"$type":"Box"}]})");
    ASSERT_TRUE(read);
    auto* box = dynamic_cast<Box*>(read->shapes.at(0).get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->id, 5);
    EXPECT_EQ(box->width, 2);
}

TEST(PolymorphicRecord, UnknownOrMistypedTagReadsAsTheBaseAndIsLogged) {
    struct Case {
        const char* json;
    };
    // The first case names a class that was never added, the second has a number where the tag
    // text belongs. Both keep the element and its id of 9.
    for (const Case& c : {Case{R"({"shapes":[{"$type":"Triangle","id":9,"width":3}]})"},
                          Case{R"({"shapes":[{"$type":12,"id":9}]})"}}) {
        std::optional<Drawing> read;
        auto warnings = Warnings([&] { read = RecordSerializer::FromJson<Drawing>(c.json); });
        ASSERT_TRUE(read) << c.json;
        ASSERT_EQ(read->shapes.size(), 1u);
        const Shape& first = *read->shapes[0];
        EXPECT_EQ(typeid(first), typeid(Shape)) << c.json;
        EXPECT_EQ(read->shapes[0]->id, 9);
        // Exactly one warning is expected. In the first case width is unknown to the base as well,
        // but it is skipped without a message of its own.
        ASSERT_EQ(warnings.size(), 1u) << c.json;
        // The message has to name the member, so that a reader of the log can find the bad
        // element.
        EXPECT_NE(warnings[0].find("shapes"), std::string::npos) << warnings[0];
    }
}

TEST(PolymorphicRecord, ClassOutsideTheFamilyIsWrittenAsItsBase) {
    Drawing d;
    // The list holds a real Stranger, yet the output has neither a tag nor secret.
    d.shapes = {std::make_shared<Stranger>()};
    EXPECT_EQ(RecordSerializer::ToJson(d), R"({"shapes":[{"id":0}]})");
}

TEST(PolymorphicRecord, WrongKindOfValueFailsTheRead) {
    // A bare number is neither an object nor null, so there is nothing to build a Shape from. In
    // the second document the tag is valid and width is not: a bad member raises an error and does
    // not fall back to the base.
    EXPECT_THROW(RecordSerializer::FromJson<Drawing>(R"({"shapes":[3]})"), Platform::SerializationException);
    EXPECT_THROW(RecordSerializer::FromJson<Drawing>(R"({"shapes":[{"$type":"Box","width":"wide"}]})"),
                 Platform::SerializationException);
}

}  // namespace
