/*
 * Turns marked-up text into positioned glyphs in a box, and measures text without placing it.
 * Shape splits the text into paragraphs and runs of one direction, face and style, with glyph
 * lengths in ems, so trying another size needs no new shaping. Arrange scales those lengths,
 * breaks lines and stacks them; Emit then places the glyphs with alignment, bidi order and
 * ellipsis. Build runs the three in that order, while Measured stops after Arrange and fills an
 * arrangement of its own. The shaping buffer, ICU objects and lookup tables are static and
 * unguarded, so layouts must stay on one thread.
 */
#include "platform/text/TextLayout.h"

#include <hb-ot.h>
#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/text/BitmapFont.h"
#include "platform/text/FontFace.h"
#include "platform/text/ShapedWordCache.h"

namespace Platform {

namespace {

/// Slack for comparing laid-out lengths with a rectangle's.
constexpr float Slack = 0.01f;

/// A stretch of one paragraph in one direction, face and style.
struct ShapedRun {
    // Offsets count UTF-16 units of the whole shown text, not of the paragraph. An odd `level`
    // means right to left.
    std::uint32_t start = 0, end = 0;
    std::uint8_t level = 0;
    const FontFace* face = nullptr;
    // Index of the markup span that gives the run its size, slant and colour.
    std::uint32_t span = 0;
    std::uint32_t firstGlyph = 0, glyphCount = 0;
};

// A stretch between newlines, the newline itself left out. The first/count pairs index Shaped's
// `runs` and `breaks`; the break pair stays 0 until FindBreaks fills it.
struct Paragraph {
    std::uint32_t start = 0, end = 0;
    std::uint8_t level = 0;
    std::uint32_t firstRun = 0, runCount = 0, firstBreak = 0, breakCount = 0;
};

// `end` leaves out trailing spaces, so the next line may start further on than this one ends.
// `top` is measured downwards from the first line's top. `ellipsis` is set by Emit, on its own
// copy.
struct Line {
    std::uint32_t paragraph = 0, start = 0, end = 0;
    float width = 0, ascent = 0, descent = 0, top = 0;
    bool ellipsis = false;
};

/// A run's part on a line, in the order the line shows it.
struct Piece {
    std::uint32_t run = 0, start = 0, end = 0;
    std::uint8_t level = 0;
};

// The no-break space U+00A0 is not among these, so it keeps its width at a line's end.
bool IsBreakingSpace(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\u3000'; }

/// The end of [from, to) without the spaces a line break leaves at its end.
std::uint32_t TrimEnd(const std::u16string& text, std::uint32_t from, std::uint32_t to) {
    while (to > from && IsBreakingSpace(text[to - 1])) --to;
    return to;
}

// Joins a surrogate pair and sets `length` to 2: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600. A surrogate without its partner comes back as it is with length 1, so callers still
// move forward.
char32_t CodePointAt(const std::u16string& text, std::size_t at, std::size_t& length) {
    const char16_t unit = text[at];
    if (unit >= 0xD800 && unit < 0xDC00 && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000) {
        length = 2;
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(text[at + 1]) - 0xDC00);
    }
    length = 1;
    return unit;
}

// One buffer serves each shaping in turn. ShapeWithFace clears it first, so glyph arrays read from
// it must not be held across calls.
hb_buffer_t* ShapingBuffer() {
    static hb_buffer_t* buffer = hb_buffer_create();
    return buffer;
}

UBiDi* Bidi() {
    static UBiDi* bidi = ubidi_open();
    return bidi;
}

// Null when ICU cannot open a line iterator; FindBreaks then has just the paragraph ends to break
// at.
UBreakIterator* LineBreaks() {
    static UBreakIterator* breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* made = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        return U_SUCCESS(status) ? made : nullptr;
    }();
    return breaks;
}

/// Shapes `count` units from `start` of a text of `length` units (the rest is context) with the
/// face, appending the glyphs: their clusters counted from `clusterBase`, lengths in ems.
/// A script, when given, is the one the whole run would have been guessed to be in.
void ShapeWithFace(const FontFace& face, const char16_t* text, std::size_t length, std::size_t start, std::size_t count,
                   bool rtl, std::uint32_t clusterBase, std::vector<ShapedGlyph>& into,
                   hb_script_t script = HB_SCRIPT_INVALID) {
    hb_buffer_t* buffer = ShapingBuffer();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz shapes the given range and uses the text around it as context. Clusters count from
    // `text`, not from `start`, which is why callers pass the offset of `text` as `clusterBase`.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text), static_cast<int>(length), static_cast<unsigned>(start),
                        static_cast<int>(count));
    hb_buffer_set_direction(buffer, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (script != HB_SCRIPT_INVALID) hb_buffer_set_script(buffer, script);
    // Fills in what is still unset, so the direction and a given script stand.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(static_cast<hb_font_t*>(face.Shaper()), buffer, nullptr, 0);
    unsigned glyphs = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &glyphs);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = face.UnitsPerEm();
    // Glyphs arrive in visual order, left to right, so in a right-to-left run their clusters fall
    // instead of rising.
    for (unsigned i = 0; i < glyphs; ++i)
        into.push_back({infos[i].codepoint, clusterBase + infos[i].cluster, static_cast<float>(positions[i].x_advance) / em,
                        static_cast<float>(positions[i].x_offset) / em, static_cast<float>(positions[i].y_offset) / em});
}

/// The ellipsis as a face shapes it: shaped once per face for the process.
struct ShapedEllipsis {
    std::vector<ShapedGlyph> glyphs;
    float advance = 0;
};

// The returned reference is kept in Shaped::ellipsis. That holds because an unordered_map does not
// move its elements when others are added.
const ShapedEllipsis& EllipsisOf(const FontFace& face) {
    // Face ids are never reused, so an entry never goes stale.
    static std::unordered_map<std::uint32_t, ShapedEllipsis> shapedByFace;
    if (const auto found = shapedByFace.find(face.Id()); found != shapedByFace.end()) return found->second;
    ShapedEllipsis made;
    if (face.IsBitmap()) {
        for (int i = 0; i < 3; ++i) made.glyphs.push_back({U'.', 0, static_cast<float>(BitmapFont::CellWidth) / BitmapFont::CellHeight, 0, 0});
    } else {
        // A face without the ellipsis character gets three full stops, shaped together so that the
        // face's own spacing applies.
        const std::u16string dots = face.HasCharacter(U'\u2026') ? u"\u2026" : u"...";
        ShapeWithFace(face, dots.data(), dots.size(), 0, dots.size(), false, 0, made.glyphs);
    }
    for (const auto& glyph : made.glyphs) made.advance += glyph.advance;
    return shapedByFace.emplace(face.Id(), std::move(made)).first->second;
}

/// Whether a paragraph's units are all left to right at level 0 as the bidi algorithm would find
/// them: below Hebrew there is no right-to-left, Arabic-number or embedding character, and the
/// paragraph separators U+001C..U+001E and U+0085 are left to the full algorithm.
bool PlainLeftToRight(const char16_t* units, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = units[i];
        if (unit >= 0x0590 || (unit >= 0x1C && unit <= 0x1E) || unit == 0x85) return false;
    }
    return true;
}

// Process-wide. When off, paragraphs with text go through the bidi algorithm, runs are shaped
// whole, and breaks are found even without wrapping.
bool shortcutsOn = true;

/// Whether a run may be shaped a word at a time: left to right in Latin letters, digits,
/// punctuation and spaces only, where nothing joins or reorders across a space and no mark can
/// follow one.
bool WordsShapeAlone(const char16_t* units, std::size_t count) {
    // Tabs lie below 0x20 and the combining marks start at 0x300, so a run holding either is
    // shaped whole. Surrogates also lie past 0x250 and fail the test.
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = units[i];
        if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || unit >= 0x250) return false;
    }
    return true;
}

/// The script the shaper guesses for a run: that of its first character of a script of its own.
hb_script_t GuessedScript(const char16_t* units, std::size_t count) {
    // Looking at single units is enough, as WordsShapeAlone has already turned surrogates away. A
    // run such as "12:30" has no script of its own and gives HB_SCRIPT_INVALID.
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (std::size_t i = 0; i < count; ++i) {
        const hb_script_t script = hb_unicode_script(unicode, units[i]);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) return script;
    }
    return HB_SCRIPT_INVALID;
}

/// Whether the face shapes a space in `script` apart from its neighbours: none of the
/// substitutions or positionings the script may use (or the default script's) reads or writes the
/// space glyph, and no older kerning or layout table that cannot be looked into applies. Asked
/// once per face and script.
bool SpaceStandsAlone(const FontFace& face, hb_script_t script) {
    static std::unordered_map<std::uint64_t, bool> known;
    // The face id fills the high half and the script's 32-bit tag the low half, so two different
    // pairs cannot share a key.
    const std::uint64_t key = (static_cast<std::uint64_t>(face.Id()) << 32) | static_cast<std::uint32_t>(script);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    auto* font = static_cast<hb_font_t*>(face.Shaper());
    hb_face_t* shaperFace = hb_font_get_face(font);
    const auto hasTable = [&](hb_tag_t tag) {
        // The call hands over a reference, which must be released whether or not the table exists.
        hb_blob_t* blob = hb_face_reference_table(shaperFace, tag);
        const bool has = hb_blob_get_length(blob) > 0;
        hb_blob_destroy(blob);
        return has;
    };
    bool alone = true;
    for (const hb_tag_t tag : {HB_TAG('m', 'o', 'r', 'x'), HB_TAG('m', 'o', 'r', 't'), HB_TAG('k', 'e', 'r', 'x'),
                               HB_TAG('t', 'r', 'a', 'k')})
        if (hasTable(tag)) alone = false;
    // The older kerning table applies when the positionings have no kerning of their own.
    if (hasTable(HB_TAG('k', 'e', 'r', 'n'))) {
        bool positionedKerning = false;
        hb_tag_t features[32];
        // Reads the feature tags in pages of 32; a page that is not full is the last. With 40
        // features the first pass returns 32 and the second, from offset 32, returns 8 and ends
        // the loop.
        for (unsigned offset = 0, count = 32; !positionedKerning && count == 32; offset += count) {
            count = 32;
            hb_ot_layout_table_get_feature_tags(shaperFace, HB_OT_TAG_GPOS, offset, &count, features);
            for (unsigned i = 0; i < count; ++i)
                positionedKerning = positionedKerning || features[i] == HB_TAG('k', 'e', 'r', 'n');
        }
        if (!positionedKerning) alone = false;
    }
    hb_codepoint_t space = 0;
    // Without a space glyph there is nothing to look for in the lookups, so the face counts as
    // unsuited to word shaping.
    if (!hb_font_get_nominal_glyph(font, U' ', &space)) alone = false;
    if (alone) {
        // Room for the script's own tags, the three fallbacks below and the HB_TAG_NONE that ends
        // the list.
        hb_tag_t tags[HB_OT_MAX_TAGS_PER_SCRIPT + 4] = {};
        unsigned count = HB_OT_MAX_TAGS_PER_SCRIPT;
        hb_ot_tags_from_script_and_language(script, HB_LANGUAGE_INVALID, &count, tags, nullptr, nullptr);
        // The scripts the shaper falls back on when the face has none of the script's own.
        tags[count++] = HB_TAG('D', 'F', 'L', 'T');
        tags[count++] = HB_TAG('d', 'f', 'l', 't');
        tags[count++] = HB_TAG('l', 'a', 't', 'n');
        tags[count] = HB_TAG_NONE;
        hb_set_t* lookups = hb_set_create();
        hb_set_t* glyphs = hb_set_create();
        for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
            hb_set_clear(lookups);
            // Null languages and features mean no filtering by either, so a lookup counts even if
            // its feature is off. The answer errs towards shaping runs whole.
            hb_ot_layout_collect_lookups(shaperFace, table, tags, nullptr, nullptr, lookups);
            for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; alone && hb_set_next(lookups, &lookup);) {
                hb_set_clear(glyphs);
                // One set collects the glyphs before, matched, after and produced, since a space
                // in any of these roles depends on its neighbours.
                hb_ot_layout_lookup_collect_glyphs(shaperFace, table, lookup, glyphs, glyphs, glyphs, glyphs);
                if (hb_set_has(glyphs, space)) alone = false;
            }
        }
        hb_set_destroy(glyphs);
        hb_set_destroy(lookups);
    }
    return known.emplace(key, alone).first->second;
}

}  // namespace

// Does not reshape by itself: a layout whose inputs are unchanged keeps the runs it has.
void TextLayout::UseShortcuts(bool on) { shortcutsOn = on; }

// What Shape makes of a text, independent of the font size. The fields up to `rightToLeft` record
// the inputs, which Shape compares to skip unchanged work; the others hold the result. Arrange and
// Emit read it, except that Arrange may have FindBreaks add the breaks.
struct TextLayout::Shaped {
    bool valid = false;
    std::string source;
    const Font* font = nullptr;
    FontStyle style = FontStyle::Normal;
    bool richText = true, rightToLeft = false;

    TextMarkup rich;
    std::vector<Paragraph> paragraphs;
    std::vector<ShapedRun> runs;
    std::vector<ShapedGlyph> glyphs;
    // Offsets into the whole text, rising within a paragraph and ending with the paragraph's end.
    std::vector<std::uint32_t> breaks;
    // 1 where a cluster begins and at the text's end. Cuts inside a word or before an ellipsis are
    // made just at these places, since elsewhere they would split a ligature or a surrogate pair.
    std::vector<std::uint8_t> clusterStart;
    const FontFace* primary = nullptr;
    const ShapedEllipsis* ellipsis = nullptr;
    /// Whether `breaks` holds the paragraphs' break opportunities (found on the first wrapping).
    bool breaksFound = false;

    void Run(const std::u16string& text, std::uint32_t paragraphStart, std::uint32_t start, std::uint32_t end, std::uint8_t level,
             const FontFace* face, std::uint32_t span);
    /// Shapes a run a word at a time through the word cache, where that gives what shaping the
    /// whole run gives; whether it did.
    bool ShapeByWords(const FontFace& face, const std::u16string& text, std::uint32_t paragraphStart,
                      std::uint32_t start, std::uint32_t end, bool rtl);
    void FindBreaks();
};

// One trial of the text at one size. The vectors are refilled rather than replaced, so the
// repeated trials of best fit reuse their storage. `pieces` is Emit's working space for a single
// line.
struct TextLayout::Arranged {
    // prefix[i] is the summed advance of the clusters starting before unit i, in logical order
    // whatever the direction. Three glyphs of 0.5 em at size 20 give 0, 10, 20, 30, so units 1 to
    // 3 are 30 - 10 = 20 wide.
    std::vector<float> prefix;
    std::vector<Line> lines;
    std::vector<Piece> pieces;
    float size = 0, height = 0, width = 0;
    bool brokeWord = false;
};

namespace {

/// The first of the font's fallbacks that draws the character, else `own`.
const FontFace* FallbackFor(const Font& font, bool bold, char32_t character, const FontFace* own) {
    // Fallbacks are held weakly: one that is gone, or has no face, is passed over. If none draws
    // the character, `own` shows its missing-glyph box.
    for (const auto& held : font.Fallbacks())
        if (const auto fallback = held.lock())
            if (const FontFace* face = fallback->Face(bold); face && face->HasCharacter(character)) return face;
    return own;
}

/// The faces that draw a character of `font`: its own, then its fallbacks'.
const FontFace* FaceFor(const Font& font, bool bold, char32_t character, const FontFace* current) {
    const FontFace* own = font.Face(bold);
    if (!own) return &FontFace::Bitmap();
    // Spaces, controls and marks stay with what is around them.
    if (character < 0x21) return current ? current : own;
    // Printable ASCII skips the Unicode category lookup below, as it holds no marks, controls or
    // spaces.
    if (character < 0x7F) return own->HasCharacter(character) ? own : FallbackFor(font, bold, character, own);
    const auto category = u_charType(static_cast<UChar32>(character));
    if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_COMBINING_SPACING_MARK ||
        category == U_CONTROL_CHAR || category == U_FORMAT_CHAR || u_isUWhiteSpace(static_cast<UChar32>(character)))
        return current ? current : own;
    return own->HasCharacter(character) ? own : FallbackFor(font, bold, character, own);
}

}  // namespace

// Shapes [start, end) and appends its glyphs and one run. Clusters are offsets into the whole text
// on each path, which Arrange and Emit rely on. `clusterStart` must already have been sized for
// the text.
void TextLayout::Shaped::Run(const std::u16string& text, std::uint32_t paragraphStart, std::uint32_t start, std::uint32_t end,
                             std::uint8_t level, const FontFace* face, std::uint32_t span) {
    ShapedRun run{start, end, level, face, span, static_cast<std::uint32_t>(glyphs.size()), 0};
    const bool rtl = (level & 1) != 0;
    if (face->IsBitmap()) {
        const std::size_t first = glyphs.size();
        for (std::size_t at = start; at < end;) {
            std::size_t length = 1;
            const char32_t code = CodePointAt(text, at, length);
            glyphs.push_back({code, static_cast<std::uint32_t>(at), static_cast<float>(BitmapFont::CellWidth) / BitmapFont::CellHeight, 0, 0});
            at += length;
        }
        // Puts the glyphs in visual order, as the shaper returns them, so Emit can treat both
        // kinds of face alike.
        if (rtl) std::reverse(glyphs.begin() + static_cast<std::ptrdiff_t>(first), glyphs.end());
    } else if (!ShapeByWords(*face, text, paragraphStart, start, end, rtl)) {
        // The whole paragraph is context, so letters join across the run's edges.
        ShapeWithFace(*face, text.data() + paragraphStart, text.size() - paragraphStart, start - paragraphStart, end - start, rtl, paragraphStart,
                      glyphs);
    }
    run.glyphCount = static_cast<std::uint32_t>(glyphs.size()) - run.firstGlyph;
    for (std::uint32_t i = run.firstGlyph; i < glyphs.size(); ++i) clusterStart[glyphs[i].cluster] = 1;
    runs.push_back(run);
}

// Looks up each word, shapes what is missing, then stores the new words. Returns false before
// adding any glyph if the run does not qualify, so that Run can shape it whole.
bool TextLayout::Shaped::ShapeByWords(const FontFace& face, const std::u16string& text, std::uint32_t paragraphStart,
                                      std::uint32_t start, std::uint32_t end, bool rtl) {
    if (!shortcutsOn || rtl || !WordsShapeAlone(text.data() + start, end - start)) return false;
    const hb_script_t script = GuessedScript(text.data() + start, end - start);
    if (!SpaceStandsAlone(face, script)) return false;
    auto& cache = ShapedWordCache::Instance();
    struct Word {
        std::uint32_t start = 0, end = 0;
        const std::vector<ShapedGlyph>* kept = nullptr;
    };
    // Main thread only, as are layouts: one list of words serves every run.
    static std::vector<Word> words;
    words.clear();
    std::size_t missing = 0;
    // Each word with the spaces after it, as it shapes the same alone as within the run.
    for (std::uint32_t word = start; word < end;) {
        // Spaces go with the word before them: "one  two" gives "one  " and "two". Spaces at the
        // run's start form a word of their own, so `next` moves forward in either case.
        std::uint32_t next = word;
        while (next < end && text[next] != u' ') ++next;
        while (next < end && text[next] == u' ') ++next;
        // The pointer lasts until the next Put. Further calls to Find merely reorder the entries,
        // so the pointers gathered here stay good through the copying below.
        const auto* kept = cache.Find(face.Id(), script, std::u16string_view(text.data() + word, next - word));
        missing += kept ? 0 : 1;
        words.push_back({word, next, kept});
        word = next;
    }
    const std::size_t first = glyphs.size();
    // Of 8 words, 3 missing gives 12 > 8 and the run is shaped whole; 2 missing gives 8 > 8, which
    // is false, and just those two are shaped. A single missing word is shaped alone however short
    // the run.
    if (missing > 1 && missing * 4 > words.size()) {
        // Mostly new words: one shaping of the run costs less than one for each.
        ShapeWithFace(face, text.data() + paragraphStart, text.size() - paragraphStart, start - paragraphStart,
                      end - start, false, paragraphStart, glyphs);
    } else {
        for (const auto& word : words) {
            if (word.kept) {
                for (ShapedGlyph glyph : *word.kept) {
                    // Cached clusters count from the word's start. A cluster kept as 2 becomes 22
                    // in a word starting at 20.
                    glyph.cluster += word.start;
                    glyphs.push_back(glyph);
                }
            } else {
                // The run's script is passed on because a word may not reveal it: "2024" alone has
                // none, though in an English sentence it is shaped as Latin.
                ShapeWithFace(face, text.data() + word.start, word.end - word.start, 0, word.end - word.start, false,
                              word.start, glyphs, script);
            }
        }
    }
    // The new words are kept once the run is done with the entries it found, which keeping may
    // put out. Left to right, the glyphs' clusters rise, so each word's glyphs follow one another.
    if (missing > 0) {
        // Walks the new glyphs and the words together, whichever branch made the glyphs. Found
        // words are walked too, or `g` would not reach the next word's first glyph. A new word
        // that occurs twice is stored once, as Put ignores a key it holds.
        std::size_t g = first;
        std::vector<ShapedGlyph> own;
        for (const auto& word : words) {
            const std::size_t from = g;
            while (g < glyphs.size() && glyphs[g].cluster < word.end) ++g;
            if (word.kept) continue;
            own.assign(glyphs.begin() + static_cast<std::ptrdiff_t>(from),
                       glyphs.begin() + static_cast<std::ptrdiff_t>(g));
            // Makes the clusters relative to the word again, so the entry can serve at any
            // position.
            for (auto& glyph : own) glyph.cluster -= word.start;
            cache.Put(face.Id(), script, std::u16string_view(text.data() + word.start, word.end - word.start),
                      std::move(own));
            own.clear();
        }
    }
    return true;
}

// Runs at most once per shaping and fills each paragraph's slice of `breaks`. It is put off until
// needed because unwrapped text does without it.
void TextLayout::Shaped::FindBreaks() {
    if (breaksFound) return;
    breaksFound = true;
    breaks.clear();
    const std::u16string& units = rich.text;
    for (auto& paragraph : paragraphs) {
        paragraph.firstBreak = static_cast<std::uint32_t>(breaks.size());
        if (paragraph.end > paragraph.start) {
            if (UBreakIterator* iterator = LineBreaks()) {
                UErrorCode status = U_ZERO_ERROR;
                // The iterator sees the paragraph alone, so its positions count from the
                // paragraph's start and are shifted when stored.
                ubrk_setText(iterator, reinterpret_cast<const UChar*>(units.data() + paragraph.start),
                             static_cast<int32_t>(paragraph.end - paragraph.start), &status);
                if (U_SUCCESS(status))
                    for (int32_t at = ubrk_following(iterator, 0); at != UBRK_DONE; at = ubrk_next(iterator))
                        breaks.push_back(paragraph.start + static_cast<std::uint32_t>(at));
            }
            // Makes sure the paragraph's end is a break, even if ICU failed. The size test comes
            // first because `back()` might otherwise be the previous paragraph's end.
            if (breaks.size() == paragraph.firstBreak || breaks.back() != paragraph.end) breaks.push_back(paragraph.end);
        }
        paragraph.breakCount = static_cast<std::uint32_t>(breaks.size()) - paragraph.firstBreak;
    }
}

TextLayout::TextLayout() : _shaped(std::make_unique<Shaped>()), _arranged(std::make_unique<Arranged>()), _measured(std::make_unique<Arranged>()) {}
TextLayout::~TextLayout() = default;
// Copies the shaped text, arrangement and glyphs, so the copy can be shown without building again.
// The measuring arrangement starts empty; `_shaping` and `_lastMeasure` are not carried over.
TextLayout::TextLayout(const TextLayout& other)
    : _shaped(std::make_unique<Shaped>(*other._shaped)),
      _arranged(std::make_unique<Arranged>(*other._arranged)),
      _measured(std::make_unique<Arranged>()),
      _builtText(other._builtText),
      _builtSettings(other._builtSettings),
      _builtSize(other._builtSize),
      _built(other._built),
      _glyphs(other._glyphs),
      _sizeUsed(other._sizeUsed),
      _truncated(other._truncated),
      _lineCount(other._lineCount) {}
TextLayout& TextLayout::operator=(const TextLayout& other) {
    // The copy is completed before it is moved in, so a copy that throws leaves this layout as it
    // was.
    if (this != &other) *this = TextLayout(other);
    return *this;
}

const std::u16string& TextLayout::ShownText() const { return _shaped->rich.text; }

// Returns at once when the inputs that affect shaping are the same. Font size, wrapping, alignment
// and line spacing are not compared, so changing them does not cause reshaping.
void TextLayout::Shape(std::string_view text, const TextSettings& settings) {
    auto& shaped = *_shaped;
    const Font* font = settings.font ? settings.font : Font::Default().get();
    if (shaped.valid && shaped.source == text && shaped.font == font && shaped.style == settings.fontStyle && shaped.richText == settings.richText &&
        shaped.rightToLeft == settings.rightToLeft)
        return;
    shaped.valid = true;
    // Tells Measured that a value remembered from an earlier shaping no longer holds.
    ++_shaping;
    shaped.source.assign(text);
    shaped.font = font;
    shaped.style = settings.fontStyle;
    shaped.richText = settings.richText;
    shaped.rightToLeft = settings.rightToLeft;
    shaped.rich.Parse(text, settings.richText);
    shaped.paragraphs.clear();
    shaped.runs.clear();
    shaped.glyphs.clear();
    shaped.breaks.clear();
    shaped.breaksFound = false;
    const std::u16string& units = shaped.rich.text;
    shaped.clusterStart.assign(units.size() + 1, 0);
    // The text's end counts as a boundary, so a line or a cut may end there.
    shaped.clusterStart[units.size()] = 1;
    shaped.primary = font->Face(false);
    if (!shaped.primary) shaped.primary = &FontFace::Bitmap();
    shaped.ellipsis = &EllipsisOf(*shaped.primary);

    const bool styleBold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic;
    std::uint32_t spanIndex = 0;
    // The `<=` gives the text after a final newline its own paragraph: "a\n" yields [0, 1) and the
    // empty [2, 2). An empty text yields one empty paragraph, and so one line.
    for (std::uint32_t start = 0; start <= units.size();) {
        std::uint32_t end = start;
        while (end < units.size() && units[end] != u'\n') ++end;
        Paragraph paragraph{start, end, static_cast<std::uint8_t>(settings.rightToLeft ? 1 : 0), static_cast<std::uint32_t>(shaped.runs.size()), 0,
                            0, 0};
        if (end > start) {
            // A plain left-to-right paragraph is one run at level 0 without asking the bidi algorithm.
            const bool plain = shortcutsOn && !settings.rightToLeft && PlainLeftToRight(units.data() + start, end - start);
            UErrorCode status = U_ZERO_ERROR;
            UBiDi* bidi = Bidi();
            // With UBIDI_DEFAULT_LTR the first strong character decides the paragraph's level, or
            // left to right if there is none; UBIDI_RTL fixes it at 1.
            if (!plain)
                ubidi_setPara(bidi, reinterpret_cast<const UChar*>(units.data() + start), static_cast<int32_t>(end - start),
                              settings.rightToLeft ? UBIDI_RTL : UBIDI_DEFAULT_LTR, nullptr, &status);
            const bool bidiOk = !plain && U_SUCCESS(status);
            if (bidiOk) paragraph.level = ubidi_getParaLevel(bidi);
            for (std::uint32_t at = start; at < end;) {
                // These values stand when the bidi algorithm was skipped or failed: the whole
                // paragraph is then one run at the paragraph's level.
                int32_t limit = static_cast<int32_t>(end - start);
                UBiDiLevel level = paragraph.level;
                if (bidiOk) ubidi_getLogicalRun(bidi, static_cast<int32_t>(at - start), &limit, &level);
                const std::uint32_t runEnd = start + static_cast<std::uint32_t>(limit);
                // Split the direction's run where the style or the face changes.
                const auto spanAt = [&](std::uint32_t i) {
                    while (spanIndex + 1 < shaped.rich.spans.size() && shaped.rich.spans[spanIndex].end <= i) ++spanIndex;
                    // `spanIndex` moves forward and carries over between paragraphs. This works
                    // because the runs are visited in logical order and the spans cover the text
                    // in order.
                    return spanIndex;
                };
                std::uint32_t pieceStart = at, pieceSpan = spanAt(at);
                const FontFace* face = nullptr;
                for (std::uint32_t i = at; i < runEnd;) {
                    const std::uint32_t span = spanAt(i);
                    std::size_t length = 1;
                    const char32_t code = CodePointAt(units, i, length);
                    const FontFace* wanted = FaceFor(*font, styleBold || shaped.rich.spans[span].style.bold, code, face);
                    // Closes the run before unit i. A new span splits it even if the face stays
                    // the same, because a run has one size and colour. For "ab cd" with spans [0,
                    // 3) and [3, 5), the runs are [0, 3) and [3, 5).
                    if (face && (wanted != face || span != pieceSpan)) {
                        shaped.Run(units, start, pieceStart, i, level, face, pieceSpan);
                        pieceStart = i;
                        pieceSpan = span;
                    }
                    face = wanted;
                    i += static_cast<std::uint32_t>(length);
                }
                if (face) shaped.Run(units, start, pieceStart, runEnd, level, face, pieceSpan);
                at = runEnd;
            }
        }
        paragraph.runCount = static_cast<std::uint32_t>(shaped.runs.size()) - paragraph.firstRun;
        shaped.paragraphs.push_back(paragraph);
        start = end + 1;
    }
}

namespace {

// The factor of a size tag over the component's size. It keeps proportions when best fit picks
// another size: a tag of 30 in text of 20 gives 1.5, so at a chosen size of 10 it is drawn at 15.
float SpanScale(const TextMarkup& rich, const ShapedRun& run, float fontSize) {
    if (rich.spans.empty() || fontSize <= 0) return 1.0f;
    const float size = rich.spans[run.span].style.size;
    return size > 0 ? size / fontSize : 1.0f;
}

}  // namespace

// Lays the shaped text out at `size` and tells whether it fits the box without breaking a word.
// `fontSize` is the component's own size, used just to scale size tags. The result is complete
// even when it does not fit.
bool TextLayout::Arrange(Arranged& arranged, float fontSize, float size, bool wrap, float lineSpacing, Vector2 box) {
    if (wrap || !shortcutsOn) _shaped->FindBreaks();
    const auto& shaped = *_shaped;
    const auto& units = shaped.rich.text;
    const float maxWidth = box.x;
    arranged.size = size;
    arranged.prefix.assign(units.size() + 1, 0.0f);
    for (const auto& run : shaped.runs) {
        const float glyphSize = size * SpanScale(shaped.rich, run, fontSize);
        // A cluster's whole advance is put on its first unit, and the sum below then stays flat
        // over its other units.
        for (std::uint32_t g = run.firstGlyph; g < run.firstGlyph + run.glyphCount; ++g)
            arranged.prefix[shaped.glyphs[g].cluster + 1] += shaped.glyphs[g].advance * glyphSize;
    }
    for (std::size_t i = 1; i < arranged.prefix.size(); ++i) arranged.prefix[i] += arranged.prefix[i - 1];
    const auto width = [&](std::uint32_t a, std::uint32_t b) { return arranged.prefix[b] - arranged.prefix[a]; };
    const auto trim = [&](std::uint32_t a, std::uint32_t b) { return TrimEnd(units, a, b); };

    arranged.lines.clear();
    arranged.brokeWord = false;
    for (std::uint32_t p = 0; p < shaped.paragraphs.size(); ++p) {
        const auto& paragraph = shaped.paragraphs[p];
        // Without wrapping a paragraph is one line; an empty paragraph is one line either way,
        // which keeps blank lines in the text.
        if (paragraph.start == paragraph.end || !wrap) {
            arranged.lines.push_back({p, paragraph.start, trim(paragraph.start, paragraph.end)});
            continue;
        }
        const std::uint32_t* breaks = shaped.breaks.data() + paragraph.firstBreak;
        std::uint32_t next = 0, lineStart = paragraph.start;
        while (lineStart < paragraph.end) {
            // Passes breaks that a line cut inside a word has already reached.
            std::uint32_t lineEnd = 0;
            while (next < paragraph.breakCount && breaks[next] <= lineStart) ++next;
            // Takes the furthest break whose text, less its trailing spaces, still fits. With
            // breaks at 6, 12 and 17 and room up to 12, the line ends at 12 and the next one
            // starts looking from 17.
            for (std::uint32_t b = next; b < paragraph.breakCount && width(lineStart, trim(lineStart, breaks[b])) <= maxWidth + Slack; ++b) {
                lineEnd = breaks[b];
                next = b + 1;
            }
            // Zero can stand for "nothing fitted", since a break taken above lies past `lineStart`
            // and so is at least 1.
            if (lineEnd == 0) {
                // A word wider than the line: broken between its characters, at least one on the line.
                arranged.brokeWord = true;
                const std::uint32_t wordEnd = next < paragraph.breakCount ? breaks[next] : paragraph.end;
                lineEnd = lineStart + 1;
                while (lineEnd < wordEnd && !shaped.clusterStart[lineEnd]) ++lineEnd;
                // Extends the line by whole clusters. A word of 8 characters 10 wide in a box of
                // 35 gives lines of 3, 3 and 2; the last part fits, so words after it may join its
                // line.
                for (std::uint32_t c = lineEnd + 1; c <= wordEnd; ++c)
                    if (shaped.clusterStart[c] && width(lineStart, c) <= maxWidth + Slack) lineEnd = c;
            }
            arranged.lines.push_back({p, lineStart, trim(lineStart, lineEnd)});
            lineStart = lineEnd;
        }
    }

    arranged.width = 0;
    float top = 0;
    for (auto& line : arranged.lines) {
        line.width = width(line.start, line.end);
        arranged.width = std::max(arranged.width, line.width);
        const auto& paragraph = shaped.paragraphs[line.paragraph];
        float ascent = 0, descent = 0, gap = 0;
        // Takes the largest ascent, descent and gap separately, as they may come from different
        // faces or sizes on the line.
        const auto measure = [&](const FontFace& face, float glyphSize) {
            ascent = std::max(ascent, face.Ascender() * glyphSize);
            descent = std::max(descent, face.Descender() * glyphSize);
            gap = std::max(gap, face.LineGap() * glyphSize);
        };
        for (std::uint32_t r = paragraph.firstRun; r < paragraph.firstRun + paragraph.runCount; ++r) {
            const auto& run = shaped.runs[r];
            // A line of trimmed spaces is empty and overlaps no run, so it takes its height from
            // the runs it touches.
            const bool inLine = line.start == line.end ? run.start <= line.start && line.start <= run.end : run.start < line.end && line.start < run.end;
            if (inLine) measure(*run.face, size * SpanScale(shaped.rich, run, fontSize));
        }
        // An empty paragraph has no runs; the primary face gives its line a height.
        if (ascent == 0 && descent == 0) measure(*shaped.primary, size);
        line.ascent = ascent;
        line.descent = descent;
        line.top = top;
        // Line spacing scales the step between lines, not the last line's height. Two lines of
        // ascent 16, descent 4 and no gap at spacing 1.5 have tops 0 and 30 and a total height of
        // 50.
        top += (ascent + descent + gap) * lineSpacing;
    }
    arranged.height = arranged.lines.empty() ? 0 : arranged.lines.back().top + arranged.lines.back().ascent + arranged.lines.back().descent;
    // A broken word counts as not fitting, so best fit prefers a smaller size that keeps words
    // whole.
    return arranged.height <= box.y + Slack && arranged.width <= box.x + Slack && !arranged.brokeWord;
}

// Writes the final glyphs from `_arranged`, which must have been filled by Arrange from the
// current shaping and with the same box.
void TextLayout::Emit(const TextSettings& settings, Vector2 box) {
    const auto& shaped = *_shaped;
    auto& arranged = *_arranged;
    const auto& prefix = arranged.prefix;
    const float size = arranged.size;
    _glyphs.clear();
    // The lines that fit below one another; the first is shown even when it alone does not.
    std::size_t shown = 0;
    while (shown < arranged.lines.size()) {
        const auto& line = arranged.lines[shown];
        if (shown > 0 && line.top + line.ascent + line.descent > box.y + Slack) break;
        ++shown;
    }
    _truncated = shown < arranged.lines.size();
    _lineCount = shown;
    const bool italicStyle = settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldAndItalic;
    const float ellipsisWidth = shaped.ellipsis->advance * size;
    const auto trim = [&](std::uint32_t a, std::uint32_t b) { return TrimEnd(shaped.rich.text, a, b); };
    const float blockHeight = shown ? arranged.lines[shown - 1].top + arranged.lines[shown - 1].ascent + arranged.lines[shown - 1].descent : 0;
    // Splits the anchor's value: 5 gives row 1 and column 2, so middle and right.
    const int row = static_cast<int>(settings.alignment) / 3, column = static_cast<int>(settings.alignment) % 3;
    // Negative when a lone line is taller than the box: a line of 20 centred in 10 starts at -5,
    // overflowing equally above and below.
    const float blockTop = row == 0 ? 0 : row == 1 ? (box.y - blockHeight) * 0.5f : box.y - blockHeight;

    for (std::size_t l = 0; l < shown; ++l) {
        // A copy, so cutting the line for an ellipsis leaves the arrangement unchanged.
        Line line = arranged.lines[l];
        const auto& paragraph = shaped.paragraphs[line.paragraph];
        line.ellipsis = (_truncated && l + 1 == shown) || line.width > box.x + Slack;
        if (line.ellipsis) {
            _truncated = true;
            std::uint32_t cut = line.start;
            // Searches backwards for the longest part that leaves room for the ellipsis, without
            // spaces before it. If none does, `cut` stays at the line's start and the ellipsis
            // stands alone.
            for (std::uint32_t c = line.end; c > line.start; --c)
                if (shaped.clusterStart[c] && prefix[trim(line.start, c)] - prefix[line.start] + ellipsisWidth <= box.x + Slack) {
                    cut = trim(line.start, c);
                    break;
                }
            line.end = cut;
        }
        // The line's runs in the order it shows them: a run of a higher level is reversed within
        // the runs of lower ones, from the highest level down to the lowest odd one.
        auto& pieces = arranged.pieces;
        pieces.clear();
        std::uint8_t highest = 0, lowestOdd = 255;
        for (std::uint32_t r = paragraph.firstRun; r < paragraph.firstRun + paragraph.runCount; ++r) {
            const auto& run = shaped.runs[r];
            // Clips the run to the line, as a run may stretch over several lines.
            const std::uint32_t a = std::max(run.start, line.start), b = std::min(run.end, line.end);
            if (a >= b) continue;
            pieces.push_back({r, a, b, run.level});
            highest = std::max(highest, run.level);
            if (run.level & 1) lowestOdd = std::min(lowestOdd, run.level);
        }
        // Pieces A to E at levels 0, 1, 2, 1, 0: level 2 reverses C alone, then level 1 reverses B
        // C D, giving A D C B E. Without an odd level `lowestOdd` stays 255 and nothing moves.
        // Glyphs inside a piece are already in visual order.
        for (int level = highest; level >= lowestOdd && level > 0; --level)
            for (std::size_t i = 0; i < pieces.size();) {
                if (pieces[i].level < level) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < pieces.size() && pieces[j].level >= level) ++j;
                std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i), pieces.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        const std::size_t first = _glyphs.size();
        const float baseline = blockTop + line.top + line.ascent;
        float pen = 0;
        const auto ellipsis = [&] {
            for (const auto& glyph : shaped.ellipsis->glyphs) {
                // The ellipsis uses the primary face and the base size, without the colour or size
                // of the tags around it.
                _glyphs.push_back({shaped.primary, glyph.glyph, line.end, pen, baseline, size, italicStyle, std::nullopt});
                pen += glyph.advance * size;
            }
        };
        const bool rtl = (paragraph.level & 1) != 0;
        // In a right-to-left paragraph the line's end is at its left, so the ellipsis goes before
        // the pieces.
        if (line.ellipsis && rtl) ellipsis();
        for (const auto& piece : pieces) {
            const auto& run = shaped.runs[piece.run];
            const auto& style = shaped.rich.spans.empty() ? TextMarkupStyle{} : shaped.rich.spans[run.span].style;
            // The same scale as in Arrange, so the glyphs take up the width that was measured.
            const float glyphSize = size * SpanScale(shaped.rich, run, settings.fontSize);
            for (std::uint32_t g = run.firstGlyph; g < run.firstGlyph + run.glyphCount; ++g) {
                const auto& glyph = shaped.glyphs[g];
                // Filters by cluster instead of slicing, as clusters fall in right-to-left runs.
                if (glyph.cluster < piece.start || glyph.cluster >= piece.end) continue;
                // The font's offsets point upwards while y here grows downwards, hence the
                // subtraction.
                _glyphs.push_back({run.face, glyph.glyph, glyph.cluster, pen + glyph.xOffset * glyphSize, baseline - glyph.yOffset * glyphSize,
                                   glyphSize, italicStyle || style.italic, style.color});
                pen += glyph.advance * glyphSize;
            }
        }
        if (line.ellipsis && !rtl) ellipsis();
        // `pen` is now the line's drawn width, ellipsis included. With 60 drawn in a box of 100,
        // the shift is 20 when centred and 40 on the right.
        const float shift = column == 0 ? 0 : column == 1 ? (box.x - pen) * 0.5f : box.x - pen;
        for (std::size_t g = first; g < _glyphs.size(); ++g) _glyphs[g].x += shift;
    }
}

void TextLayout::Build(std::string_view text, const TextSettings& settings, Vector2 size) {
    // Repeating the last build costs comparisons alone; the text, likely the longest to compare,
    // comes last.
    if (_built && _builtSize == size && _builtSettings == settings && _builtText == text) return;
    _built = true;
    _builtText.assign(text);
    _builtSettings = settings;
    _builtSize = size;
    Shape(text, settings);
    auto& arranged = *_arranged;
    float chosen = settings.fontSize;
    if (settings.bestFit) {
        // The largest whole size that fits, found by halving [minSize, maxSize].
        int low = std::max(settings.minSize, 1), high = std::max(settings.maxSize, low);
        if (!Arrange(arranged, settings.fontSize, static_cast<float>(high), settings.wrap, settings.lineSpacing, size)) {
            while (low < high) {
                // Rounded up so the range shrinks when two sizes remain. From 10 to 40 with 23 the
                // largest that fits, it tries 25, 17, 21, 23 and 24 and ends at 23. If no size
                // fits, the smallest is used.
                const int middle = (low + high + 1) / 2;
                if (Arrange(arranged, settings.fontSize, static_cast<float>(middle), settings.wrap, settings.lineSpacing, size)) low = middle;
                else high = middle - 1;
            }
            high = low;
        }
        chosen = static_cast<float>(high);
    }
    // Needed after the search too, as the last size tried may not be the chosen one.
    Arrange(arranged, settings.fontSize, chosen, settings.wrap, settings.lineSpacing, size);
    _sizeUsed = chosen;
    Emit(settings, size);
}

// A negative `width` asks for the text's width, any other for its height at that width. It
// measures at the component's size, without best fit, and remembers the last answer.
float TextLayout::Measured(std::string_view text, const TextSettings& settings, float width) {
    Shape(text, settings);
    if (_lastMeasure && _lastMeasure->shaping == _shaping && _lastMeasure->settings == settings && _lastMeasure->width == width)
        return _lastMeasure->value;
    constexpr float Unbounded = 1e30f;
    const bool wrap = width >= 0 && settings.wrap;
    // The width is asked without wrapping, so it is that of the longest paragraph. Using
    // `_measured` leaves the arrangement made by Build alone.
    Arrange(*_measured, settings.fontSize, settings.fontSize, wrap, settings.lineSpacing, {wrap ? width : Unbounded, Unbounded});
    const float value = width < 0 ? _measured->width : _measured->height;
    _lastMeasure = Measure{_shaping, settings, width, value};
    return value;
}

float TextLayout::PreferredWidth(std::string_view text, const TextSettings& settings) { return Measured(text, settings, -1); }

float TextLayout::PreferredHeight(std::string_view text, const TextSettings& settings, float width) {
    // Held at 0 or above, since a negative width would make Measured return a width.
    return Measured(text, settings, std::max(width, 0.0f));
}

}  // namespace Platform
