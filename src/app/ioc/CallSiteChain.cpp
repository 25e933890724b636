/*
 * Tracks the types on the current dependency path by type index, so meeting one again throws an
 * error that spells out the path.
 */
#include "app/ioc/CallSiteChain.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

namespace Vornis::Ioc {

void CallSiteChain::Add(const Platform::Type& type) {
    if (_callSiteChain.contains(type.Index())) ThrowCycle(type);
    // Positions only grow and are not reused after Remove, so a later entry sorts after an earlier
    // one.
    _callSiteChain.emplace(type.Index(), Entry{_nextPosition++, &type});
}

void CallSiteChain::Remove(const Platform::Type& type) { _callSiteChain.erase(type.Index()); }

void CallSiteChain::ThrowCycle(const Platform::Type& type) const {
    std::vector<Entry> path;
    path.reserve(_callSiteChain.size());
    for (const auto& [index, entry] : _callSiteChain) path.push_back(entry);
    // The map has no order of its own. If A needs B and B needs A, the message lists A, B, then A.
    std::sort(path.begin(), path.end(), [](const Entry& a, const Entry& b) { return a.Position < b.Position; });

    std::string message = "A circular dependency was detected for the service of type '" + type.FullName() + "'.\n";
    for (const auto& entry : path) message += entry.Type->FullName() + " ->\n";
    message += type.FullName();
    throw Platform::InvalidOperationException(message);
}

}  // namespace Vornis::Ioc
