#pragma once
// The carrier of the application's display font (amounts, levels, the
// loading text), registered under the alias "Font_BigNoodleTitling". The
// typeface is artwork that comes with the installation: DejaVu Sans Bold
// (fonts/DejaVuSans-Bold.ttf, else the system's copy).

#include "engine/managers/FontManager.h"

class Font_BigNoodleTitling {
public:
    static constexpr const char* ALIAS = "Font_BigNoodleTitling";
    static constexpr const char* FACE_FILE = "DejaVuSans-Bold.ttf";
    static const FontManager::FontClass& font();
};
