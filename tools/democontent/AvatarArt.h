#pragma once
// The twenty game avatars' faces and the stand-alone avatar choice of the
// "Popup" library, whose grid carries the pictures in the artwork itself.

#include <functional>
#include <string>
#include <vector>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

// The emoji of "mcSnout1" ... "mcSnout20", in order.
const std::vector<std::string>& snoutFaces();
// The picture of avatar n (1 to 20), 100 x 100.
rt::PixelBuffer snoutPicture(int n, const std::function<rt::PixelBuffer(const std::string&)>& emoji);
void avatarChoiceArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont,
                     const std::function<rt::PixelBuffer(const std::string&)>& emoji);

}  // namespace democontent
