#pragma once
// The identity query every storage write of the backend client carries.
#include <cstdint>
#include <optional>
#include <string>

namespace Galvora::Backend {

/// A snapshot of QVXInject::Services when made: without an identity the texts stay none and the
/// numbers 0. The level and playing time are the providers' values at that moment (a provider's
/// error passes through the constructor).
class QVXApiWriteStorageObjectsRequest {
public:
    QVXApiWriteStorageObjectsRequest();

    std::optional<std::string> IDFA;
    std::optional<std::string> DeviceId;
    std::optional<std::string> AppKey;
    std::optional<std::string> BuildVersion;
    std::int32_t Level = 0;
    std::int32_t PTime = 0;

    /// "idfa=…&device_id=…&app_key=…&build_version=…&level=…&ptime=…": all six, in this order,
    /// names and values escaped as URI data, an empty text for none.
    std::string ToQueryString() const;
    /// The query of a storage write made now: what the library's storage write sends.
    static std::string CurrentQuery() { return QVXApiWriteStorageObjectsRequest().ToQueryString(); }
};

}  // namespace Galvora::Backend
