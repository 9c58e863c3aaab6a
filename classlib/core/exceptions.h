#pragma once

#include <exception>
#include <string_view>

#include "classlib/core/string.h"

namespace classlib {

// The base of every error the class library and the program raise on purpose.
class Exception : public std::exception {
 public:
  explicit Exception(String message) : FMessage(std::move(message)) {}
  const String& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  String FMessage;
};

// Unwinds quietly: the application reports it to nobody.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// A form description that cannot be read; the message says what and where.
class EReadError : public Exception {
 public:
  using Exception::Exception;
  // The form every such message takes: "Error reading <where>: <what>".
  static EReadError At(std::string_view where, std::string_view what) {
    return EReadError("Error reading " + String(where) + ": " + String(what));
  }
};

}  // namespace classlib
