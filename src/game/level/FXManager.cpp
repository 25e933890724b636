/*
 * Keeps one pool of effects per type and lends out an effect that is neither alive nor waiting for
 * a delayed start. Awake fills the pools from the object tree, and GetUnusedEffect picks a free
 * effect or copies one. The PlayEffect overloads build on it: they place the effect if asked, then
 * start it at once or through PlayAfter. The pools hold object references, so effects destroyed
 * with their content read as null and are skipped.
 */
#include "game/level/FXManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

// Indexed by the FXType value, so the order must match the enum. Awake finds each group by the
// lower-case form: index 1, "Box_Unpack", looks for "box_unpack".
constexpr std::array<std::string_view, static_cast<std::size_t>(FXType::Num)> TypeNames = {
    "Poof", "Box_Unpack", "Premiumbox_Unpack", "Furniture_Box_Unpack", "Stars_Surface", "Big_Poof", "Bounce_Small",
    "Bounce_Big", "Hit", "Stars_Rounded", "Paint", "Floor_Change", "Arrow", "Flares"};

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::optional<std::string_view> FXTypeName(FXType type) {
    // A negative value wraps to a huge index, so one comparison rejects both ends; Num gives 14,
    // which is out of range too.
    const auto index = static_cast<std::size_t>(type);
    if (index >= TypeNames.size()) return std::nullopt;
    return TypeNames[index];
}

void FXManager::Awake() {
    for (std::size_t i = 0; i < _effects.size(); ++i) {
        auto& pool = _effects[i];
        // Clearing first keeps a repeated call from adding the same effects twice. A type whose
        // group is missing is left with an empty pool.
        pool.clear();
        auto* group = GetGameObject().Find(LowerCase(TypeNames[i]));
        if (!group) continue;
        for (auto* child : group->Children())
            if (auto* effect = child->GetComponent<Vfx>()) {
                effect->Stop();
                pool.emplace_back(effect);
            }
    }
}

FXManager::Pool* FXManager::PoolOf(FXType type) {
    // The cast is sound because this overload runs on a non-const manager.
    return const_cast<Pool*>(static_cast<const FXManager*>(this)->PoolOf(type));
}

const FXManager::Pool* FXManager::PoolOf(FXType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _effects.size() ? &_effects[index] : nullptr;
}

std::size_t FXManager::PoolSize(FXType type) const {
    const auto* pool = PoolOf(type);
    return pool ? pool->size() : 0;
}

FXManager::Vfx* FXManager::GetEffect(FXType type) const {
    const auto* pool = PoolOf(type);
    if (!pool) return nullptr;
    for (const auto& effect : *pool)
        if (auto* present = effect.Get()) return present;
    return nullptr;
}

FXManager::Vfx* FXManager::GetUnusedEffect(FXType type, bool createIfNeeded) {
    auto* pool = PoolOf(type);
    if (!pool) return nullptr;
    for (const auto& effect : *pool)
        if (auto* present = effect.Get(); present && !present->IsAlive() && !IsWaiting(*present)) return present;
    // Effects destroyed with their content are skipped; an empty pool has nothing to copy.
    auto* first = GetEffect(type);
    if (!createIfNeeded || !first) return nullptr;
    auto& copy = Platform::Object::Instantiate(*first, first->GetTransform().Parent());
    // The copied effect may be playing, so the copy is stopped before it is pooled and handed out.
    copy.Stop();
    pool->emplace_back(&copy);
    return &copy;
}

bool FXManager::IsWaiting(const Vfx& effect) const {
    return std::any_of(_waiting.begin(), _waiting.end(), [&](const auto& waiting) { return waiting.Get() == &effect; });
}

void FXManager::PlayAfter(Vfx& effect, float delay) {
    // Written as a negation so that a NaN delay also plays at once.
    if (!(delay > 0.0f)) {
        effect.Play();
        return;
    }
    // Its particles are not alive before it plays, so it is held back from other requests.
    Platform::ObjectRef<Vfx> handle(&effect);
    _waiting.push_back(handle);
    Platform::ObjectRef<FXManager> self(this);
    // A tween that changes nothing serves as the timer: with a delay of 0.5 the effect plays half
    // a second later. The entry in _waiting goes when the tween is killed. If the effect has been
    // destroyed by then, both sides of the comparison are null, so entries of other destroyed
    // effects are dropped as well.
    Platform::Tweening::Tweens::Virtual(0.0f, 1.0f, delay, [](float) {}).OnKill([self, handle] {
        if (auto* manager = self.Get())
            std::erase_if(manager->_waiting, [&](const auto& waiting) { return waiting.Get() == handle.Get(); });
    }).OnComplete([handle] {
        if (auto* present = handle.Get()) present->Play();
    });
}

FXManager::Vfx* FXManager::PlayEffect(FXType type, bool createIfNeeded) {
    auto* effect = GetUnusedEffect(type, createIfNeeded);
    if (effect) effect->Play();
    return effect;
}

FXManager::Vfx* FXManager::PlayEffect(Platform::Vector3 position, FXType type, float delay, bool createIfNeeded) {
    auto* effect = GetUnusedEffect(type, createIfNeeded);
    if (!effect) return nullptr;
    // Placed before PlayAfter, which may start the effect immediately; the particles would
    // otherwise begin at the previous spot.
    effect->GetTransform().SetPosition(position);
    PlayAfter(*effect, delay);
    return effect;
}

FXManager::Vfx* FXManager::PlayEffect(Platform::Vector3 position, Platform::Quaternion rotation, FXType type, float delay,
                                      bool createIfNeeded) {
    auto* effect = GetUnusedEffect(type, createIfNeeded);
    if (!effect) return nullptr;
    effect->GetTransform().SetPositionAndRotation(position, rotation);
    PlayAfter(*effect, delay);
    return effect;
}

void FXManager::StopAllEffects() {
    for (const auto& pool : _effects)
        for (const auto& effect : pool)
            if (auto* present = effect.Get()) present->Stop();
}

}  // namespace Game
