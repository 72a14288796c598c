#include "rt/core/Numeric.h"

#include <string>

#include "rt/core/Log.h"
#include "rt/core/Value.h"

namespace rt::numeric_detail {

void logRefused(std::string_view what, double v) {
    Log::error(std::string(what) + ": " + numberToString(v) + " is not a usable whole number; the default is used");
}

}  // namespace rt::numeric_detail
