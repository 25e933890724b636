#include "app/ioc/FluentDescriptorBase.h"

namespace Vornis::Ioc {

void FluentDescriptorBase::Apply() {
    Build();
    _container->AddService(*this);
}

}  // namespace Vornis::Ioc
