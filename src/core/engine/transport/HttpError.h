#pragma once
// An error answer made by the client itself, in the form the servers use:
// {error: {code, message}}.

#include <string>

#include "rt/core/Value.h"

class HttpError {
public:
    explicit HttpError(std::string code, std::string message = "")
        : code(std::move(code)), message(std::move(message)) {}

    rt::Value getError() const;

    std::string code;
    std::string message;
};
