#include "model/common/Project.h"

#include "model/common/Settings.h"

bool Project::isA(std::initializer_list<std::string> codes) {
    rt::Value pname = Settings::getSetting("PNAME");
    if (!pname.isString()) return false;
    for (const auto& c : codes)
        if (pname.asString() == c) return true;
    return false;
}
