#include "app/EngineCancellationTokenSource.h"

namespace Vornis::Threading {

Platform::CancellationToken EngineCancellationTokenSource::GlobalToken() {
    static EngineCancellationTokenSource source;
    return source.Token();
}

}  // namespace Vornis::Threading
