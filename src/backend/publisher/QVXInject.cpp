/*
 * Keeps one process-wide pointer to the identity without owning it, so the object must outlive its
 * use here.
 */
#include "backend/publisher/QVXInject.h"

#include "platform/core/ProcessState.h"

namespace Galvora::Backend {
namespace {
const IGalvoraServices* g_services = nullptr;
}  // namespace

const IGalvoraServices* QVXInject::Services() { return g_services; }

void QVXInject::SetServices(const IGalvoraServices* services) {
    // A function-local static is built once, on the first call, however often the services are
    // set.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Backend, [] { g_services = nullptr; });
    g_services = services;
}

}  // namespace Galvora::Backend
