#pragma once
// Errors of reading and writing stored data: malformed bytes, and records that do not fit their
// declaration.
#include <string>

#include "platform/core/Errors.h"

namespace Platform {

/// Bytes that are not what their format promises (truncated BSON, a corrupt gzip stream...).
PLATFORM_DECLARE_ERROR(InvalidDataException, SystemException, "System.IO.InvalidDataException",
                       "Found invalid data while decoding.")

/// A document that does not fit the value it is read into. The message names the member by its
/// path in the document ("PlayData.Stuff.17.p[2]"), which MemberPath() also returns.
class SerializationException : public SystemException {
public:
    explicit SerializationException(std::string message, std::string memberPath = {},
                                    std::exception_ptr inner = nullptr);
    const std::string& MemberPath() const { return _memberPath; }
    std::string_view TypeName() const override { return "System.Runtime.Serialization.SerializationException"; }

private:
    std::string _memberPath;
};

}  // namespace Platform
