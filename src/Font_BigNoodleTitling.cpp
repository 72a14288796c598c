/*
 * Builds one shared font class whose loader returns the bytes of the first listed path that opens,
 * or empty bytes when none does.
 */
#include "Font_BigNoodleTitling.h"

#include <fstream>
#include <iterator>

namespace {
// Tried in order, so the earlier path wins when both files exist.
const char* const PATHS[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"};
}

const FontManager::FontClass& Font_BigNoodleTitling::font() {
    static const FontManager::FontClass cls{[] {
        for (const char* path : PATHS) {
            std::ifstream in(path, std::ios::binary);
            if (in) return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        return rt::Bytes();
    }, nullptr};
    return cls;
}
