#pragma once

#include <exception>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "classlib/core/description_limits.h"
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
    if (message.size() > kMaxMessageBytes) {
      // Cut at the start of a character, and marked with an ellipsis.
      std::size_t end = kMaxMessageBytes - 3;
      while ((static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
      message.resize(end);
      message += "\xE2\x80\xA6";
    }
    return EReadError(std::move(message));
  }
};

}  // namespace classlib
