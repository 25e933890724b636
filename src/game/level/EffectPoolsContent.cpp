/*
 * Builds the effect pool, the emoji pool and the sponge from content documents. MakeTree turns a
 * document into an inactive object tree, and the other functions find objects in it by name or
 * depth and add components. The two pool makers activate the root last, so that the manager wakes
 * with its content already in place. The sponge is handed back inactive.
 */
#include "game/level/EffectPoolsContent.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/level/EmojiManager.h"
#include "game/level/FXManager.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/assets/Asset.h"
#include "platform/core/Console.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"

namespace Game::EffectPoolsContent {

namespace {

// Turns child names into sprites, in child order. A missing holder gives an empty list, with which
// GetEmoji keeps the template's sprite.
EmojiManager::Sprites SpritesNamedBy(Platform::GameObject* holder) {
    EmojiManager::Sprites sprites;
    if (!holder) return sprites;
    for (auto* child : holder->Children()) sprites.push_back(std::make_shared<const Platform::Sprite>(child->Name()));
    return sprites;
}

}  // namespace

Platform::GameObject* MakeTree(const char* document, Platform::Scene& scene) {
    const auto text = Platform::Resources::LoadText(document);
    if (!text) {
        Platform::Console::LogError(std::string("There is no content document '") + document + "'.");
        return nullptr;
    }
    // Reading the bytes and creating the objects are both inside the try, so a failure in either
    // is logged and gives null.
    try {
        const Platform::Assets::PrefabAsset tree(document, std::vector<std::uint8_t>(text->begin(), text->end()));
        auto& root = tree.Create(&scene, nullptr);
        root.SetActive(false);
        return &root;
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The content document '") + document + "' cannot be read: " + error.what());
        return nullptr;
    }
}

FXManager* MakeFXManager(Platform::Scene& scene) {
    auto* root = MakeTree(FXManagerDocument, scene);
    if (!root) return nullptr;
    // Two levels down: the root's children are the type groups, and their children are the
    // effects. The Vfx must be there before the root is activated, because FXManager::Awake pools
    // the children that carry one.
    for (auto* group : root->Children())
        for (auto* effect : group->Children()) {
            effect->AddComponent<Platform::ParticleSystem>();
            effect->AddComponent<Wendax::UI::Vfx>();
        }
    auto& manager = root->AddComponent<FXManager>();
    root->SetActive(true);
    return &manager;
}

EmojiManager* MakeEmojiManager(Platform::Scene& scene) {
    auto* root = MakeTree(EmojiManagerDocument, scene);
    if (!root) return nullptr;
    auto* templateObject = root->Find("Emoji");
    if (!templateObject) {
        Platform::Console::LogError(std::string("The emoji pool '") + EmojiManagerDocument + "' has no 'Emoji' template.");
        // Without this the inactive, useless tree would stay in the scene.
        Platform::Object::Destroy(root);
        return nullptr;
    }
    auto& emoji = templateObject->AddComponent<Platform::SpriteRenderer>();
    emoji.SetSprite(std::make_shared<const Platform::Sprite>("emoji"));
    // The sad sprites come before the happy ones, matching the constructor's order; both have the
    // same type, so a swap would compile.
    auto& manager = root->AddComponent<EmojiManager>(&emoji, SpritesNamedBy(root->Find("Sad")), SpritesNamedBy(root->Find("Happy")));
    root->SetActive(true);
    return &manager;
}

Sponge MakeSponge(Platform::Scene& scene) {
    auto* root = MakeTree(SpongeDocument, scene);
    if (!root) return {};
    auto* fxObject = root->Find("SpongeFx");
    // The effect child and its particle system are made if the document lacks them, so fx is null
    // only when object is.
    if (!fxObject) fxObject = &root->CreateChild("SpongeFx");
    auto* fx = fxObject->GetComponent<Platform::ParticleSystem>();
    if (!fx) fx = &fxObject->AddComponent<Platform::ParticleSystem>();
    return {root, fx};
}

}  // namespace Game::EffectPoolsContent
