/*
 * Holds the single set of links through which input reaches the layers above it; the getters and
 * setters all go through one shared struct. The pointers are not owned, so whoever installs an
 * object must replace it or set null before destroying it.
 */
#include "game/input/InputLinks.h"

#include <utility>

#include "platform/core/ProcessState.h"

namespace Game {

namespace {

struct Links {
    IInputLevel* level = nullptr;
    ITouchBlockers* blockers = nullptr;
    ISponge* sponge = nullptr;
    std::function<bool()> screenshotMode;
};

Links& TheLinks() {
    static Links links;
    // Registered once, at the first access; a reset of the Game layer then empties all four links
    // together.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { links = Links{}; });
    return links;
}

}  // namespace

IInputLevel* IInputLevel::Current() { return TheLinks().level; }
void IInputLevel::SetCurrent(IInputLevel* level) { TheLinks().level = level; }
ITouchBlockers* ITouchBlockers::Current() { return TheLinks().blockers; }
void ITouchBlockers::SetCurrent(ITouchBlockers* blockers) { TheLinks().blockers = blockers; }
ISponge* ISponge::Current() { return TheLinks().sponge; }
void ISponge::SetCurrent(ISponge* sponge) { TheLinks().sponge = sponge; }

void SetRoomScreenshotModeQuery(std::function<bool()> query) { TheLinks().screenshotMode = std::move(query); }
bool HasRoomScreenshotModeQuery() { return static_cast<bool>(TheLinks().screenshotMode); }
bool LoadRoomForScreenshotMode() {
    const auto& query = TheLinks().screenshotMode;
    // Calling an empty std::function throws, so it is tested first.
    return query && query();
}

}  // namespace Game
