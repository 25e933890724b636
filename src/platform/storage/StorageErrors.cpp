/*
 * Classifies errors for callers that must tell a missing file, an unreachable one and a device
 * that refuses to store apart. An exception_ptr can only be inspected by rethrowing it, so the
 * catch clauses do the type tests.
 */
#include "platform/storage/StorageErrors.h"

#include <algorithm>
#include <cerrno>

namespace Platform {

bool IsAccessFailure(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const FileNotFoundException&) {
        // Tested before IOException, its base class, which would otherwise claim it.
        return false;
    } catch (const IOException&) {
        return true;
    } catch (const AggregateException& aggregate) {
        const auto& inner = aggregate.InnerExceptions();
        return std::any_of(inner.begin(), inner.end(), [](const std::exception_ptr& e) { return IsAccessFailure(e); });
    } catch (...) {
        return false;
    }
}

bool IsStorageRefusal(int error) {
    return error == ENOSPC || error == EDQUOT || error == EROFS || error == EACCES || error == EPERM;
}

bool IsStorageRefusal(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const StorageRefusedException&) {
        return true;
    } catch (const AggregateException& aggregate) {
        const auto& inner = aggregate.InnerExceptions();
        return std::any_of(inner.begin(), inner.end(), [](const std::exception_ptr& e) { return IsStorageRefusal(e); });
    } catch (const Exception& other) {
        // Follows the chain of causes one step per call; the null pointer at its end gives false.
        return IsStorageRefusal(other.InnerException());
    } catch (...) {
        return false;
    }
}

}  // namespace Platform
