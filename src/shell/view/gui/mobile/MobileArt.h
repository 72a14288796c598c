#pragma once
// The boot screens' art on the vector display list: library symbols made by
// class name, their named children and labelled frames, and the sizes the
// screens scale by. Works before the framework and the dialog bases exist.

#include <string>

#include "rt/vector/Container.h"
#include "rt/vector/MovieClip.h"

class MobileArt {
public:
    // A new instance of the symbol; an empty clip (logged) when no library has it.
    static rt::vector::DisplayObjectPtr create(const std::string& className);
    // A child by a dotted path, or null.
    static rt::vector::DisplayObjectPtr child(const rt::vector::DisplayObjectPtr& parent, const std::string& path);
    static rt::vector::MovieClipPtr clip(const rt::vector::DisplayObjectPtr& parent, const std::string& path);
    // Stops the clip on the frame of the label, else on frame 1; nothing is logged.
    static void stopAtLabelOrFirst(const rt::vector::MovieClipPtr& clip, const std::string& label);
    // The setting LANGUAGE, "en" when empty.
    static std::string language();
    // The full screen the boot screens fill: the framework's dimensions, else
    // the vector stage's size.
    static double fullWidth();
    static double fullHeight();
    // The stage the boot screens go on (the vector display list), or null.
    static rt::vector::Stage* stage();
};
