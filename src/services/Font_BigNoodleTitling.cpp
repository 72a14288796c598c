/*
 * Holds the display font's carrier, whose face is read when its loader runs.
 */
#include "Font_BigNoodleTitling.h"

#include "FontAssets.h"

const FontManager::FontClass& Font_BigNoodleTitling::font() {
    static const FontManager::FontClass cls{[] { return FontAssets::readFace(FACE_FILE); }, nullptr};
    return cls;
}
