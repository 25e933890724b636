#include "backend/SocialUtilities.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SocialUtilities, ShortIdsForDisplayAndWholeIdsForCopying) {
    struct Case {
        const char* name;
        std::string id, shown, copied;
    };
    const std::string letters16 = "abcdefghijklmnop";
    const std::string letters11 = "abcdefghijk";
    for (const Case& c : {Case{"prefix and 16 letters", "T:_" + letters16, "abcdefghij", letters16},
                          Case{"prefix and 11 letters", "T:_" + letters11, "abcdefghij", letters11},
                          Case{"prefix and 10 letters", "T:_abcdefghij", "abcdefghij", "abcdefghij"},
                          Case{"8 characters", "12345678", "12345678", "12345678"},
                          Case{"11 characters", "12345678901", "1234567890", "12345678901"},
                          Case{"the prefix elsewhere", "xT:_abc", "xT:_abc", "xT:_abc"},
                          Case{"empty", "", "", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shown, Game::SocialUtilities::TrimShortSocialID(c.id));
        EXPECT_EQ(c.copied, Game::SocialUtilities::TrimSocialID(c.id));
    }
}

}  // namespace
