/*
 * Turns chat records into laid-out text lines with clickable nicknames and inline smiles.
 * addMessages filters and sorts the new records into entries, checkMessages reduces the oldest
 * ones to stubs, and render lays out what is not yet shown and positions the lines. An entry goes
 * from Loaded to Displayed to Removed and keeps its index in messages_ throughout, because line
 * names and lastRemovedId_ refer to that index. The engine must be owned by a shared_ptr before
 * messages are laid out, since the graphics call shared_from_this.
 */
#include "engine/text/ChatEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/classes/Locale.h"
#include "engine/utils/StringUtils.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextBlock.h"
#include "rt/vector/TextField.h"

using rt::vector::ContentElementPtr;
using rt::vector::DisplayObjectPtr;
using rt::vector::ElementFormat;
using rt::vector::make;
using rt::vector::MouseEvent;

namespace {
// Nil becomes an empty text, so a missing field does not show up as a word in the chat.
std::string textOf(const rt::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isNil()) return "";
    return v.toString();
}

// A key in plain decimal notation that fits a 64-bit integer.
bool plainInteger(const std::string& key, long long& out) {
    size_t digits = key.size() - (!key.empty() && key[0] == '-' ? 1 : 0);
    // Eighteen digits stay below the 64-bit limit, so stoll cannot overflow. Leading zeros and
    // "-0" are refused too, which leaves one spelling per number: "7" passes, "07" does not.
    if (digits == 0 || digits > 18) return false;
    size_t first = key.size() - digits;
    if (key[first] == '0' && digits > 1) return false;
    for (size_t i = first; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    if (key == "-0") return false;
    out = std::stoll(key);
    return true;
}

// Removes a whole UTF-8 character. Continuation bytes have the form 10xxxxxx, so the loop steps
// back to the lead byte: for the bytes C3 A9 it moves from A9 to C3 and erases both.
void dropLastCharacter(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80) --i;
    s.erase(i);
}

}  // namespace

ChatEngine::ChatEngine(Dictionary mapper, ElementFormat formatting, double width, bool newMessagesOnTop)
    : formatting(std::move(formatting)),
      mapper_(std::move(mapper)),
      width_(width),
      newMessagesOnTop_(newMessagesOnTop) {
    setY(5);
    createRegexpFromMapper();
}

// A known code is replaced in place and a new one goes to the end. The order matters, because cut
// takes the first code that matches. Lines already displayed are not laid out again.
void ChatEngine::setDictionaryElement(const std::string& code, Smile entry) {
    auto it = std::find_if(mapper_.begin(), mapper_.end(), [&](const auto& e) { return e.first == code; });
    if (it != mapper_.end())
        it->second = std::move(entry);
    else
        mapper_.emplace_back(code, std::move(entry));
    createRegexpFromMapper();
}

void ChatEngine::createRegexpFromMapper() {
    // Codes are matched as plain texts, so no code can break the matching;
    // an empty code would match everywhere and is left out.
    codes_.clear();
    for (auto& [code, smile] : mapper_)
        if (!code.empty()) codes_.push_back(code);
}

// Splits a text into plain pieces (false) and codes (true). With the code ":)" the text "a:)b"
// gives "a", ":)" and "b". A text that begins with a code yields an empty plain piece first, and
// without codes the whole text comes back as one piece.
std::vector<std::pair<std::string, bool>> ChatEngine::cut(const std::string& text) const {
    std::vector<std::pair<std::string, bool>> pieces;
    size_t from = 0;
    for (size_t i = 0; i < text.size() && !codes_.empty();) {
        const std::string* hit = nullptr;
        // The earlier code wins at the same position: if ":" stands before ":)", the longer one is
        // never found.
        for (auto& code : codes_)
            if (text.compare(i, code.size(), code) == 0) {
                hit = &code;
                break;
            }
        if (!hit) {
            ++i;
            continue;
        }
        pieces.emplace_back(text.substr(from, i - from), false);
        pieces.emplace_back(*hit, true);
        i += hit->size();
        from = i;
    }
    pieces.emplace_back(text.substr(from), false);
    return pieces;
}

void ChatEngine::addMessages(const rt::Value& messages) {
    if (!messages.isContainer()) return;
    std::vector<std::pair<long long, std::string>> taken;
    for (const std::string& key : messages.keys()) {
        // The key is remembered before it is checked, so a key is considered once, whether its
        // record is taken or refused.
        if (!seen_.insert(key).second) continue;
        long long n = 0;
        if (!plainInteger(key, n) || !messages.get(key).isObject()) continue;
        taken.emplace_back(n, key);
    }
    // Sorts by number, so "9" comes before "10". Just this batch is sorted; it goes after the
    // messages already held, even if its numbers are lower.
    std::stable_sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    bool appended = false;
    for (auto& [n, key] : taken) {
        Entry e;
        e.id = key;
        // A deep copy, so later changes to the caller's records do not reach the stored entry.
        e.record = messages.get(key).deepCopy();
        e.messageId = e.record.has("id") ? textOf(e.record["id"]) : key;
        e.system = textOf(e.record["nickName"]) == SYSTEM_MESSAGE;
        e.text = textOf(e.record["message"]);
        if (!e.system) {
            e.textFormat = cloneTextFormat(textFormatOf(e.record["nickNameTextFormat"]));
            // An infinite or NaN offset would spoil the position of the nickname, so it becomes 0.
            double y = e.record["textDescriptorLoginExtraY"].asNumber(0);
            e.loginExtraY = std::isfinite(y) ? y : 0;
        } else {
            e.systemFormat = createChatSystemMessageElementFormat();
            std::vector<std::string> parts = StringUtils::split(e.text, BLOCK_SEPARATOR);
            // Two or three parts carry no user name, so the text becomes empty and the entry is
            // dropped below. With four parts the time is left empty.
            if (parts.size() > 1) {
                // A block notice: the user name is the fourth part, the block time the fifth.
                e.text = parts.size() >= 4
                             ? Locale::TEx("chatMessageBlockUser", parts[3], parts.size() >= 5 ? parts[4] : "")
                             : "";
            }
        }
        e.status = Status::Loaded;
        if (e.text.empty()) continue;
        messages_.push_back(std::move(e));
        appended = true;
    }
    if (!appended) return;
    checkMessages();
    render(false);
}

bool ChatEngine::hasNewMessages(const rt::Value& messages) const {
    for (const std::string& key : messages.keys())
        if (std::none_of(messages_.begin(), messages_.end(), [&](const Entry& e) { return e.messageId == key; }))
            return true;
    return false;
}

// Walks from newest to oldest and keeps maxMessagesCount entries. With a limit of 3 and entries 0
// to 4, entries 4, 3 and 2 stay, 1 and 0 become stubs, and lastRemovedId_ becomes 1. Removed
// entries thus form an unbroken run at the front, which is why the walk may stop at the first one
// it meets.
void ChatEngine::checkMessages() {
    size_t count = 0;
    std::optional<size_t> newestStub;
    for (size_t i = messages_.size(); i-- > 0;) {
        Entry& e = messages_[i];
        if (e.status == Status::Removed) break;
        if (++count <= maxMessagesCount) continue;
        Entry stub;
        stub.id = e.id;
        stub.messageId = e.messageId;
        stub.record = rt::Value::null();
        stub.status = Status::Removed;
        // The stub replaces the entry instead of erasing it: the record and formats are released
        // while later indices stay valid.
        e = std::move(stub);
        if (!newestStub) newestStub = i;
    }
    if (newestStub && *newestStub > lastRemovedId_) lastRemovedId_ = *newestStub;
}

// A full render drops the lines and lays out every entry that is not removed. Otherwise just the
// lines of removed entries go and the Loaded entries are added.
void ChatEngine::render(bool full) {
    if (full) {
        removeChildren();
    } else {
        // Collected first, because removing a child while looping over children() would disturb
        // the loop.
        std::vector<DisplayObjectPtr> gone;
        for (auto& line : children()) {
            const std::string& name = line->name();
            long long index = -1;
            // layOut names lines by entry and line, so "12_0" belongs to entry 12. Children with
            // other names are left alone.
            if (!plainInteger(name.substr(0, name.find('_')), index)) continue;
            if (index >= 0 && static_cast<size_t>(index) < messages_.size() &&
                messages_[static_cast<size_t>(index)].status == Status::Removed)
                gone.push_back(line);
        }
        for (auto& line : gone) removeChild(line.get());
    }
    // Entries before lastRemovedId_ are stubs, so the loop can skip them. The one at that index
    // may be a stub as well, hence the check below.
    for (size_t i = lastRemovedId_; i < messages_.size(); ++i) {
        Entry& e = messages_[i];
        if (e.status == Status::Removed) continue;
        if (!full && e.status != Status::Loaded) continue;
        e.status = Status::Displayed;
        layOut(i);
    }
    int n = numChildren();
    // Places lines by child order. With three lines and the newest on top, child 0 lands two
    // pitches down and child 2 at the top.
    for (int k = 0; k < n; ++k) getChildAt(k)->setPosition(0, (newMessagesOnTop_ ? n - 1 - k : k) * linePitch());
}

// Builds one entry's content as a row of elements: the nickname graphic unless it is a system
// message, then text pieces and smiles. The text block breaks the row into lines of width_, which
// become children.
void ChatEngine::layOut(size_t index) {
    const Entry& e = messages_[index];
    std::vector<ContentElementPtr> elements;
    ElementFormat textFormat = formatting;
    textFormat.baselineShift = 1;
    if (e.system) textFormat = e.systemFormat;
    if (!e.system) {
        DisplayObjectPtr nick = nickGraphic(e);
        elements.push_back(
            std::make_shared<rt::vector::GraphicElement>(nick, nick->width(), nick->height(), formatting));
    }
    bool last = index + 1 == messages_.size();
    for (const auto& cutPiece : cut(e.text + "\n")) {
        const std::string& piece = cutPiece.first;
        DisplayObjectPtr smile;
        if (cutPiece.second) {
            auto it = std::find_if(mapper_.begin(), mapper_.end(), [&](const auto& s) { return s.first == piece; });
            if (it != mapper_.end()) smile = smileGraphic(it->second, last);
        }
        elements.push_back(std::make_shared<rt::vector::TextElement>(" ", textFormat));
        // The comma joins both push_backs into one statement, so the space after a smile belongs
        // to this branch. A code whose factory returns no graphic falls through to the else and is
        // shown as its own text.
        if (smile)
            elements.push_back(
                std::make_shared<rt::vector::GraphicElement>(smile, smile->width(), smile->height(), textFormat)),
                elements.push_back(std::make_shared<rt::vector::TextElement>(" ", textFormat));
        else
            elements.push_back(std::make_shared<rt::vector::TextElement>(piece, textFormat));
    }
    rt::vector::TextBlock block(std::make_shared<rt::vector::GroupElement>(std::move(elements), formatting));
    block.baselineZero = rt::vector::TextBlock::BaselineZero::Ascent;
    std::vector<rt::vector::TextLinePtr> lines = block.createTextLines(width_);
    for (size_t k = 0; k < lines.size(); ++k) lines[k]->setName(std::to_string(index) + "_" + std::to_string(k));
    // render places later children higher in this mode, so the lines go in backwards to keep a
    // wrapped message readable: 5_1 is added before 5_0, and 5_0 ends up above it.
    if (newMessagesOnTop_) std::reverse(lines.begin(), lines.end());
    for (auto& line : lines) addChild(line);
}

std::string ChatEngine::nameSuffix() const {
    rt::Random& random = rt::Random::named("ChatEngine");
    auto draw = [&] { return std::to_string(std::lround(random.uniform() * 1000)); };
    // Drawn in separate declarators, which fixes their order; inside the sum below the order of
    // the two calls would be unspecified.
    std::string a = draw(), b = draw();
    return "$" + rt::numberToString(std::floor(rt::Runtime::wallClockMs())) + "$" + a + "$" + b;
}

DisplayObjectPtr ChatEngine::nickGraphic(const Entry& e) {
    auto field = make<rt::vector::TextField>();
    field->setEmbedFonts(true);
    field->setSelectable(false);
    field->setAutoSize("left");
    rt::vector::TextFormat format = e.textFormat;
    // A nickname colour of -1 means none of its own, so the general font colour applies.
    format.color = static_cast<uint32_t>(nickNameFontColor_ == -1 ? fontColor_ : nickNameFontColor_) & 0xffffff;
    field->setDefaultTextFormat(format);
    std::string nick = textOf(e.record["nickName"]);
    field->setText(nick + ":");
    field->setY(e.loginExtraY);
    auto graphic = make<rt::vector::Sprite>();
    graphic->addChild(field);
    // Shortens the name one character at a time until it fits, so "Maria" may become "Mari..: ".
    // The test for an empty name ends the loop when even the dots are too wide.
    while (graphic->width() > width_ && !nick.empty()) {
        dropLastCharacter(nick);
        field->setText(nick + "..: ");
    }
    graphic->setButtonMode(true);
    graphic->setUseHandCursor(true);
    graphic->setMouseChildren(false);
    // The name carries the external id and message id between percent signs; the suffix makes
    // names of repeated graphics differ.
    graphic->setName("logins%" + textOf(e.record["idExternal"]) + "%" + e.messageId + nameSuffix());
    // The listeners hold a weak pointer, so they do not keep the engine alive and do nothing once
    // it is gone. The handler member is read when the event fires, so one assigned after the
    // layout still works.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    auto pass = [self](Handler ChatEngine::*handler) {
        return [self, handler](rt::Event& ev) {
            auto engine = std::static_pointer_cast<ChatEngine>(self.lock());
            if (engine && (engine.get()->*handler)) (engine.get()->*handler)(ev);
        };
    };
    auto owner = shared_from_this();
    graphic->addEventListener(MouseEvent::MOUSE_OVER, pass(&ChatEngine::onGraphicElementOver), owner);
    graphic->addEventListener(MouseEvent::MOUSE_OUT, pass(&ChatEngine::onGraphicElementOut), owner);
    graphic->addEventListener(MouseEvent::CLICK, pass(&ChatEngine::onGraphicElementClick), owner);
    return graphic;
}

DisplayObjectPtr ChatEngine::smileGraphic(const Smile& smile, bool last) {
    DisplayObjectPtr graphic = smile.element ? smile.element() : nullptr;
    if (!graphic) return nullptr;
    // Animated smiles are stopped on their first frame unless they belong to the newest entry.
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(graphic.get()); clip && !last && clip->totalFrames() > 1)
        clip->gotoAndStop(1);
    double h = graphic->height();
    // Scales the smile to 1.75 times the font size: at size 12 a graphic 42 high gets 21 / 42 =
    // 0.5, times smilesSizeMultiplayer. Zero height is skipped to avoid dividing by it.
    if (h > 0) graphic->setScale(formatting.fontSize * 1.75 / h * smilesSizeMultiplayer);
    graphic->setName(smile.name + nameSuffix());
    std::weak_ptr<DisplayObject> self = weak_from_this();
    auto owner = shared_from_this();
    const std::pair<const char*, Handler ChatEngine::*> hooks[] = {
        {MouseEvent::MOUSE_OVER, &ChatEngine::onGraphicElementOver},
        {MouseEvent::MOUSE_OUT, &ChatEngine::onGraphicElementOut}};
    for (const auto& [type, member] : hooks)
        graphic->addEventListener(
            type,
            // clang before 16 cannot capture a structured binding by name.
            [self, hook = member](rt::Event& ev) {
                auto engine = std::static_pointer_cast<ChatEngine>(self.lock());
                if (engine && (*engine).*hook) ((*engine).*hook)(ev);
            },
            owner);
    return graphic;
}

// Needs a full render, because a new size changes where lines break. System entries keep their own
// format, and currentFontSize_ passes the size on to nicknames that arrive later.
void ChatEngine::setFontSize(double size) {
    formatting.fontSize = size;
    for (Entry& e : messages_)
        if (!e.system && e.status != Status::Removed) e.textFormat.size = size;
    currentFontSize_ = size;
    render(true);
}

// Affects entries laid out from now on; displayed lines keep their colour until a full render such
// as the one in setFontSize.
void ChatEngine::setFontColor(uint32_t rgb) {
    formatting.color = rgb & 0xffffff;
    fontColor_ = rgb & 0xffffff;
    render(false);
}

void ChatEngine::setNickNameFontColor(int64_t rgb) {
    // The signed 64-bit parameter leaves room for negative values beside the whole colour range;
    // they are folded into -1, which nickGraphic reads as "use the font colour".
    nickNameFontColor_ = rgb < 0 ? -1 : rgb & 0xffffff;
    render(false);
}

// Takes the look from the record but the size from the engine, with no extra leading or letter
// spacing, so a record cannot set its own nickname size.
rt::vector::TextFormat ChatEngine::cloneTextFormat(const rt::vector::TextFormat& source) const {
    rt::vector::TextFormat f;
    f.align = source.align;
    f.bold = source.bold;
    f.color = source.color;
    f.font = source.font;
    f.size = currentFontSize_;
    f.leading = 0;
    f.letterSpacing = 0;
    return f;
}

// Writes just the attributes that are set, so reading the value back with textFormatOf leaves the
// others unset.
rt::Value ChatEngine::textFormatValue(const rt::vector::TextFormat& format) {
    rt::Value v = rt::Value::object();
    if (format.font) v.set("font", *format.font);
    if (format.size) v.set("size", *format.size);
    if (format.color) v.set("color", static_cast<double>(*format.color));
    if (format.bold) v.set("bold", *format.bold);
    if (format.italic) v.set("italic", *format.italic);
    if (format.align) v.set("align", *format.align);
    if (format.leading) v.set("leading", *format.leading);
    if (format.letterSpacing) v.set("letterSpacing", *format.letterSpacing);
    return v;
}

rt::vector::TextFormat ChatEngine::textFormatOf(const rt::Value& v) {
    rt::vector::TextFormat f;
    if (!v.isObject()) return f;
    auto number = [&](const char* key) -> std::optional<double> {
        rt::Value n = v[key];
        // A wrong type, NaN or infinity leaves the attribute unset instead of failing the whole
        // format.
        if (!n.isNumber() || !std::isfinite(n.asNumber())) return std::nullopt;
        return n.asNumber();
    };
    if (v["font"].isString()) f.font = v["font"].asString();
    f.size = number("size");
    // The number check guards the conversion; the mask then keeps the low 24 bits, so 0x1ff0000
    // becomes 0xff0000.
    if (auto c = number("color")) f.color = v["color"].toUint() & 0xffffff;
    if (v["bold"].isBool()) f.bold = v["bold"].asBool();
    if (v["italic"].isBool()) f.italic = v["italic"].asBool();
    if (v["align"].isString()) f.align = v["align"].asString();
    f.leading = number("leading");
    f.letterSpacing = number("letterSpacing");
    return f;
}

// Fixed values, copied into the entry when it arrives, so the engine's font size and colour
// setters do not change system messages.
ElementFormat ChatEngine::createChatSystemMessageElementFormat() {
    ElementFormat f;
    f.fontDescription.fontName = "Quorvel_a_Futurica_regular_CFF";
    f.fontDescription.bold = true;
    f.fontDescription.italic = false;
    f.fontSize = 11;
    f.color = 0xff0000;
    return f;
}
