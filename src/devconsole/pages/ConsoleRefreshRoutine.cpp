/*
 * Runs a step function as a host routine and ties it to a generation counter, so that stopping
 * works through the handle and through the counter.
 */
#include "devconsole/pages/ConsoleRefreshRoutine.h"

#include <exception>
#include <utility>

#include "app/AppHost.h"

namespace Wendax {

ConsoleRefreshRoutine::~ConsoleRefreshRoutine() {
    try {
        Stop();
    } catch (const std::exception&) {
    }
}

void ConsoleRefreshRoutine::Start(std::function<bool()> step) {
    Stop();
    auto* host = Vornis::AppHost::Instance();
    if (!host) return;
    std::weak_ptr<std::uint64_t> generation = _generation;
    // If this is 4, the next Stop makes the counter 5 and the old routine ends before calling its
    // step.
    const auto started = *_generation;
    _handle = host->SceneObject().StartRoutine([generation, started, step = std::move(step)]() {
        const auto current = generation.lock();
        return current && *current == started && step();
    });
}

void ConsoleRefreshRoutine::Stop() {
    ++*_generation;
    if (!_handle) return;
    // Copied so that the member is already empty should the host call throw.
    const int handle = *_handle;
    _handle.reset();
    if (auto* host = Vornis::AppHost::Instance()) host->SceneObject().StopRoutine(handle);
}

}  // namespace Wendax
