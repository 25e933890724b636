#pragma once
#include "app/ioc/ICallSiteVisitor.h"

namespace Vornis::Ioc {

/// Produces objects from call sites. Cached kinds construct under the scope's lock, so concurrent
/// first requests of one singleton build it once. Errors of a service's own constructor pass
/// through unchanged. Stateless.
class CallSiteResolver final : public ICallSiteVisitor {
public:
    std::shared_ptr<void> VisitTransientCallSite(const TransientCallSite& callSite,
                                                 ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitScopedCallSite(const ScopedCallSite& callSite,
                                              ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitSingletonCallSite(const SingletonCallSite& callSite,
                                                 ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitActivatorCallSite(const ActivatorCallSite& callSite,
                                                 ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                                   ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitConstantCallSite(const ConstantCallSite& callSite,
                                                ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitFactoryCallSite(const FactoryCallSite& callSite,
                                               ServiceProviderEngineScope& scope) override;

private:
    std::shared_ptr<void> ProduceCached(const ScopedCallSite& callSite, ServiceProviderEngineScope& scope);
};

}  // namespace Vornis::Ioc
