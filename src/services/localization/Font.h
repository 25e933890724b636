#pragma once
// A font asset that text components draw with.
#include <string>

#include "framework/ScriptableAsset.h"

namespace Wendax::Localization {

/// A font, as data: headless there are no glyphs, only identity. Fonts are compared as assets
/// (same object), and a destroyed font counts as none (Tovik::ScriptableAsset::IsAlive).
class Font : public Tovik::ScriptableAsset {
public:
    explicit Font(std::string name) { SetName(std::move(name)); }
};

/// Asset identity as the engine compares assets: a destroyed or absent asset equals only none.
inline bool SameFont(const Font* a, const Font* b) {
    const bool aliveA = Tovik::ScriptableAsset::IsAlive(a);
    const bool aliveB = Tovik::ScriptableAsset::IsAlive(b);
    return aliveA ? (aliveB && a == b) : !aliveB;
}

}  // namespace Wendax::Localization
