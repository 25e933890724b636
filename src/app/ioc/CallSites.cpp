#include "app/ioc/CallSites.h"

namespace Vornis::Ioc {

std::shared_ptr<void> ActivatorCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitActivatorCallSite(*this, scope);
}

std::shared_ptr<void> ConstructorCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitConstructorCallSite(*this, scope);
}

std::shared_ptr<void> ConstantCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitConstantCallSite(*this, scope);
}

std::shared_ptr<void> FactoryCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitFactoryCallSite(*this, scope);
}

std::shared_ptr<void> TransientCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitTransientCallSite(*this, scope);
}

std::shared_ptr<void> ScopedCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitScopedCallSite(*this, scope);
}

std::shared_ptr<void> SingletonCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitSingletonCallSite(*this, scope);
}

}  // namespace Vornis::Ioc
