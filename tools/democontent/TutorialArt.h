#pragma once
// The "Tutorial" library: the room pictures of the guided first visit (large
// and small screens) with their three frames, the skip buttons, the hands and
// the pointing arrow.

#include <string>

namespace democontent {
class LibraryMaker;
void tutorialArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);
}  // namespace democontent
