/*
 * Composes the messages of the error types and turns caught errors into text. Constructors finish
 * the message before handing it to their base, so what() already holds the parameter name or the
 * inner messages. The free functions take an exception_ptr, which can be examined only by
 * rethrowing it, so they rethrow inside a try and let the matching catch clause choose the answer.
 */
#include "platform/core/Errors.h"

#include <sstream>

namespace Platform {

Exception::Exception(std::string message, std::exception_ptr inner)
    : _message(std::move(message)), _inner(std::move(inner)) {}

// "Bad size." with "count" becomes "Bad size. (Parameter 'count')"; an empty name leaves the
// message as it is.
static std::string WithParam(std::string message, const std::string& paramName) {
    if (!paramName.empty()) message += " (Parameter '" + paramName + "')";
    return message;
}

// The base is initialised before _paramName, so the name is still intact when WithParam reads it
// and is moved only afterwards.
ArgumentException::ArgumentException(std::string message, std::string paramName, std::exception_ptr inner)
    : SystemException(WithParam(std::move(message), paramName), inner), _paramName(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName)
    : ArgumentException("Value cannot be null.", std::move(paramName)) {}
ArgumentNullException::ArgumentNullException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName)
    : ArgumentException("Specified argument was out of the range of valid values.", std::move(paramName)) {}
ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

// Passes no parameter name, so the message gets no suffix. TypeName is inherited and reads
// "System.ArgumentException".
DuplicateKeyException::DuplicateKeyException(std::string_view key)
    : ArgumentException("An item with the same key has already been added. Key: " + std::string(key)) {}

KeyNotFoundException KeyNotFoundException::ForKey(std::string_view key) {
    return KeyNotFoundException("The given key '" + std::string(key) + "' was not present in the dictionary.");
}

ObjectDisposedException::ObjectDisposedException(std::string objectName)
    : InvalidOperationException("Cannot access a disposed object.\nObject name: '" + objectName + "'."),
      _objectName(std::move(objectName)) {}

// "Failed." with inner messages "a" and "b" becomes "Failed. (a) (b)".
static std::string AggregateMessage(std::string message, const std::vector<std::exception_ptr>& inner) {
    for (const auto& e : inner) message += " (" + ErrorMessage(e) + ")";
    return message;
}

AggregateException::AggregateException(std::vector<std::exception_ptr> inner)
    : AggregateException("One or more errors occurred.", std::move(inner)) {}
// The list is read for the message and the first cause before it is moved into the member. Only
// that first error becomes InnerException, so FullText follows its chain alone; the others show up
// just in the message.
AggregateException::AggregateException(std::string message, std::vector<std::exception_ptr> inner)
    : Exception(AggregateMessage(std::move(message), inner), inner.empty() ? nullptr : inner.front()),
      _inner_list(std::move(inner)) {}

// The view is used after the catch block has ended, so a TypeName override must return text that
// outlives the error, such as a literal.
std::string_view ErrorTypeName(const std::exception_ptr& error) {
    if (!error) return "null";
    try {
        // The clauses go from special to general: Exception and bad_alloc derive from
        // std::exception, which would catch them first if it stood above.
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.TypeName();
    } catch (const std::bad_alloc&) {
        return "System.OutOfMemoryException";
    } catch (const std::exception&) {
        return "System.Exception";
    } catch (...) {
        return "System.Exception";
    }
}

std::string ErrorMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error.";
    }
}

// The error must not be null, since rethrowing a null pointer is undefined; callers check before
// the call. End markers are written as the recursion unwinds, so two nested causes end with two
// markers in a row.
static void AppendFullText(std::ostringstream& out, const std::exception_ptr& error, int depth) {
    out << ErrorTypeName(error) << ": " << ErrorMessage(error);
    // Checked after the line is written: depth 17 still prints its error but not its cause, so a
    // text holds at most 18 errors.
    if (depth > 16) return;  // cause chains are short; guard against a cycle anyway
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        if (e.InnerException()) {
            out << "\n ---> ";
            AppendFullText(out, e.InnerException(), depth + 1);
            out << "\n   --- End of inner exception stack trace ---";
        }
    } catch (...) {
    }
}

std::string FullText(const std::exception_ptr& error) {
    if (!error) return "null";
    std::ostringstream out;
    AppendFullText(out, error, 0);
    return out.str();
}

std::string FullText(const std::exception& error) {
    std::ostringstream out;
    if (auto* e = dynamic_cast<const Exception*>(&error)) {
        out << e->TypeName() << ": " << e->Message();
        if (e->InnerException()) {
            out << "\n ---> ";
            // Starts at 1 because the outer error, written above, counts as depth 0.
            AppendFullText(out, e->InnerException(), 1);
            out << "\n   --- End of inner exception stack trace ---";
        }
    } else {
        out << "System.Exception: " << error.what();
    }
    return out.str();
}

std::string StackTraceOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        // The pointer form of any_cast gives null for another type instead of throwing. Only a
        // std::string matches; a stored const char* counts as no trace.
        auto found = e.Data().find("StackTrace");
        if (found != e.Data().end())
            if (const auto* text = std::any_cast<std::string>(&found->second)) return *text;
    } catch (...) {
    }
    return {};
}

// Looks at the error itself, not its causes: an AggregateException holding a cancellation gives
// false.
bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Platform
