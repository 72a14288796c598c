#pragma once
// The "Popup" library's support dialog (two tabs, the inbox, one message's
// page, the form) and its two inbox rows, unread and read.

#include <string>

namespace democontent {

class LibraryMaker;

void supportArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);

}  // namespace democontent
