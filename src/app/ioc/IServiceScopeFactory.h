#pragma once

namespace Vornis::Ioc {

/// Marks a provider that owns scopes; it has no operations, so only the root scope exists.
class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
};

}  // namespace Vornis::Ioc
