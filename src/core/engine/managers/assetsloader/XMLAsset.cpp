/*
 * Copies the raw bytes into an XML value; without bytes, content() is an empty any, not one
 * holding null.
 */
#include "engine/managers/assetsloader/XMLAsset.h"

rt::Value XMLAsset::xml() const {
    if (!data_) return rt::Value::null();
    return rt::Value::xml(std::string(data_->begin(), data_->end()));
}

std::any XMLAsset::content() const { return data_ ? std::any(xml()) : std::any(); }
