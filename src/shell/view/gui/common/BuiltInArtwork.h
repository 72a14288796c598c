#pragma once
// For a dialog that draws its own artwork: the artwork registered under the
// class's SYMBOL before the base construction looks for it, and the class
// name for that construction:
// `FullScreenBackground(bool flag) : DialogOf(flag, builtInArtwork<FullScreenBackground>(&makeArtwork))`

#include <memory>
#include <string>

#include "engine/display/UIContainer.h"
#include "framework/LibraryClasses.h"

template <class Dialog>
std::string builtInArtwork(std::shared_ptr<void> (*make)()) {
    UIContainer::registerClass(LibraryClass::define(Dialog::SYMBOL, make));
    return Dialog::QUALIFIED_NAME;
}
