/*
 * Wraps the stored code and message in one "error" object.
 */
#include "engine/transport/HttpError.h"

rt::Value HttpError::getError() const {
    return rt::Value::object({{"error", rt::Value::object({{"code", code}, {"message", message}})}});
}
