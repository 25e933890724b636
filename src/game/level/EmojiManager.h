#pragma once
// A pool of emoji sprites that float over items (happy after a good placement, sad over a bad one).
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Game {

/// The emojis are children of the manager's object and live as long as it; an inactive one is
/// free. Placement and animation belong to the callers. Main thread.
class EmojiManager : public Platform::Component {
public:
    using Sprites = std::vector<std::shared_ptr<const Platform::Sprite>>;
    static constexpr std::size_t InitialPoolSize = 10;

    /// `emojiTemplate` is a scene object of the manager's content (deactivated on awake).
    EmojiManager(Platform::SpriteRenderer* emojiTemplate, Sprites emojiVariants, Sprites goodEmojiVariants)
        : _template(emojiTemplate), _emojiVariants(std::move(emojiVariants)), _goodEmojiVariants(std::move(goodEmojiVariants)) {}

    Platform::SpriteRenderer* GetGoodEmoji() { return GetEmoji(_goodEmojiVariants); }
    Platform::SpriteRenderer* GetSadEmoji() { return GetEmoji(_emojiVariants); }
    /// A free emoji (the pool grows when none is), activated, with a sprite drawn from
    /// `variants` (the template's sprite when there are none) and no tween left on it. Null
    /// without a template.
    Platform::SpriteRenderer* GetEmoji(const Sprites& variants);
    void FreeEmoji(Platform::SpriteRenderer* emoji);
    void FreeAllEmojies();
    std::size_t PoolSize() const { return _pool.size(); }

protected:
    void Awake() override;

private:
    Platform::SpriteRenderer* NewEmoji();

    Platform::SpriteRenderer* _template = nullptr;
    Sprites _emojiVariants;
    Sprites _goodEmojiVariants;
    std::vector<Platform::SpriteRenderer*> _pool;
};

}  // namespace Game
