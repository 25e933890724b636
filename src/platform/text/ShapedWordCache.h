#pragma once
// Words as a face shaped them, kept for the next text that holds them.
#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {

/// A glyph as shaped: its characters' start (UTF-16 units from the start of what was shaped) and
/// its lengths in ems of the run's size, so one shaping serves every size.
struct ShapedGlyph {
    std::uint32_t glyph = 0, cluster = 0;
    float advance = 0, xOffset = 0, yOffset = 0;
};

/// The glyphs of short stretches of text shaped alone, by face, script and text; the least
/// recently used go first once the cache holds more than its budget of bytes. Face ids are never
/// reused, so an entry never answers for another face. Main thread.
class ShapedWordCache {
public:
    /// Stretches longer than this are not kept: long words are rare and would crowd out the rest.
    static constexpr std::size_t MaxUnits = 64;
    static constexpr std::size_t DefaultBudget = 512 * 1024;

    explicit ShapedWordCache(std::size_t budget = DefaultBudget) : _budget(budget) {}
    ShapedWordCache(const ShapedWordCache&) = delete;
    ShapedWordCache& operator=(const ShapedWordCache&) = delete;

    /// The texts' cache.
    static ShapedWordCache& Instance();

    /// The glyphs kept for the stretch, now the most recently used; null when there are none.
    /// The glyphs stay valid until the next Put or Clear.
    const std::vector<ShapedGlyph>* Find(std::uint32_t face, int script, std::u16string_view text);
    /// Keeps the glyphs of a stretch (not one longer than MaxUnits), putting the least recently
    /// used out while the cache is over its budget.
    void Put(std::uint32_t face, int script, std::u16string_view text, std::vector<ShapedGlyph> glyphs);
    void Clear();

    std::size_t Count() const { return _entries.size(); }
    /// What the entries hold, as counted against the budget.
    std::size_t Bytes() const { return _bytes; }
    std::size_t Budget() const { return _budget; }

private:
    struct Key {
        std::uint32_t face = 0;
        int script = 0;
        std::u16string_view text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::uint32_t face = 0;
        int script = 0;
        std::u16string text;
        std::vector<ShapedGlyph> glyphs;
        std::size_t bytes = 0;
    };

    std::size_t _budget;
    std::size_t _bytes = 0;
    /// Most recently used first; the map's keys view the entries' own texts.
    std::list<Entry> _entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> _index;
};

}  // namespace Platform
