#include "app/ioc/ImplementationInfo.h"

#include "platform/core/Errors.h"

namespace Vornis::Ioc {

ImplementationInfo& ImplementationInfo::AddConstructor(ConstructorInfo constructor) {
    if (!(constructor.DeclaringType() == Type()))
        throw Platform::ArgumentException("The constructor belongs to type '" + constructor.DeclaringType().FullName() +
                                              "', not to '" + Type().FullName() + "'.",
                                          "constructor");
    if (_implicitConstructor) _constructors.clear();
    _implicitConstructor = false;
    _constructors.push_back(std::move(constructor));
    return *this;
}

}  // namespace Vornis::Ioc
