#pragma once
// A journal of the social layer's message box: `install()` makes
// `SocialLinks::showMessage` keep each text it is handed, in order.

#include <string>
#include <vector>

#include "engine/social/SocialLinks.h"

namespace testsupport {

struct SocialJournal {
    static std::vector<std::string>& messages() {
        static std::vector<std::string> m;
        return m;
    }
    static void install() {
        messages().clear();
        SocialLinks::get().showMessage = [](const std::string& text) { messages().push_back(text); };
    }
};

}  // namespace testsupport
