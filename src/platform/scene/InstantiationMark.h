#pragma once
// A mark that travels with one instantiation: the components of the objects it creates read it
// while they wake (Awake, OnEnable), also when they wake later, once their object is activated,
// so a copy made for a special use (a catalogue icon) can skip what a component does for a copy
// in play. Instantiations asked for inside a scope carry the scope's mark, also when they
// complete later (an asynchronous instantiation keeps the mark of its request); each carries its
// own, so several loads with and without marks may overlap.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

class GameObject;

/// Main thread only.
class InstantiationMark {
public:
    /// The mark of the scope now open; empty outside one.
    static const std::string& Current();
    /// The mark the object was made with: its own, else its nearest marked parent's, else the
    /// scope's now open; empty for none.
    static const std::string& Of(const GameObject& object);
    /// Whether the object was made with `mark` (never for an empty mark).
    static bool Has(const GameObject& object, const std::string& mark) { return !mark.empty() && Of(object) == mark; }
    /// Marks an instance made now (an empty mark leaves it unmarked). The mark goes with it.
    static void Set(const GameObject& object, const std::string& mark);

    /// Sets the mark for the instantiations asked for or made while it lives (nested scopes:
    /// the innermost counts; an empty mark clears it for its span).
    class Scope {
    public:
        explicit Scope(std::string mark);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    struct State {
        std::vector<std::string> scopes;
        /// Marked objects by handle slot, with the generation the mark was given at.
        std::unordered_map<std::uint32_t, std::pair<std::uint32_t, std::string>> marked;
        std::size_t sweepAt = 64;
    };
    static State& Get();
};

}  // namespace Platform
