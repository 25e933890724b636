/*
 * Keeps a growing list of emoji renderers in which the active flag alone tells taken from free.
 * Awake fills the list with inactive copies, GetEmoji activates one and FreeEmoji deactivates it
 * again. Nothing is removed from the list.
 */
#include "game/level/EmojiManager.h"

#include "framework/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Game {

void EmojiManager::Awake() {
    if (!_template) return;
    _template->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < InitialPoolSize; ++i) NewEmoji();
}

Platform::SpriteRenderer* EmojiManager::NewEmoji() {
    auto& copy = Platform::Object::Instantiate(*_template, &GetTransform());
    copy.GetGameObject().SetActive(false);
    _pool.push_back(&copy);
    return &copy;
}

// Takes the first inactive emoji. With all ten initial ones active, the eleventh request adds a
// copy and the pool stays at eleven.
Platform::SpriteRenderer* EmojiManager::GetEmoji(const Sprites& variants) {
    if (!_template) return nullptr;
    Platform::SpriteRenderer* emoji = nullptr;
    for (auto* pooled : _pool)
        if (!pooled->GetGameObject().ActiveSelf()) {
            emoji = pooled;
            break;
        }
    if (!emoji) emoji = NewEmoji();
    emoji->GetGameObject().SetActive(true);
    // An empty list keeps the template's sprite rather than drawing out of range.
    if (!variants.empty())
        emoji->SetSprite(variants[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(variants.size())))]);
    // Freeing leaves tweens running, so an earlier user's animation could still move the emoji for
    // its new one.
    Platform::Tweening::Tweens::Kill(&emoji->GetTransform());
    return emoji;
}

void EmojiManager::FreeEmoji(Platform::SpriteRenderer* emoji) {
    if (emoji) emoji->GetGameObject().SetActive(false);
}

void EmojiManager::FreeAllEmojies() {
    for (auto* emoji : _pool) FreeEmoji(emoji);
}

}  // namespace Game
