#pragma once
#include <cstdint>
#include <memory>

namespace Vornis::Ioc {

class ICallSiteVisitor;
class ServiceProviderEngineScope;

enum class CallSiteKind : std::int32_t {
    Transient = 0,
    Scope = 1,
    Singleton = 2,
    Activator = 3,
    Constructor = 4,
    Constant = 5,
    Factory = 6
};

/// A recipe for producing one service object and caching it. Immutable once built.
class ICallSite {
public:
    virtual ~ICallSite() = default;
    virtual CallSiteKind Kind() const = 0;
    /// Calls the visitor operation of this call site's kind.
    virtual std::shared_ptr<void> Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const = 0;
};

}  // namespace Vornis::Ioc
