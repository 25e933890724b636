/*
 * Rasterises a glyph on its first request and answers later ones from memory. One process-wide
 * cache maps a packed key to the bitmap's size, place and offset in a shared pixel buffer. Get
 * fills both and returns a pointer into that buffer, so adding a glyph or clearing invalidates
 * earlier results.
 */
#include "platform/text/GlyphCache.h"

#include <unordered_map>
#include <vector>

#include "platform/text/FontFace.h"

namespace Platform {

namespace {

struct Entry {
    int width, height, left, top;
    // An offset rather than a pointer, because `pixels` may move when it grows.
    std::size_t offset;
};

struct Cache {
    std::unordered_map<std::uint64_t, Entry> entries;
    /// Every glyph's coverage, one after another.
    std::vector<std::uint8_t> pixels;
    GlyphImage scratch;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Face ids and sizes stay far below their fields' ranges: 20 bits of face, 11 of size, 1 of slant.
std::uint64_t KeyOf(const FontFace& face, std::uint32_t glyph, int pixelSize, bool italic) {
    return (static_cast<std::uint64_t>(face.Id() & 0xFFFFF) << 44) | (static_cast<std::uint64_t>(pixelSize & 0x7FF) << 33) |
           (static_cast<std::uint64_t>(italic) << 32) | glyph;
}

}  // namespace

CachedGlyph GlyphCache::Get(const FontFace& face, std::uint32_t glyph, int pixelSize, bool italic) {
    auto& cache = TheCache();
    const auto key = KeyOf(face, glyph, pixelSize, italic);
    auto found = cache.entries.find(key);
    if (found == cache.entries.end()) {
        auto& image = cache.scratch;
        // A glyph the face cannot draw is stored too, as a 0 by 0 entry, so the face is not asked
        // again.
        Entry entry{0, 0, 0, 0, cache.pixels.size()};
        if (face.Rasterise(glyph, pixelSize, italic, image)) {
            entry = {image.width, image.height, image.left, image.top, cache.pixels.size()};
            cache.pixels.insert(cache.pixels.end(), image.alpha.begin(), image.alpha.end());
        }
        found = cache.entries.emplace(key, entry).first;
    }
    const Entry& entry = found->second;
    return {entry.width, entry.height, entry.left, entry.top, cache.pixels.data() + entry.offset};
}

std::size_t GlyphCache::Count() { return TheCache().entries.size(); }

void GlyphCache::Clear() {
    auto& cache = TheCache();
    cache.entries.clear();
    cache.pixels.clear();
    // Clearing alone would keep the buffer's capacity.
    cache.pixels.shrink_to_fit();
}

}  // namespace Platform
