#pragma once
// The "Popup" library's gift center: two tabs and a badge, the accept page
// that hosts the list, the send page, the empty state, the two row designs,
// the avatar of a several-messages row and the gift picture.

#include <string>

namespace democontent {
class LibraryMaker;
void giftCenterArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);
}  // namespace democontent
