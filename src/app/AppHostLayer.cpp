#include "app/AppHostLayer.h"

#include "app/IAppHost.h"
#include "platform/core/Type.h"

namespace Vornis {

std::string ToString(AppHostLayer layer) {
    switch (layer) {
        case AppHostLayer::Application: return "Application";
        case AppHostLayer::CommonServices: return "CommonServices";
        case AppHostLayer::CommonServiceModules: return "CommonServiceModules";
        case AppHostLayer::Environment: return "Environment";
        case AppHostLayer::Core: return "Core";
    }
    return std::to_string(static_cast<std::int32_t>(layer));
}

std::string ToString(AppHostQueue queue) {
    switch (queue) {
        case AppHostQueue::Main: return "Main";
        case AppHostQueue::Backward: return "Backward";
    }
    return std::to_string(static_cast<std::int32_t>(queue));
}

std::string IAppHostModule::TypeFullName() const { return Platform::DottedName(typeid(*this)); }

}  // namespace Vornis
