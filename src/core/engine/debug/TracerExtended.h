#pragma once
// The object dumper: turns any value into a multi-line text framed by
// "---BOTE---" and "---EOTE---", one member per line, tabs for depth. Shared
// and cyclic parts are written once; secret fields show only whether they are set.

#include <string>
#include <vector>

#include "rt/core/Value.h"

class TracerExtended {
public:
    static constexpr int MAX_NUMBER_LEVELS = 255;

    // The dump with the full depth; title parts are joined with " | ".
    static std::string obj(const rt::Value& value, const std::vector<std::string>& titleParts = {});
    // The dump with a chosen depth limit.
    static std::string lev(const rt::Value& value, int maxLevels, const std::vector<std::string>& titleParts = {});
    // Joins the values with " | "; only traced when DoNotTrace is off.
    static std::string str(const std::vector<rt::Value>& values);

    // The type line's name: "int", "Number", "String", "Array", "Object", a
    // typed object's class ("package::Class"), "null".
    static std::string typeName(const rt::Value& v);

    static bool DoNotTrace;
    static bool DoNotBroadcast;
    static void reset();
};
