#include "app/ioc/ConstructorInfo.h"

namespace Vornis::Ioc {

ConstructorInfo::ConstructorInfo(const Platform::Type& declaringType, std::vector<const Platform::Type*> parameterTypes,
                                 Invoker invoker)
    : _declaringType(&declaringType), _parameterTypes(std::move(parameterTypes)), _invoker(std::move(invoker)) {}

std::string ConstructorInfo::Signature() const {
    std::string text = "Void .ctor(";
    for (std::size_t i = 0; i < _parameterTypes.size(); ++i) {
        if (i > 0) text += ", ";
        text += _parameterTypes[i]->FullName();
    }
    return text + ")";
}

}  // namespace Vornis::Ioc
