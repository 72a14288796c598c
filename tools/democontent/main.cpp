// slots-democontent OUT_DIR [--contact-sheet FILE]: writes the demo content
// set under OUT_DIR (the program's "app:/" folder in the build tree).
#include <cstdio>
#include <cstring>
#include <string>

#include "democontent/DemoContent.h"
#include "rt/core/StaticState.h"

// Exits with 2 for a wrong command line, 1 when making or writing fails, and 0 on success.
int main(int argc, char** argv) {
    std::string out, sheet;
    for (int i = 1; i < argc; ++i) {
        // The flag needs a value after it; as the last argument it falls through to the usage
        // message, as does a second folder.
        if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc)
            sheet = argv[++i];
        else if (argv[i][0] != '-' && out.empty())
            out = argv[i];
        else {
            std::fprintf(stderr, "usage: %s OUT_DIR [--contact-sheet FILE.png]\n", argv[0]);
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: %s OUT_DIR [--contact-sheet FILE.png]\n", argv[0]);
        return 2;
    }
    democontent::DemoContent content;
    std::string error;
    // Writing is tried only after making succeeded, and both report through the same string.
    if (!content.make(error) || !content.write(out, error)) {
        std::fprintf(stderr, "slots-democontent: %s\n", error.c_str());
        return 1;
    }
    std::fputs(content.notes().c_str(), stdout);
    // The content is already on disk here, so a failure loses only the sheet.
    if (!sheet.empty() && !content.contactSheet().writePng(sheet)) {
        std::fprintf(stderr, "slots-democontent: cannot write %s\n", sheet.c_str());
        return 1;
    }
    return 0;
}
