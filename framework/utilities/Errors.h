#pragma once

#include <stdexcept>
#include <string>

namespace VNCore {

/// A caller passed a value that the operation cannot take.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}

    ArgumentException(const std::string& message, const std::string& argumentName)
        : std::invalid_argument(message + " (argument \"" + argumentName + "\")")
    {
    }
};

/// A required argument is absent.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& argumentName)
        : ArgumentException("A value is required", argumentName)
    {
    }
};

/// An argument lies outside the allowed range.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(const std::string& argumentName)
        : ArgumentException("The value is out of range", argumentName)
    {
    }
};

/// Stored or received data is not in the form that it must have.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An operation of a contract that this implementation does not offer.
class NotImplementedException : public std::logic_error {
public:
    NotImplementedException() : std::logic_error("The operation is not implemented") {}
};

} // namespace VNCore
