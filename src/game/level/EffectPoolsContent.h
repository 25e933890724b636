#pragma once
// The game's effect and emoji pools as the "Main" scene holds them: their object trees are content
// documents, and this puts the components on them.
namespace Platform {
class GameObject;
class ParticleSystem;
class Scene;
}

namespace Game {

class EmojiManager;
class FXManager;

namespace EffectPoolsContent {

/// A root per effect type named in lower case ("box_unpack") whose children are that type's
/// effects (each gets a particle system and a Vfx).
constexpr const char* FXManagerDocument = "main/FXManager";
/// "Emoji" the template; the children of "Sad" and "Happy" are named after their sprites.
constexpr const char* EmojiManagerDocument = "main/EmojiManager";

/// The cleaning sponge the level input shows under the finger; its child "SpongeFx" is its effect
/// (it gets a particle system).
constexpr const char* SpongeDocument = "main/Sponge";

/// Makes the pool in `scene` from its document; null (logged) when the document is missing or
/// unreadable. Main thread.
FXManager* MakeFXManager(Platform::Scene& scene);
EmojiManager* MakeEmojiManager(Platform::Scene& scene);
/// The sponge, inactive, and its effect; both null (logged) without a readable document.
struct Sponge {
    Platform::GameObject* object = nullptr;
    Platform::ParticleSystem* fx = nullptr;
};
Sponge MakeSponge(Platform::Scene& scene);

/// The object tree of a content document of the "Main" scene, made inactive in `scene` so that
/// its components wake together; null (logged) when the document is missing or unreadable.
Platform::GameObject* MakeTree(const char* document, Platform::Scene& scene);

}  // namespace EffectPoolsContent

}  // namespace Game
