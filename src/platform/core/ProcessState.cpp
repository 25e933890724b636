#include "platform/core/ProcessState.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Console.h"

namespace Platform {
namespace {

struct Entry {
    ProcessLayer layer;
    std::function<void()> reset;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Registry& Instance() {
    // Never freed: owners may register from static destructors or threads still running at exit.
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

void ProcessState::Register(ProcessLayer layer, std::function<void()> reset) {
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    registry.entries.push_back(Entry{layer, std::move(reset)});
}

void ProcessState::ResetForTests() {
    std::vector<Entry> entries;
    {
        auto& registry = Instance();
        std::lock_guard lock(registry.mutex);
        entries = registry.entries;
    }
    // Latest registered first within a layer: reverse, then a stable sort by layer, top first.
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.layer > b.layer; });
    // State first used during this pass registers now; it is fresh and waits for the next pass.
    std::exception_ptr first;
    for (auto& entry : entries) {
        try {
            entry.reset();
        } catch (...) {
            Console::LogException(std::current_exception());
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

ProcessStateRegistration::ProcessStateRegistration(ProcessLayer layer, std::function<void()> reset) {
    ProcessState::Register(layer, std::move(reset));
}

}  // namespace Platform
