// The word cache: entries found by face, script and text only, the least recently used put out
// to stay within the budget, long stretches not kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/ShapedWordCache.h"

namespace {

using Platform::ShapedGlyph;
using Platform::ShapedWordCache;

// Builds glyphs with rising ids and clusters: Glyphs(10, 5) gives ids 10 to 14 and clusters 0 to
// 4, so the first id shows which Put an entry came from.
std::vector<ShapedGlyph> Glyphs(std::uint32_t first, std::size_t count) {
    std::vector<ShapedGlyph> glyphs;
    for (std::size_t i = 0; i < count; ++i)
        glyphs.push_back({first + static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i), 0.5f, 0, 0});
    return glyphs;
}

TEST(ShapedWordCacheTest, AWordIsFoundOnlyForItsFaceScriptAndText) {
    ShapedWordCache cache;
    cache.Put(1, 25, u"word ", Glyphs(10, 5));
    struct Case {
        std::uint32_t face;
        int script;
        std::u16string text;
        bool found;
    };
    // Each miss differs from the stored key in one respect: the face, the script, a missing space,
    // a capital or a second space. Spaces therefore belong to the key.
    for (const auto& c : std::vector<Case>{{1, 25, u"word ", true},
                                           {2, 25, u"word ", false},
                                           {1, 26, u"word ", false},
                                           {1, 25, u"word", false},
                                           {1, 25, u"Word ", false},
                                           {1, 25, u"word  ", false}}) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " face " + std::to_string(c.face) + " script " +
                     std::to_string(c.script));
        const auto* glyphs = cache.Find(c.face, c.script, c.text);
        // An ASSERT, since the checks below rely on the pointer matching the expectation.
        ASSERT_EQ(glyphs != nullptr, c.found);
        if (glyphs) {
            ASSERT_EQ(glyphs->size(), 5u);
            EXPECT_EQ(glyphs->front().glyph, 10u);
            EXPECT_EQ(glyphs->back().cluster, 4u);
        }
    }
    // The same word kept again leaves the first glyphs.
    cache.Put(1, 25, u"word ", Glyphs(99, 1));
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Find(1, 25, u"word ")->front().glyph, 10u);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
    EXPECT_EQ(cache.Find(1, 25, u"word "), nullptr);
}

TEST(ShapedWordCacheTest, TheLeastRecentlyUsedGoFirstAndTheBytesStayWithinTheBudget) {
    // Room for a few entries only.
    ShapedWordCache probe;
    // Five units and five glyphs, the same as the w-words below, so this measures what one of
    // those entries costs.
    probe.Put(1, 25, u"w0000", Glyphs(0, 5));
    const std::size_t entry = probe.Bytes();
    ASSERT_GT(entry, 0u);
    // With a budget of four such entries, the fifth word has to push one out.
    ShapedWordCache cache(entry * 4);
    for (int i = 0; i < 4; ++i)
        cache.Put(1, 25, u"w000" + std::u16string(1, static_cast<char16_t>(u'0' + i)), Glyphs(0, 5));
    ASSERT_EQ(cache.Count(), 4u);
    // A lookup counts as a use, so w0001 becomes the oldest entry in place of w0000.
    ASSERT_NE(cache.Find(1, 25, u"w0000"), nullptr);  // now the most recently used
    for (int i = 0; i < 1000; ++i) {
        std::u16string word = u"x";
        for (const char c : std::to_string(i)) word += static_cast<char16_t>(c);
        cache.Put(1, 25, word, Glyphs(0, 5));
        // Checked after each of the 1000 insertions, so the cache may not run over its budget even
        // for a while and tidy up later.
        ASSERT_LE(cache.Bytes(), cache.Budget());
        // This lookup is itself the use that keeps w0000 alive. It stops after the second word,
        // and from then on w0000 ages like the others.
        if (i < 2) ASSERT_NE(cache.Find(1, 25, u"w0000"), nullptr) << "used again after each word, it stays";
    }
    EXPECT_LE(cache.Count(), 4u);
    EXPECT_EQ(cache.Find(1, 25, u"w0001"), nullptr) << "the least recently used went first";
    EXPECT_NE(cache.Find(1, 25, u"x999"), nullptr);

    // A stretch longer than the cache keeps is shaped each time instead.
    cache.Put(1, 25, std::u16string(ShapedWordCache::MaxUnits + 1, u'a'), Glyphs(0, 1));
    EXPECT_EQ(cache.Find(1, 25, std::u16string(ShapedWordCache::MaxUnits + 1, u'a')), nullptr);
    // The limit is inclusive: a text of exactly MaxUnits is kept, one unit more is not.
    cache.Put(1, 25, std::u16string(ShapedWordCache::MaxUnits, u'a'), Glyphs(0, 1));
    EXPECT_NE(cache.Find(1, 25, std::u16string(ShapedWordCache::MaxUnits, u'a')), nullptr);
}

}  // namespace
