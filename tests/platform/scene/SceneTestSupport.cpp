/*
 * Carries out the recording component's journal entries and the actions hung on them, and keeps
 * the tallies and the set of live instances shared by all counting components.
 */
#include "SceneTestSupport.h"

namespace SceneTests {

void Recorder::Note(const std::string& hook) {
    _journal.push_back(_tag + "." + hook);
    if (auto it = _actions.find(hook); it != _actions.end()) {
        auto action = it->second;  // the action may replace itself
        action();
    }
}

int Counted::Constructed = 0;
int Counted::Destroyed = 0;
int Counted::DoubleDestroyed = 0;

Counted::Counted() {
    ++Constructed;
    Live().insert(this);
}

Counted::~Counted() {
    ++Destroyed;
    // Zero erased means the address was not registered as live.
    if (Live().erase(this) == 0) ++DoubleDestroyed;
}

void Counted::ResetCounts() { Constructed = Destroyed = DoubleDestroyed = 0; }

std::set<const Counted*>& Counted::Live() {
    static std::set<const Counted*> live;
    return live;
}

}  // namespace SceneTests
