#pragma once
// The document type, declared only: for headers that name it in declarations (parameters by
// reference, return types). Code that makes, reads or copies a document includes JsonValue.h.
#include <nlohmann/json_fwd.hpp>

namespace Platform {

using JsonValue = nlohmann::ordered_json;

}  // namespace Platform
