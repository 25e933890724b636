#pragma once
#include <memory>

namespace Vornis::Ioc {

class ActivatorCallSite;
class ConstantCallSite;
class ConstructorCallSite;
class FactoryCallSite;
class ScopedCallSite;
class ServiceProviderEngineScope;
class SingletonCallSite;
class TransientCallSite;

/// One operation per call-site kind; each returns the produced object.
class ICallSiteVisitor {
public:
    virtual ~ICallSiteVisitor() = default;
    virtual std::shared_ptr<void> VisitTransientCallSite(const TransientCallSite& callSite,
                                                         ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitScopedCallSite(const ScopedCallSite& callSite,
                                                      ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitSingletonCallSite(const SingletonCallSite& callSite,
                                                         ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitActivatorCallSite(const ActivatorCallSite& callSite,
                                                         ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                                           ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitConstantCallSite(const ConstantCallSite& callSite,
                                                        ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitFactoryCallSite(const FactoryCallSite& callSite,
                                                       ServiceProviderEngineScope& scope) = 0;
};

}  // namespace Vornis::Ioc
