#include "platform/gamebackend/Socket.h"

namespace Platform::GameBackend {

Task<void> Socket::CloseAsync() {
    _closed = true;
    return CompletedTask();
}

}  // namespace Platform::GameBackend
