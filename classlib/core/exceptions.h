#pragma once

#include <exception>
#include <initializer_list>
#include <string_view>
#include <utility>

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
  // The form every such message takes: "Error reading <where>: <what>", with <what> given
  // in pieces, so that no caller builds the text itself.
  static EReadError At(std::string_view where, std::initializer_list<std::string_view> what) {
    String message = "Error reading ";
    message += where;
    message += ": ";
    for (const std::string_view piece : what) message += piece;
    return EReadError(std::move(message));
  }
};

}  // namespace classlib
