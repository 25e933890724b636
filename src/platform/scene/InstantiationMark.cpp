/*
 * Keeps a stack of open scopes and a table of marked objects keyed by handle slot. A lookup climbs
 * from the object through its parents and falls back to the innermost open scope.
 */
#include "platform/scene/InstantiationMark.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

InstantiationMark::State& InstantiationMark::Get() {
    static State state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { state = {}; });
    return state;
}

const std::string& InstantiationMark::Current() {
    static const std::string none;
    const auto& scopes = Get().scopes;
    return scopes.empty() ? none : scopes.back();
}

const std::string& InstantiationMark::Of(const GameObject& object) {
    const auto& marked = Get().marked;
    if (!marked.empty()) {
        for (const GameObject* at = &object; at; at = at->Parent()) {
            const auto found = marked.find(at->HandleIndex());
            // A reused slot carries a newer generation, so a mark left by its former object is
            // passed over and the climb goes on.
            if (found != marked.end() && found->second.first == at->HandleGeneration()) return found->second.second;
        }
    }
    return Current();
}

void InstantiationMark::Set(const GameObject& object, const std::string& mark) {
    auto& state = Get();
    if (mark.empty()) {
        state.marked.erase(object.HandleIndex());
        return;
    }
    if (state.marked.size() >= state.sweepAt) {
        // Slots of objects gone (freed, or reused by a later generation) are dropped.
        std::erase_if(state.marked,
                      [](const auto& entry) { return Object::Resolve(entry.first, entry.second.first) == nullptr; });
        // The limit grows with the survivors, keeping sweeps rare: 10 left sets it to 84, 64 left
        // to 192.
        state.sweepAt = state.marked.size() * 2 + 64;
    }
    state.marked[object.HandleIndex()] = {object.HandleGeneration(), mark};
}

InstantiationMark::Scope::Scope(std::string mark) { Get().scopes.push_back(std::move(mark)); }

InstantiationMark::Scope::~Scope() {
    auto& scopes = Get().scopes;
    // A state reset may have emptied the stack while this scope was open.
    if (!scopes.empty()) scopes.pop_back();
}

}  // namespace Platform
