#pragma once
#include <cstdint>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Type.h"

namespace Vornis::Ioc {

/// The implementation types whose constructors are being chosen in one resolution, to report a
/// dependency cycle with its path instead of recursing forever.
class CallSiteChain {
public:
    /// Throws InvalidOperationException with the whole path when `type` is already in the chain.
    void Add(const Platform::Type& type);
    void Remove(const Platform::Type& type);

private:
    struct Entry {
        std::int32_t Position;
        const Platform::Type* Type;
    };

    [[noreturn]] void ThrowCycle(const Platform::Type& type) const;

    std::unordered_map<std::type_index, Entry> _callSiteChain;
    std::int32_t _nextPosition = 0;
};

}  // namespace Vornis::Ioc
