// Regular expressions: a match anywhere counts, case matters, a bad pattern names itself, and a
// runaway pattern stops at its match limit.
#include "platform/text/Regex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Regex, MatchesAnywhereCaseSensitively) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"1", "row 10", true}, {"^1", "row 10", false}, {"Row", "row 10", false}, {"r.w\\s\\d+$", "row 10", true},
        {"é", "café", true},   {"", "anything", true},  {"x|y", "abc", false},
    };
    // "^1" fails on "row 10" because the 1 stands at index 4, while the empty pattern matches any
    // valid text.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " in " + c.text);
        EXPECT_EQ(Platform::Regex(c.pattern).IsMatch(c.text), c.match);
    }
    EXPECT_FALSE(Platform::Regex("a").IsMatch("\xff\xfe")) << "invalid UTF-8 matches nothing";
}

TEST(Regex, ABadPatternFailsNamingItAndARunawayOneStopsAtItsLimit) {
    try {
        Platform::Regex bad("(");
        ADD_FAILURE() << "compiled";
    } catch (const Platform::RegexParseException& error) {
        EXPECT_NE(error.Message().find("'('"), std::string::npos) << error.Message();
    }
    // Three letters already split into a and aa in three ways, and the count grows like the
    // Fibonacci numbers. The final "!" makes each split fail at the end, so forty letters exhaust
    // the limit of 1000 long before the search is done.
    const Platform::Regex runaway("^(a|aa)+$", 1000);
    EXPECT_THROW(runaway.IsMatch(std::string(40, 'a') + "!"), Platform::RegexMatchLimitException);
}

}  // namespace
