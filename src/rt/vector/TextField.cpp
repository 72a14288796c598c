/*
 * Keeps a text as code points, breaks it into lines when a size or a drawing is asked for, and
 * paints it through a cached picture of those lines. Edits to the text or its look end in
 * changed(), which marks the layout stale and raises the version that the picture cache and the
 * draw stamp depend on. Typed and pasted text is filtered and then handed to userEdit, which
 * announces the change; text set in code skips both. chars_ is the working copy and text_ its
 * UTF-8 form, so the two must be written together, and selection indices count positions in
 * chars_.
 */
#include "rt/vector/TextField.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "rt/codec/Utf8.h"
#include "rt/input/Keyboard.h"
#include "rt/text/Fonts.h"
#include "rt/textinput/Clipboard.h"
#include "rt/vector/Rasterizer.h"
#include "rt/vector/Revision.h"
#include "rt/vector/Stage.h"
#include "rt/vector/VectorPainter.h"

namespace rt::vector {

namespace {
constexpr double kGutter = 2;
constexpr uint32_t kHome = 36, kEnd = 35;

// Malformed input never stops the decoding. A bad lead byte, a sequence cut off by the end or a
// wrong continuation byte gives U+FFFD and moves on by one byte, so in C3 41 the "A" after the
// broken lead is kept.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        uint32_t cp = 0xfffd;
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            ++i;
            out.push_back(0xfffd);
            continue;
        }
        cp = n == 1 ? c : c & (0x7f >> n);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char d = s[i + k];
            if ((d & 0xc0) != 0x80) ok = false;
            cp = (cp << 6) | (d & 0x3f);
        }
        out.push_back(ok ? cp : 0xfffd);
        i += ok ? n : 1;
    }
    return out;
}

std::string encode(const std::u32string& s) {
    std::string out;
    for (uint32_t cp : s) utf8::append(out, cp);
    return out;
}

bool isBreak(uint32_t c) { return c == '\n' || c == '\r'; }

// Layout asks for the font at scale 1 and the picture at the scale on screen, so line breaks do
// not depend on the zoom.
TTF_Font* fontFor(const TextFormat& f, double scale) {
    int px = std::max(1, static_cast<int>(std::lround(f.size.value_or(12) * scale)));
    TTF_Font* font = Fonts::ttf(f.font.value_or(Fonts::DEFAULT), px);
    if (font) TTF_SetFontStyle(font, Fonts::style(font, f.bold.value_or(false), f.italic.value_or(false)));
    return font;
}
}  // namespace

TextField::TextField(double width, double height) : width_(width), height_(height) {
    format_.font = Fonts::DEFAULT;
    format_.size = 12;
    format_.color = 0;
    format_.align = "left";
}

// The dirty flag covers the lines and the version covers the picture. A setter that skipped this
// call would leave the old ones in use.
void TextField::changed() {
    dirty_ = true;
    ++version_;
    noteChange();
}

void TextField::setText(std::string t) {
    std::u32string next = decode(t);
    for (auto& c : next)
        if (c == '\r') c = '\n';
    // The same text again (a progress figure set every frame) changes nothing.
    if (next == chars_) return;
    chars_ = std::move(next);
    // Encoding again from chars_ makes text() return the normalised form, with "\n" for "\r" and
    // U+FFFD for broken bytes.
    text_ = encode(chars_);
    int n = length();
    // A shorter text could leave the selection past its end, and the substr calls in the editing
    // code need indices within the text.
    selBegin_ = std::min(selBegin_, n);
    selEnd_ = std::min(selEnd_, n);
    changed();
}

void TextField::setType(std::string t) {
    type_ = t == INPUT ? INPUT : DYNAMIC;
    changed();
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
    format_ = format_.merged(f);
    changed();
}

void TextField::setTextFormat(const TextFormat& f, int, int) { setDefaultTextFormat(f); }

void TextField::setTextColor(uint32_t rgb) {
    format_.color = rgb & 0xffffff;
    changed();
}

void TextField::setMultiline(bool on) {
    multiline_ = on;
    changed();
}
void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    changed();
}
void TextField::setDisplayAsPassword(bool on) {
    password_ = on;
    changed();
}
void TextField::setAutoSize(std::string a) {
    autoSize_ = (a == "left" || a == "center" || a == "right") ? a : "none";
    changed();
}
void TextField::setBorder(bool on, uint32_t rgb) {
    border_ = on, borderColor_ = rgb;
    changed();
}
void TextField::setBackground(bool on, uint32_t rgb) {
    background_ = on, backgroundColor_ = rgb;
    changed();
}

// With auto size on, the next layout replaces the height set here, and the width as well unless
// word wrap is on.
void TextField::setWidth(double w) {
    width_ = std::max(0.0, w);
    changed();
}
void TextField::setHeight(double h) {
    height_ = std::max(0.0, h);
    changed();
}

// Later entries override earlier ones. For "a-z^m", the letter "m" is first allowed by the range,
// then "^" turns include off and the single "m" refuses it, while "b" stays allowed.
bool TextField::allows(uint32_t c) const {
    if (!restrict_) return true;
    const std::u32string r = decode(*restrict_);
    if (r.empty()) return false;
    // A leading "^" means everything is allowed except what follows, so the answer for an
    // unmatched character starts as true. The loop meets the same "^" again and switches include
    // to false.
    bool include = true, allowed = r[0] == '^';
    for (size_t i = 0; i < r.size(); ++i) {
        uint32_t a = r[i];
        if (a == '^') {
            include = !include;
            continue;
        }
        if (a == '\\' && i + 1 < r.size()) a = r[++i];
        uint32_t b = a;
        // A range needs a character after the dash; a dash at the very end stands for itself.
        // Either end may be escaped, and i is moved past whatever was read.
        if (i + 2 < r.size() && r[i + 1] == '-') {
            b = r[i + 2];
            if (b == '\\' && i + 3 < r.size()) b = r[++i + 2];
            i += 2;
        }
        // The ends are ordered here, so "z-a" matches the same characters as "a-z".
        if (c >= std::min(a, b) && c <= std::max(a, b)) allowed = include;
    }
    return allowed;
}

int TextField::length() const { return static_cast<int>(chars_.size()); }

// One star per character keeps the length equal, so a caret index into chars_ is valid in the
// shown string too. Line breaks also become stars.
std::u32string TextField::shown() const { return password_ ? std::u32string(chars_.size(), U'*') : chars_; }

double TextField::measure(const std::u32string& s) const {
    if (s.empty()) return 0;
    TTF_Font* f = fontFor(format_, 1);
    int w = 0, h = 0;
    if (f) TTF_SizeUTF8(f, encode(s).c_str(), &w, &h);
    return w + format_.letterSpacing.value_or(0) * double(s.size());
}

double TextField::lineHeight() const {
    TTF_Font* f = fontFor(format_, 1);
    double h = f ? TTF_FontLineSkip(f) : format_.size.value_or(12) * 1.2;
    return h + format_.leading.value_or(0);
}

void TextField::layout() const {
    if (!dirty_) return;
    // Cleared before the work, because textWidth and textHeight below call layout again. With the
    // flag still set they would recurse without end.
    dirty_ = false;
    lines_.clear();
    std::u32string all = shown();
    double maxW = width_ - 2 * kGutter;
    std::u32string cur;
    auto push = [&] {
        lines_.push_back({cur, measure(cur)});
        cur.clear();
    };
    for (size_t i = 0; i < all.size(); ++i) {
        uint32_t c = all[i];
        if (isBreak(c) && multiline_) {
            push();
            continue;
        }
        if (isBreak(c)) c = ' ';
        cur.push_back(c);
        // The line is measured after every added character. When "ab cd" grows too wide, it is cut
        // at the space: "ab" is pushed, the space is dropped and "cd" starts the next line. With
        // no usable space just the last character moves down, and the size test leaves at least
        // one character on each line.
        if (wordWrap_ && maxW > 0 && measure(cur) > maxW && cur.size() > 1) {
            size_t sp = cur.find_last_of(U' ');
            std::u32string rest;
            if (sp != std::u32string::npos && sp > 0) {
                rest = cur.substr(sp + 1);
                cur.erase(sp);
            } else {
                rest = cur.substr(cur.size() - 1);
                cur.pop_back();
            }
            push();
            cur = rest;
        }
    }
    // Pushed even when empty, so lines_ holds at least one entry after a layout. textHeight treats
    // a single empty line as no text and returns 0.
    push();
    if (autoSize_ != "none") {
        auto* self = const_cast<TextField*>(this);
        double w = textWidth() + 2 * kGutter, h = textHeight() + 2 * kGutter;
        if (!wordWrap_) {
            // The box is moved so that its centre or its right edge stays in place. Shrinking from
            // 100 to 60 shifts left_ by 20 for "center" and by 40 for "right"; "left" keeps left_
            // as it is.
            if (autoSize_ == "center") self->left_ += (self->width_ - w) / 2;
            if (autoSize_ == "right") self->left_ += self->width_ - w;
            self->width_ = w;
        }
        self->height_ = h;
    }
}

double TextField::boxWidth() const {
    // Auto size settles the box during layout, so the stored width is current only after this
    // call.
    layout();
    return width_;
}
double TextField::boxHeight() const {
    layout();
    return height_;
}
double TextField::textWidth() const {
    layout();
    double w = 0;
    for (auto& l : lines_) w = std::max(w, l.width);
    return w;
}
double TextField::textHeight() const {
    layout();
    bool none = lines_.size() == 1 && lines_[0].text.empty();
    return none ? 0 : lines_.size() * lineHeight();
}
int TextField::numLines() const {
    layout();
    return static_cast<int>(lines_.size());
}

Rect TextField::contentBounds() const {
    layout();
    return Rect(left_, 0, width_, height_);
}

void TextField::setSelection(int begin, int end) {
    selBegin_ = std::clamp(begin, 0, length());
    selEnd_ = std::clamp(end, 0, length());
    noteChange();
}

// Meant for code, not the user: restrict and maxChars are not applied and no "change" is sent. The
// caret ends up behind the inserted text.
void TextField::replaceSelectedText(const std::string& t) {
    std::u32string ins = decode(t);
    int a = selectionBeginIndex(), b = selectionEndIndex();
    std::u32string next = chars_.substr(0, a) + ins + chars_.substr(b);
    chars_ = next;
    text_ = encode(chars_);
    selBegin_ = selEnd_ = a + static_cast<int>(ins.size());
    changed();
}

// An edit that leaves the text as it was just moves the caret. Otherwise the event goes out last,
// so listeners find the new text and selection in place.
void TextField::userEdit(std::u32string next, int caret) {
    if (next == chars_) {
        selBegin_ = selEnd_ = caret;
        return;
    }
    chars_ = std::move(next);
    text_ = encode(chars_);
    selBegin_ = selEnd_ = std::clamp(caret, 0, length());
    changed();
    dispatchEventWith(Event::CHANGE, true);
}

bool TextField::typeText(const std::string& utf8) {
    if (!isInput()) return false;
    std::u32string in;
    for (uint32_t c : decode(utf8)) {
        if (isBreak(c)) {
            if (!multiline_) continue;
            c = '\n';
        } else if (c < 32) {
            continue;
        }
        // Line breaks pass whatever restrict says, since multiline_ has already decided on them
        // above.
        if (allows(c) || isBreak(c)) in.push_back(c);
    }
    int a = selectionBeginIndex(), b = selectionEndIndex();
    if (maxChars_ > 0) {
        // The selected characters are about to be replaced, so they count as free room. With a
        // limit of 10, a length of 9 and 3 selected, 10 - (9 - 3) = 4 characters fit. A full field
        // still returns true, as the input was meant for it.
        int room = maxChars_ - (length() - (b - a));
        if (room <= 0) return true;
        if (static_cast<int>(in.size()) > room) in.resize(room);
    }
    if (in.empty()) return true;
    userEdit(chars_.substr(0, a) + in + chars_.substr(b), a + static_cast<int>(in.size()));
    return true;
}

bool TextField::keyDown(uint32_t code, bool ctrl, bool shift) {
    if (!isInput() && !selectable_) return false;
    int a = selectionBeginIndex(), b = selectionEndIndex(), n = length();
    // selEnd_ is the moving end and selBegin_ the anchor. With Shift the anchor stays and the
    // selection grows or shrinks; without it both ends meet at the new place.
    auto move = [&](int to) {
        to = std::clamp(to, 0, n);
        if (shift)
            selEnd_ = to;
        else
            selBegin_ = selEnd_ = to;
        noteChange();
        return true;
    };
    if (ctrl) {
        switch (code) {
            case 'A':
                selBegin_ = 0, selEnd_ = n;
                noteChange();
                return true;
            case 'C':
                if (b > a && !password_) textinput::Clipboard::setText(encode(chars_.substr(a, b - a)));
                return true;
            case 'X':
                if (!isInput()) return true;
                // A password is never put on the clipboard, yet the cut still removes the
                // selection.
                if (b > a && !password_) textinput::Clipboard::setText(encode(chars_.substr(a, b - a)));
                userEdit(chars_.substr(0, a) + chars_.substr(b), a);
                return true;
            // Pasting goes through typeText, so the filter and the limit hold for it as well. The
            // comma makes the result true even if nothing was inserted.
            case 'V': return isInput() ? typeText(textinput::Clipboard::text()), true : true;
            default: return false;
        }
    }
    switch (code) {
        // Without Shift an existing selection collapses to its edge instead of moving by one: with
        // 2 to 5 selected, Left goes to 2 and Right to 5.
        case Keyboard::LEFT: return move(b > a && !shift ? a : selEnd_ - 1);
        case Keyboard::RIGHT: return move(b > a && !shift ? b : selEnd_ + 1);
        case kHome: return move(0);
        case kEnd: return move(n);
        default: break;
    }
    // A selectable dynamic field gets this far for copying and moving the caret; the keys below
    // change text and are left to input fields.
    if (!isInput()) return false;
    switch (code) {
        case Keyboard::BACKSPACE:
            if (b > a)
                userEdit(chars_.substr(0, a) + chars_.substr(b), a);
            else if (a > 0)
                userEdit(chars_.substr(0, a - 1) + chars_.substr(a), a - 1);
            return true;
        case Keyboard::DELETE:
            if (b > a)
                userEdit(chars_.substr(0, a) + chars_.substr(b), a);
            else if (a < n)
                userEdit(chars_.substr(0, a) + chars_.substr(a + 1), a);
            return true;
        // A single-line field reports Enter as unused, so the caller can tell that the key had no
        // effect here.
        case Keyboard::ENTER: return multiline_ ? typeText("\n") : false;
        default: return false;
    }
}

uint64_t TextField::drawStamp() const {
    // The caret shows with the focus and moves with the selection.
    bool caret =
        isInput() && const_cast<TextField*>(this)->stage() && const_cast<TextField*>(this)->stage()->focus() == this;
    uint64_t h = version_ * 1099511628211ull ^ static_cast<uint64_t>(selEnd_);
    // Doubling the hash frees the lowest bit for the caret, so gaining or losing the focus changes
    // the stamp although the version stays the same.
    return (h * 1099511628211ull ^ static_cast<uint64_t>(selBegin_)) * 2 + (caret ? 1 : 0);
}

void TextField::renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) {
    // Must come before the box is read, since auto size can change left_, width_ and height_.
    layout();
    Rect box(left_, 0, width_, height_);
    Canvas& target = painter.target();
    if (background_ || border_) {
        Contour c = {m.transform(box.x, box.y), m.transform(box.right(), box.y), m.transform(box.right(), box.bottom()),
                     m.transform(box.x, box.bottom())};
        if (background_) Rasterizer::fill(target, {c}, FillRule::EvenOdd, Paint::solid(backgroundColor_, 1, ct));
        if (border_) {
            Contour in = {m.transform(box.x + 1, box.y + 1), m.transform(box.right() - 1, box.y + 1),
                          m.transform(box.right() - 1, box.bottom() - 1), m.transform(box.x + 1, box.bottom() - 1)};
            // The second contour lies one unit inside the first, and under the even-odd rule the
            // area within both stays empty, which leaves a frame one unit thick.
            Rasterizer::fill(target, {c, in}, FillRule::EvenOdd, Paint::solid(borderColor_, 1, ct));
        }
    }
    // The root of the determinant is the mean scale and ignores rotation: doubling both axes gives
    // 4 and so 2. Rounding to hundredths keeps tiny zoom changes from drawing the text again.
    double scale = std::max(0.05, std::sqrt(std::abs(m.determinant())));
    scale = std::round(scale * 100) / 100;
    // cacheVersion_ starts at 0 and version_ at 1, so the first drawing fills the cache.
    if (cacheVersion_ != version_ || cacheScale_ != scale) {
        cacheVersion_ = version_;
        cacheScale_ = scale;
        int w = static_cast<int>(std::ceil(width_ * scale)), h = static_cast<int>(std::ceil(height_ * scale));
        // The cap keeps a big field at a high zoom from asking for a canvas of unlimited size.
        cache_ = Canvas(std::min(w, 4096), std::min(h, 4096));
        TTF_Font* f = fontFor(format_, scale);
        uint32_t rgb = format_.color.value_or(0);
        SDL_Color col{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
        double y = kGutter;
        const std::string align = format_.align.value_or("left");
        for (auto& line : lines_) {
            if (f && !line.text.empty() && !cache_.empty()) {
                double x = kGutter;
                // Positions are in field units and are scaled when the line is blended. A line of
                // 40 in a field of 100 starts at 30 when centred and at 58 when set right.
                if (align == "center") x = (width_ - line.width) / 2;
                if (align == "right") x = width_ - kGutter - line.width;
                if (SDL_Surface* s0 = TTF_RenderUTF8_Blended(f, encode(line.text).c_str(), col)) {
                    // The blend reads plain RGBA bytes, so the surface is converted first. Both
                    // surfaces belong to this code, and each is freed in its own block, even when
                    // the conversion fails.
                    if (SDL_Surface* s = SDL_ConvertSurfaceFormat(s0, SDL_PIXELFORMAT_RGBA32, 0)) {
                        int ox = static_cast<int>(std::lround(x * scale)),
                            oy = static_cast<int>(std::lround(y * scale));
                        SDL_LockSurface(s);
                        cache_.blendRgba(static_cast<const uint8_t*>(s->pixels), s->pitch, s->w, s->h, ox, oy, 1);
                        SDL_UnlockSurface(s);
                        SDL_FreeSurface(s);
                    }
                    SDL_FreeSurface(s0);
                }
            }
            y += lineHeight();
        }
    }
    // Read from the right: cache pixels are brought back to field units, moved by left_, then
    // placed by m.
    target.drawImage(cache_, m * Matrix::translation(left_, 0) * Matrix::scaling(1 / scale, 1 / scale), ct, true);
    // The caret of a focused input field.
    if (isInput() && stage() && stage()->focus() == this) {
        // Taken from the shown string, so in a password field the caret is placed by the width of
        // the stars.
        std::u32string before = shown().substr(0, std::min<size_t>(selEnd_, chars_.size()));
        size_t nl = before.find_last_of(U'\n');
        int lineNo = 0;
        for (auto c : before) lineNo += c == '\n';
        std::u32string lineText = nl == std::u32string::npos ? before : before.substr(nl + 1);
        double cx = left_ + kGutter + measure(lineText), cy = kGutter + lineNo * lineHeight();
        double lh = lineHeight();
        Contour caret = {m.transform(cx, cy), m.transform(cx + 1, cy), m.transform(cx + 1, cy + lh),
                         m.transform(cx, cy + lh)};
        // Painted on the target and not into the cache, so moving the caret does not draw the text
        // again.
        Rasterizer::fill(target, {caret}, FillRule::EvenOdd, Paint::solid(format_.color.value_or(0), 1, ct));
    }
}

}  // namespace rt::vector
