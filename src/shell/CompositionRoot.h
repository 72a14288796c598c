#pragma once
// The program's one wiring: every seam through which a lower part reaches a
// part above it (or one not built yet) is filled here, once, at start, in
// the order of CompositionRoot.cpp. Tests of the whole shell call the same.

#include <functional>
#include <string>
#include <vector>

class CompositionRoot {
public:
    // Fills every seam. `createApplication` is the boot's last step: it makes
    // the application object (the program keeps it); none leaves the boot's as it is.
    static void wire(std::function<void()> createApplication = nullptr);

    // Every seam member still holding its stand-in, as "Seam.member".
    static std::vector<std::string> unfilled();
    // Debug builds log one line naming them; release builds stay silent.
    static void reportUnfilled();
};
