/*
 * Registers one font class with FontManager, under the alias that the class itself declares.
 */
#include "FontAssets.h"

#include "Font_BigNoodleTitling.h"
#include "engine/managers/FontManager.h"

void FontAssets::init() {
    FontManager::registerApplicationFont(Font_BigNoodleTitling::font(), Font_BigNoodleTitling::ALIAS);
}
