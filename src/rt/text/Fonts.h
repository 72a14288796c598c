#pragma once
// Fonts by name: bitmap fonts and TrueType fonts (SDL2_ttf). A text field
// whose font is unknown or did not load uses the default TrueType font.

#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "rt/text/BitmapFont.h"

typedef struct _TTF_Font TTF_Font;

namespace rt {

class Fonts {
public:
    static constexpr const char* DEFAULT = "_sans";

    static void registerBitmapFont(const std::string& name, BitmapFontPtr font);
    // Parses .fnt data; a font that does not parse logs an error and is not registered.
    static bool registerBitmapFont(const std::string& name, const std::string& fnt, const TexturePtr& page);
    // TrueType data; data that does not load logs an error and is not registered.
    static bool registerTtf(const std::string& name, Bytes data);
    static bool registerTtfFile(const std::string& name, const std::string& path);

    static BitmapFontPtr bitmapFont(const std::string& name);
    static bool hasTtf(const std::string& name);
    // The TrueType font of a name at a pixel size; the default font for an
    // unknown name; null when not even that is there.
    static TTF_Font* ttf(const std::string& name, int pixelSize);
    static std::string defaultTtfPath();
    static void reset();
};

}  // namespace rt
