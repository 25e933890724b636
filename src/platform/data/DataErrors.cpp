/*
 * Hands the message and inner error to the base class and keeps the path.
 */
#include "platform/data/DataErrors.h"

namespace Platform {

SerializationException::SerializationException(std::string message, std::string memberPath, std::exception_ptr inner)
    : SystemException(std::move(message), std::move(inner)), _memberPath(std::move(memberPath)) {}

}  // namespace Platform
