#pragma once
// A font asset that text components draw with.
#include <memory>
#include <string>

#include "framework/ScriptableAsset.h"
#include "platform/text/Font.h"

namespace Wendax::Localization {

/// A font asset as language settings name it: compared as assets (same object), and a destroyed
/// font counts as none (Tovik::ScriptableAsset::IsAlive). It draws with the platform font of its
/// name, whose faces load when a text first needs them.
class Font : public Tovik::ScriptableAsset {
public:
    explicit Font(std::string name) : _face(Platform::Font::Find(name)) { SetName(std::move(name)); }

    /// The font asset of that name, made on first ask: one object per name, as assets are.
    static std::shared_ptr<Font> Named(const std::string& name);
    /// The font every text has until its scene says otherwise: "Default".
    static const std::shared_ptr<Font>& Default();

    const std::shared_ptr<Platform::Font>& Face() const { return _face; }

private:
    std::shared_ptr<Platform::Font> _face;
};

/// Asset identity as the engine compares assets: a destroyed or absent asset equals only none.
inline bool SameFont(const Font* a, const Font* b) {
    const bool aliveA = Tovik::ScriptableAsset::IsAlive(a);
    const bool aliveB = Tovik::ScriptableAsset::IsAlive(b);
    return aliveA ? (aliveB && a == b) : !aliveB;
}

}  // namespace Wendax::Localization
