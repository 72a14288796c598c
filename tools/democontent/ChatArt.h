#pragma once
// The "Chat" library: the bingo room's chat panel (message area, input line,
// its buttons), the settings popup with the ignore list, the ignore list's
// row, the emoticon picker and its emoticons, the shortcut phrases and the
// actions on another player.

#include <functional>
#include <string>

#include "rt/render/PixelBuffer.h"

namespace democontent {
class LibraryMaker;
// The emoticons' symbol names ("Chat_" + name) and codes, in the picker's order.
struct ChatSmile {
    const char* name;
    const char* code;
    const char* emoji;
};
extern const ChatSmile CHAT_SMILES[6];
void chatArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont,
             const std::function<rt::PixelBuffer(const std::string&)>& emoji);
}  // namespace democontent
