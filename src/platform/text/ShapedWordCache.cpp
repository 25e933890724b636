/*
 * Keeps shaped words in a list ordered by use, with a hash index into it. Find moves a hit to the
 * front; Put adds there and drops entries from the back while over budget. The index's keys view
 * the text inside the list's nodes, so an entry and its key must come and go together.
 */
#include "platform/text/ShapedWordCache.h"

#include <functional>

namespace Platform {

namespace {
/// What an entry costs besides its text and glyphs: the list's and the index's nodes.
constexpr std::size_t NodeBytes = 64;
}  // namespace

std::size_t ShapedWordCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::u16string_view>{}(key.text);
    hash ^= (static_cast<std::size_t>(key.face) << 20) + static_cast<std::size_t>(static_cast<unsigned>(key.script)) +
            0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

ShapedWordCache& ShapedWordCache::Instance() {
    static ShapedWordCache cache;
    return cache;
}

const std::vector<ShapedGlyph>* ShapedWordCache::Find(std::uint32_t face, int script, std::u16string_view text) {
    const auto found = _index.find(Key{face, script, text});
    if (found == _index.end()) return nullptr;
    // Splicing relinks the node without moving it, so the index's iterators and text views stay
    // valid.
    if (found->second != _entries.begin()) _entries.splice(_entries.begin(), _entries, found->second);
    return &found->second->glyphs;
}

void ShapedWordCache::Put(std::uint32_t face, int script, std::u16string_view text, std::vector<ShapedGlyph> glyphs) {
    if (text.size() > MaxUnits || _index.contains(Key{face, script, text})) return;
    Entry entry{face, script, std::u16string(text), std::move(glyphs), 0};
    entry.bytes = sizeof(Entry) + NodeBytes + entry.text.capacity() * sizeof(char16_t) +
                  entry.glyphs.capacity() * sizeof(ShapedGlyph);
    // An entry larger than the whole budget is refused, so the loop below stops before it reaches
    // the new one.
    if (entry.bytes > _budget) return;
    _entries.push_front(std::move(entry));
    auto& kept = _entries.front();
    // The key views the text in its final place; a view taken before the move could dangle for
    // short strings.
    _index.emplace(Key{kept.face, kept.script, kept.text}, _entries.begin());
    _bytes += kept.bytes;
    while (_bytes > _budget) {
        auto& oldest = _entries.back();
        // Erased before the node goes, while the key's text still exists.
        _index.erase(Key{oldest.face, oldest.script, oldest.text});
        _bytes -= oldest.bytes;
        _entries.pop_back();
    }
}

void ShapedWordCache::Clear() {
    _index.clear();
    _entries.clear();
    _bytes = 0;
}

}  // namespace Platform
