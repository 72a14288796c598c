#pragma once
// Lays the room chat's messages out as lines of rich text (rt::vector's
// TextBlock) inside itself: each message is the sender's nick name (a
// clickable graphic) followed by its text, in which every emoticon code of the
// dictionary becomes a graphic; system messages take a red bold format and
// block notices become a sentence. Holds the newest maxMessagesCount messages;
// older ones become stubs and lose their lines. The owner adds it to the
// message area and hands it the records the chat client receives.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "rt/core/Value.h"
#include "rt/vector/ContentElement.h"
#include "rt/vector/ElementFormat.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextFormat.h"

class ChatEngine;
using ChatEnginePtr = std::shared_ptr<ChatEngine>;

class ChatEngine : public rt::vector::Sprite {
public:
    // The nick name the server gives its own lines.
    static constexpr const char* SYSTEM_MESSAGE = "ChatEngine::SYSTEM_MESSAGE";
    static constexpr int maxMessagesCount = 50;
    // Separates the parts of a block notice (a system line).
    static constexpr const char* BLOCK_SEPARATOR = "||";

    // An emoticon: a graphic class, made anew for each occurrence, and the
    // name its graphics carry.
    struct Smile {
        std::function<rt::vector::DisplayObjectPtr()> element;
        std::string name;
    };
    // Codes in the order they were added; a code matches as plain text.
    using Dictionary = std::vector<std::pair<std::string, Smile>>;

    enum class Status { Loaded, Displayed, Removed };
    struct Entry {
        std::string id;         // the message's key
        std::string messageId;  // the record's "id" (the key when it has none)
        rt::Value record;       // the record as handed in (null for a stub)
        bool system = false;
        rt::vector::TextFormat textFormat;       // ordinary messages: the nick's format
        rt::vector::ElementFormat systemFormat;  // system messages: every element's format
        double loginExtraY = 0;                  // the nick's offset within its line
        std::string text;
        Status status = Status::Loaded;
    };

    using Handler = std::function<void(rt::Event&)>;

    ChatEngine(Dictionary mapper, rt::vector::ElementFormat formatting, double width, bool newMessagesOnTop = false);

    // Adds or replaces a code.
    void setDictionaryElement(const std::string& code, Smile entry);
    // An object keyed by message id (decimal), each value a record with
    // "id", "idExternal", "nickName", "message" and, for ordinary messages,
    // "nickNameTextFormat" (textFormatValue) and "textDescriptorLoginExtraY".
    // A key handed in once is never taken again.
    void addMessages(const rt::Value& messages);
    // Whether some key is not the "id" of a held entry or stub.
    bool hasNewMessages(const rt::Value& messages) const;

    double fontSize() const { return formatting.fontSize; }
    // Lays every message out again; system messages keep their size.
    void setFontSize(double size);
    // Later messages take the colour.
    void setFontColor(uint32_t rgb);
    // -1: the font colour.
    int64_t nickNameFontColor() const { return nickNameFontColor_; }
    void setNickNameFontColor(int64_t rgb);

    // Pointer over, out and click of the nick names; over and out of the emoticons.
    Handler onGraphicElementOver;
    Handler onGraphicElementOut;
    Handler onGraphicElementClick;

    // The base format as last changed.
    rt::vector::ElementFormat formatting;
    double smilesSizeMultiplayer = 1;

    const std::vector<Entry>& messages() const { return messages_; }
    size_t lastRemovedId() const { return lastRemovedId_; }
    double paragraphWidth() const { return width_; }
    double linePitch() const { return formatting.fontSize * 1.5; }

    // A text format as a record's "nickNameTextFormat", and back.
    static rt::Value textFormatValue(const rt::vector::TextFormat& format);
    static rt::vector::TextFormat textFormatOf(const rt::Value& value);
    // The format of system lines: bold red at 11.
    static rt::vector::ElementFormat createChatSystemMessageElementFormat();

protected:
    const char* kindName() const override { return "ChatEngine"; }

private:
    void createRegexpFromMapper();
    // The message's text cut at every code, each piece with whether it is a code.
    std::vector<std::pair<std::string, bool>> cut(const std::string& text) const;
    void checkMessages();
    void render(bool full);
    void layOut(size_t index);
    rt::vector::DisplayObjectPtr nickGraphic(const Entry& entry);
    rt::vector::DisplayObjectPtr smileGraphic(const Smile& smile, bool last);
    std::string nameSuffix() const;
    rt::vector::TextFormat cloneTextFormat(const rt::vector::TextFormat& source) const;

    Dictionary mapper_;
    std::vector<std::string> codes_;
    double width_;
    bool newMessagesOnTop_;
    double currentFontSize_ = 10;
    uint32_t fontColor_ = 0;
    int64_t nickNameFontColor_ = -1;
    std::unordered_set<std::string> seen_;
    std::vector<Entry> messages_;
    size_t lastRemovedId_ = 0;
};
