#pragma once
// Errors that nothing caught on their way up the loop. The application's loop
// hands each one here; listeners decide what to report.

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "rt/core/Runtime.h"

namespace rt {

// An error that carries the runtime's error id.
class CodedError : public std::runtime_error {
public:
    CodedError(int id, const std::string& message) : std::runtime_error(message), id_(id) {}
    int errorId() const { return id_; }

private:
    int id_;
};

struct UncaughtError {
    enum class Kind { Error, ErrorEvent, Other };
    Kind kind = Kind::Other;
    int errorId = 0;
    std::string text;   // the error's text form
    std::string stack;  // what is known of where it came from (errors only)
};

class UncaughtErrors {
public:
    using Listener = std::function<void(const UncaughtError&)>;

    static Subscription listen(Listener listener);
    // Hands the error to every listener; false when nobody listens.
    static bool report(const UncaughtError& error);
    // The error being handled in a catch block, in this form.
    static UncaughtError fromCurrentException();
    static void reset();
};

}  // namespace rt
