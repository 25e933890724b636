#pragma once
// The failure of a save whose stored objects do not agree with its header.
#include <string>

#include "platform/core/Errors.h"

namespace Galvora {

class DataConsistencyException : public Platform::Exception {
public:
    explicit DataConsistencyException(std::string message) : Platform::Exception(std::move(message)) {}
    std::string_view TypeName() const override { return "Galvora.DataConsistencyException"; }
};

}  // namespace Galvora
