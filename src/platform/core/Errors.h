#pragma once
// Error kinds of the system. Each carries a .NET-style type name and message and can print its
// "full text" (type, message and the chain of causes) as the loggers write it.
#include <any>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Base of every error the system raises on purpose.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = "Exception of type 'System.Exception' was thrown.",
                       std::exception_ptr inner = nullptr);
    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const { return _message; }
    /// Full type name, e.g. "System.InvalidOperationException".
    virtual std::string_view TypeName() const { return "System.Exception"; }
    std::exception_ptr InnerException() const { return _inner; }
    /// Extra values attached to the error (for example a log level).
    std::map<std::string, std::any>& Data() { return *_data; }
    const std::map<std::string, std::any>& Data() const { return *_data; }

protected:
    std::string _message;
    std::exception_ptr _inner;
    // Shared so copies made while rethrowing keep the same data.
    std::shared_ptr<std::map<std::string, std::any>> _data = std::make_shared<std::map<std::string, std::any>>();
};

#define PLATFORM_DECLARE_ERROR(Name, Base, FullName, DefaultMessage)                            \
    class Name : public Base {                                                                  \
    public:                                                                                     \
        explicit Name(std::string message = DefaultMessage, std::exception_ptr inner = nullptr) \
            : Base(std::move(message), inner) {}                                                \
        std::string_view TypeName() const override { return FullName; }                         \
    };

PLATFORM_DECLARE_ERROR(SystemException, Exception, "System.SystemException", "System error.")
PLATFORM_DECLARE_ERROR(InvalidOperationException, SystemException, "System.InvalidOperationException",
                       "Operation is not valid due to the current state of the object.")
PLATFORM_DECLARE_ERROR(NotSupportedException, SystemException, "System.NotSupportedException",
                       "Specified method is not supported.")
PLATFORM_DECLARE_ERROR(NotImplementedException, SystemException, "System.NotImplementedException",
                       "The method or operation is not implemented.")
PLATFORM_DECLARE_ERROR(IndexOutOfRangeException, SystemException, "System.IndexOutOfRangeException",
                       "Index was outside the bounds of the array.")
PLATFORM_DECLARE_ERROR(InvalidCastException, SystemException, "System.InvalidCastException",
                       "Specified cast is not valid.")
PLATFORM_DECLARE_ERROR(NullReferenceException, SystemException, "System.NullReferenceException",
                       "Object reference not set to an instance of an object.")
PLATFORM_DECLARE_ERROR(FormatException, SystemException, "System.FormatException",
                       "One of the identified items was in an invalid format.")
PLATFORM_DECLARE_ERROR(TimeoutException, SystemException, "System.TimeoutException",
                       "The operation has timed out.")
PLATFORM_DECLARE_ERROR(IOException, SystemException, "System.IO.IOException", "I/O error occurred.")

/// An argument was wrong; the message ends with the parameter's name when one is given.
class ArgumentException : public SystemException {
public:
    explicit ArgumentException(std::string message = "Value does not fall within the expected range.",
                               std::string paramName = {}, std::exception_ptr inner = nullptr);
    const std::string& ParamName() const { return _paramName; }
    std::string_view TypeName() const override { return "System.ArgumentException"; }

protected:
    std::string _paramName;
};

/// A required argument was absent: "Value cannot be null. (Parameter 'name')".
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName);
    ArgumentNullException(std::string paramName, std::string message);
    std::string_view TypeName() const override { return "System.ArgumentNullException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName);
    ArgumentOutOfRangeException(std::string paramName, std::string message);
    std::string_view TypeName() const override { return "System.ArgumentOutOfRangeException"; }
};

/// An item with the same key was already in a map.
class DuplicateKeyException : public ArgumentException {
public:
    explicit DuplicateKeyException(std::string_view key);
};

class KeyNotFoundException : public SystemException {
public:
    explicit KeyNotFoundException(std::string message = "The given key was not present in the dictionary.")
        : SystemException(std::move(message)) {}
    static KeyNotFoundException ForKey(std::string_view key);
    std::string_view TypeName() const override { return "System.Collections.Generic.KeyNotFoundException"; }
};

class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(std::string objectName);
    const std::string& ObjectName() const { return _objectName; }
    std::string_view TypeName() const override { return "System.ObjectDisposedException"; }

private:
    std::string _objectName;
};

class OperationCanceledException : public SystemException {
public:
    explicit OperationCanceledException(std::string message = "The operation was canceled.",
                                        std::exception_ptr inner = nullptr)
        : SystemException(std::move(message), inner) {}
    std::string_view TypeName() const override { return "System.OperationCanceledException"; }
};

/// Raised by awaiting a cancelled task.
class TaskCanceledException : public OperationCanceledException {
public:
    explicit TaskCanceledException(std::string message = "A task was canceled.")
        : OperationCanceledException(std::move(message)) {}
    std::string_view TypeName() const override { return "System.Threading.Tasks.TaskCanceledException"; }
};

/// Several errors at once; the message lists each inner message in parentheses.
class AggregateException : public Exception {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner);
    AggregateException(std::string message, std::vector<std::exception_ptr> inner);
    const std::vector<std::exception_ptr>& InnerExceptions() const { return _inner_list; }
    std::string_view TypeName() const override { return "System.AggregateException"; }

private:
    std::vector<std::exception_ptr> _inner_list;
};

/// Type name and message of any error ("System.Exception" style names for foreign ones).
std::string_view ErrorTypeName(const std::exception_ptr& error);
std::string ErrorMessage(const std::exception_ptr& error);
/// "Type: message", then each cause as " ---> Type: message" with the end-of-cause marker.
std::string FullText(const std::exception_ptr& error);
std::string FullText(const std::exception& error);
/// The stack trace an error carries as its data "StackTrace" (a text); empty when it has none.
std::string StackTraceOf(const std::exception_ptr& error);
/// True when the error is (or derives from) OperationCanceledException.
bool IsCancellation(const std::exception_ptr& error);

}  // namespace Platform
