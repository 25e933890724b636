// Enumeration members written by name in one write.
#include "platform/data/EnumNames.h"

#include <gtest/gtest.h>

#include "TestRecords.h"

namespace {

using namespace DataTests;
using Platform::RecordSerializer;

TEST(EnumNames, NamedMembersGoByNameAndEverythingElseAsItWas) {
    Everything e;
    e.color = Color::Blue;
    const auto plain = RecordSerializer::ToJson(e);
    // Without names Blue is written as 7. The text replacement further down depends on this form,
    // so the test stops if it is absent.
    ASSERT_NE(std::string::npos, plain.find(R"("color":7)")) << plain;

    struct Case {
        const char* name;
        const char* member;
        Color value;
        const char* expected;
    };
    // Member and value must both match: a name given for Red, or for the member tint, leaves the
    // color as 7.
    const Case cases[] = {{"named", "color", Color::Blue, R"("color":"Blue")"},
                          {"another value named", "color", Color::Red, R"("color":7)"},
                          {"another member named", "tint", Color::Blue, R"("color":7)"}};
    for (const auto& c : cases) {
        Platform::EnumNames names;
        names.Add(c.member, c.value, "Blue");
        const auto text = names.ToJson(e);
        EXPECT_NE(std::string::npos, text.find(c.expected)) << c.name << ": " << text;
        auto restored = text;
        // Puts the number back where the name stood, so that comparing with the plain text shows
        // the rest is unchanged character for character.
        restored.replace(restored.find(c.expected), std::string(c.expected).size(), R"("color":7)");
        EXPECT_EQ(plain, restored) << c.name << ": nothing else changes";
    }
    EXPECT_EQ(plain, Platform::EnumNames().ToJson(e)) << "no names: the record's own text";
}

}  // namespace
