#include "app/ioc/CallSiteResolver.h"

#include <mutex>

#include "app/ioc/CallSites.h"
#include "app/ioc/ServiceProviderEngine.h"
#include "app/ioc/ServiceProviderEngineScope.h"

namespace Vornis::Ioc {

std::shared_ptr<void> CallSiteResolver::VisitTransientCallSite(const TransientCallSite& callSite,
                                                               ServiceProviderEngineScope& scope) {
    auto object = callSite.CallSite().Accept(*this, scope);
    if (scope.Engine().Options().CaptureDisposableTransientServices())
        scope.CaptureDisposable(object, callSite.Implementation());
    return object;
}

std::shared_ptr<void> CallSiteResolver::VisitScopedCallSite(const ScopedCallSite& callSite,
                                                            ServiceProviderEngineScope& scope) {
    return ProduceCached(callSite, scope);
}

std::shared_ptr<void> CallSiteResolver::VisitSingletonCallSite(const SingletonCallSite& callSite,
                                                               ServiceProviderEngineScope& scope) {
    return ProduceCached(callSite, scope.Engine().RootScope());
}

std::shared_ptr<void> CallSiteResolver::ProduceCached(const ScopedCallSite& callSite,
                                                      ServiceProviderEngineScope& scope) {
    std::lock_guard lock(scope.Lock());
    if (auto cached = scope.FindResolved(callSite.CacheKey())) return cached;
    auto object = callSite.CallSite().Accept(*this, scope);
    scope.CaptureDisposable(object, callSite.Implementation());
    scope.StoreResolved(callSite.CacheKey(), object);
    return object;
}

std::shared_ptr<void> CallSiteResolver::VisitActivatorCallSite(const ActivatorCallSite& callSite,
                                                               ServiceProviderEngineScope&) {
    return callSite.Constructor().Invoke({});
}

std::shared_ptr<void> CallSiteResolver::VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                                                 ServiceProviderEngineScope& scope) {
    ServiceObjects arguments;
    arguments.reserve(callSite.ServiceTypes().size());
    for (const auto* type : callSite.ServiceTypes()) arguments.push_back(scope.Engine().GetService(*type, scope));
    return callSite.Constructor().Invoke(arguments);
}

std::shared_ptr<void> CallSiteResolver::VisitConstantCallSite(const ConstantCallSite& callSite,
                                                              ServiceProviderEngineScope&) {
    return callSite.ImplementationInstance();
}

std::shared_ptr<void> CallSiteResolver::VisitFactoryCallSite(const FactoryCallSite& callSite,
                                                             ServiceProviderEngineScope& scope) {
    return callSite.ImplementationFactory()(scope);
}

}  // namespace Vornis::Ioc
