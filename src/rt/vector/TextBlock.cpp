/*
 * Turns a tree of content elements into a flat list of atoms, one per character or graphic with
 * its advance, and cuts lines from that list on request. The list is built at the first request,
 * so later changes to an element's text or format go unseen until setContent is called. A finished
 * line carries the serial of its content, its start and its length; the next call resumes from
 * these, and the block keeps no position of its own. New content draws a new serial, which is how
 * lines cut from the old content are turned away.
 */
#include "rt/vector/TextBlock.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "rt/codec/Utf8.h"

namespace rt::vector {

namespace {
TTF_Font* fontOf(const ElementFormat& f) {
    int px = std::max(1, static_cast<int>(std::lround(f.fontSize)));
    TTF_Font* font = Fonts::ttf(f.fontDescription.fontName, px);
    if (font) TTF_SetFontStyle(font, Fonts::style(font, f.fontDescription.bold, f.fontDescription.italic));
    return font;
}

// There is no error path here: a lead byte that is not of the one, two or three byte form is read
// as four bytes, so the text must go through utf8::sanitize first.
std::u32string decode(const std::string& text) {
    std::string s = utf8::sanitize(text);
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        // The shift leaves the payload bits of the lead byte. For C3 A9, n is 2, the mask is 0x1f
        // and cp starts at 3; the next byte makes it (3 << 6) | 0x29 = 0xE9.
        uint32_t cp = n == 1 ? c : c & (0x7f >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

bool isLineBreak(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028; }
bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }

struct Metrics {
    double ascent, descent;
};
// SDL_ttf gives the descent as a negative number, so its sign is turned. Without a font the size
// is split 80 to 20: size 20 gives 16 above the baseline and 4 below.
Metrics metricsOf(const ElementFormat& f) {
    TTF_Font* font = fontOf(f);
    if (!font) return {f.fontSize * 0.8, f.fontSize * 0.2};
    return {static_cast<double>(TTF_FontAscent(font)), static_cast<double>(-TTF_FontDescent(font))};
}

uint64_t nextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

TextBlock::TextBlock(ContentElementPtr content) : content_(std::move(content)), serial_(nextSerial()) {}

void TextBlock::setContent(ContentElementPtr content) {
    content_ = std::move(content);
    serial_ = nextSerial();
    built_ = false;
    formats_.clear();
    atoms_.clear();
}

// Walks groups depth first, so atoms stand in reading order. Each leaf stores one copy of its
// format, and its atoms refer to it by index, which stays valid while the vector grows.
void TextBlock::flatten(const ContentElementPtr& e) {
    if (!e) return;
    if (auto* group = dynamic_cast<GroupElement*>(e.get())) {
        for (auto& child : group->elements) flatten(child);
        return;
    }
    size_t format = formats_.size();
    formats_.push_back(e->format);
    const ElementFormat& f = formats_.back();
    if (auto graphic = std::dynamic_pointer_cast<GraphicElement>(e)) {
        Atom a;
        a.format = format;
        a.graphic = graphic;
        a.c = 0xfffc;
        a.advance = std::max(0.0, graphic->elementWidth);
        atoms_.push_back(a);
        return;
    }
    auto* text = dynamic_cast<TextElement*>(e.get());
    if (!text) return;
    TTF_Font* font = fontOf(f);
    for (char32_t c : decode(text->text)) {
        Atom a;
        a.c = c;
        a.format = format;
        a.lineBreak = isLineBreak(c);
        a.blank = isBlank(c);
        // A line break keeps an advance of 0. A tab is measured as a space, and a character the
        // font reports an error for takes half the font size.
        if (!a.lineBreak) {
            int advance = 0;
            if (font &&
                TTF_GlyphMetrics32(font, c == U'\t' ? U' ' : c, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
                advance = static_cast<int>(std::lround(f.fontSize * 0.5));
            a.advance = advance + f.trackingLeft + f.trackingRight;
        }
        atoms_.push_back(a);
    }
}

void TextBlock::build() {
    if (built_) return;
    built_ = true;
    formats_.clear();
    atoms_.clear();
    flatten(content_);
}

TextLinePtr TextBlock::createTextLine(const TextLine* previous, double width) {
    build();
    if (previous && previous->block_ != serial_) return nullptr;
    size_t start = previous ? previous->begin_ + previous->length_ : 0;
    if (start >= atoms_.size()) return nullptr;

    // Greedy: take atoms while they fit; fall back to the last break opportunity.
    size_t n = atoms_.size(), i = start, end = n, lastBreak = start;
    double x = 0;
    // With a width of 50 and 10 units per character, "abc defg" reaches 40 after the blank, which
    // sets lastBreak to 4. "d" fits at exactly 50, "e" would make 60, so the line ends at 4 and
    // the next one starts with "d".
    for (; i < n; ++i) {
        const Atom& a = atoms_[i];
        if (a.lineBreak) {
            end = i + 1;
            break;
        }
        // Blanks are added without a width test, so they never force a break themselves, and they
        // stay with the line they end.
        if (a.blank) {
            x += a.advance;
            lastBreak = i + 1;
            continue;
        }
        if (a.graphic && i > start) lastBreak = i;
        // The i > start test lets the first atom in whatever its width. Without it a too wide atom
        // would give a line of length 0, and createTextLines would never finish.
        if (x + a.advance > width && i > start) {
            end = lastBreak > start ? lastBreak : i;
            break;
        }
        x += a.advance;
        if (a.graphic) lastBreak = i + 1;
    }
    if (i == n) end = n;

    auto line = make<TextLine>();
    line->block_ = serial_;
    line->begin_ = start;
    line->length_ = end - start;
    line->specifiedWidth_ = width;

    double ascent = 0, descent = 0;
    bool measured = false;
    for (size_t k = start; k < end; ++k) {
        const Atom& a = atoms_[k];
        const ElementFormat& f = formats_[a.format];
        double up, down;
        if (a.graphic) {
            up = a.graphic->elementHeight - f.baselineShift;
            down = f.baselineShift;
        } else {
            Metrics m = metricsOf(f);
            up = m.ascent - f.baselineShift;
            down = m.descent + f.baselineShift;
        }
        // The first atom sets the values instead of being compared with 0, so a shifted line can
        // have a negative ascent or descent. Line breaks count too, which gives a line holding
        // just a break its height.
        ascent = measured ? std::max(ascent, up) : up;
        descent = measured ? std::max(descent, down) : down;
        measured = true;
    }
    line->ascent_ = ascent;
    line->descent_ = descent;
    line->baselineY_ = baselineZero == BaselineZero::Ascent ? ascent : 0;

    x = 0;
    double right = 0;
    for (size_t k = start; k < end; ++k) {
        const Atom& a = atoms_[k];
        if (a.lineBreak) continue;
        const ElementFormat& f = formats_[a.format];
        if (a.graphic) {
            utf8::append(line->text_, 0xfffc);
            if (auto& g = a.graphic->graphic) {
                // The graphic's bottom edge rests on the shifted baseline: with the baseline at
                // 16, no shift and a height of 20, its top lies at -4.
                g->setPosition(x, line->baselineY_ + f.baselineShift - a.graphic->elementHeight);
                line->addChild(g);
            }
        } else {
            utf8::append(line->text_, a.c);
            // Tracked characters are drawn one by one, so each sits where its advance says.
            bool tracked = f.trackingLeft != 0 || f.trackingRight != 0;
            // Formats are compared by value, so neighbouring elements with equal formats share one
            // run. The k > start test keeps the look back inside this line.
            bool sameRun = !tracked && !line->runs_.empty() && k > start && !atoms_[k - 1].graphic &&
                           !atoms_[k - 1].lineBreak && formats_[atoms_[k - 1].format] == f;
            if (!sameRun) line->runs_.push_back({f, "", x + f.trackingLeft});
            utf8::append(line->runs_.back().text, a.c == U'\t' ? U' ' : a.c);
        }
        x += a.advance;
        if (!a.blank) right = x;
    }
    line->textWidth_ = right;
    return line;
}

std::vector<TextLinePtr> TextBlock::createTextLines(double width) {
    std::vector<TextLinePtr> lines;
    for (auto line = createTextLine(nullptr, width); line; line = createTextLine(line.get(), width))
        lines.push_back(line);
    return lines;
}

}  // namespace rt::vector
