#pragma once

namespace Platform {

/// An object that releases what it holds when disposed; the service container disposes the
/// ones it created, in reverse order of creation.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Platform
