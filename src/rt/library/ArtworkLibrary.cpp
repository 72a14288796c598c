/*
 * Turns a zipped JSON symbol table with its pictures and fonts into display objects. Loading
 * unpacks the archive, parses the table, then files the pictures still encoded and the symbols as
 * parsed Values; no display object is built yet. An instance is made by a Build, which walks a
 * definition recursively through symbol, node and children and lets common set the shared
 * properties. Clips differ: their frames store closures that start a fresh Build when called for a
 * child. Those closures, and the makers of the classes handed out, reach the library through weak
 * pointers and do nothing once it is gone.
 */
#include "rt/library/ArtworkLibrary.h"

#include <fstream>
#include <iterator>
#include <set>

#include "rt/codec/Zip.h"
#include "rt/core/Json.h"
#include "rt/core/Log.h"
#include "rt/core/Numeric.h"
#include "rt/filter/ColorMatrixFilter.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/BlurFilter.h"
#include "rt/vector/GlowFilter.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Shape.h"
#include "rt/vector/TextField.h"

namespace rt::library {

using namespace rt::vector;

namespace {
// Matches the ending as spelled in the list, so "a.PNG" counts and "a.Png" does not; read skips an
// entry that is neither a picture, a font nor the table. The length test comes first because the
// subtraction would wrap for a name shorter than the ending.
bool isImageName(const std::string& n) {
    auto ends = [&](const char* s) {
        std::string e(s);
        return n.size() >= e.size() && n.compare(n.size() - e.size(), e.size(), e) == 0;
    };
    return ends(".png") || ends(".jpg") || ends(".jpeg") || ends(".PNG") || ends(".JPG");
}

bool isFontName(const std::string& n) {
    auto ends = [&](const char* s) {
        std::string e(s);
        return n.size() >= e.size() && n.compare(n.size() - e.size(), e.size(), e) == 0;
    };
    return ends(".ttf") || ends(".otf") || ends(".TTF") || ends(".OTF");
}

// A value of the wrong type counts as absent: "x": "12" gives the fallback, not 12. flag, text and
// arg follow the same rule, so the builders need no type check of their own before reading a plain
// property.
double num(const Value& v, const char* key, double fallback) {
    Value m = v[key];
    return m.isNumber() ? m.asNumber() : fallback;
}
bool flag(const Value& v, const char* key, bool fallback) {
    Value m = v[key];
    return m.isBool() ? m.asBool() : fallback;
}
std::string text(const Value& v, const char* key, const std::string& fallback = "") {
    Value m = v[key];
    return m.isString() ? m.asString() : fallback;
}
double arg(const Value& cmd, size_t i, double fallback = 0) {
    Value a = cmd[static_cast<int>(i)];
    return a.isNumber() ? a.asNumber() : fallback;
}
// Colours and counts are whole numbers of the file: out of range is an error
// and the default.
uint32_t colour(double v, uint32_t fallback) { return integerOr<uint32_t>(v, fallback, "ArtworkLibrary - colour"); }
int whole(double v, int fallback, const char* what) {
    return integerOr<int>(v, fallback, std::string("ArtworkLibrary - ") + what);
}
}  // namespace

// One instance being built: counts nodes and symbol nesting against the limits.
struct ArtworkLibrary::Build {
    explicit Build(ArtworkLibrary& l) : lib(l) {}
    ArtworkLibrary& lib;
    // Counted by node over the whole instance, nested symbols included; a clip's children are
    // counted by the Build that makes them.
    int nodes = 0;
    // Names of the symbols being built right now, outermost first. A name stays only while its own
    // content is made, so using one symbol twice side by side is not taken for a cycle.
    std::vector<std::string> symbols;

    DisplayObjectPtr node(const Value& n, int depth);
    DisplayObjectPtr symbol(const std::string& name, int depth);
    void common(DisplayObject& o, const Value& n);
    void graphics(Graphics& g, const Value& cmds);
    void children(Container& c, const Value& list, int depth);
    void clip(MovieClip& c, const Value& frames, int depth);
    void textField(TextField& t, const Value& n);
    std::vector<FilterPtr> filters(const Value& list);
};

ArtworkLibraryPtr ArtworkLibrary::load(const Bytes& zipBytes, const std::string& name) {
    ArtworkLibraryPtr lib(new ArtworkLibrary());
    lib->name_ = name;
    lib->read(zipBytes);
    return lib;
}

// A file that cannot be opened still gives a library object with its name and error, so callers
// test ok(), not the pointer.
ArtworkLibraryPtr ArtworkLibrary::loadFile(const std::string& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ArtworkLibraryPtr lib(new ArtworkLibrary());
        lib->name_ = name;
        lib->fail("cannot open " + path);
        return lib;
    }
    Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return load(b, name);
}

// fonts_ needs no clearing: read can fail only before it starts to file entries, and font looks a
// name up in symbols_ first.
void ArtworkLibrary::fail(const std::string& why) {
    ok_ = false;
    error_ = why;
    symbols_.clear();
    images_.clear();
    Log::error("ArtworkLibrary " + name_ + " - " + why);
}

// Works in two stages. Up to the check of "symbols" a fault is final and goes through fail; after
// it a bad picture or symbol is logged and left out while the rest still loads. ok_ is set at the
// very end.
void ArtworkLibrary::read(const Bytes& bytes) {
    if (bytes.empty()) return fail("no data");
    std::map<std::string, Bytes> entries;
    std::string problem;
    {
        ZipArchive zip(bytes);
        if (zip.failure() == ZipArchive::Failure::Buffer) return fail("cannot read the archive");
        if (!zip.ok()) return fail("not a readable zip archive (" + zip.why() + ")");
        size_t total = 0;
        int64_t count = zip.count();
        for (int64_t i = 0; i < count && problem.empty(); ++i) {
            std::string entry;
            uint64_t size = 0;
            if (!zip.stat(i, entry, size)) {
                problem = "an entry cannot be read";
                break;
            }
            if (entry.empty() || entry.back() == '/') continue;
            if (entry != TABLE && !isImageName(entry) && !isFontName(entry)) continue;
            // The size stated by the archive is checked before the entry is read. Testing the
            // single entry first keeps the sum small, at most 256 MiB plus 64 MiB, so it cannot
            // overflow. Four entries of 64 MiB just fit; one more byte in a fifth fails the whole
            // library.
            if (size > MAX_ENTRY_BYTES || total + size > MAX_TOTAL_BYTES) {
                problem = "entry " + entry + " is too large";
                break;
            }
            Bytes data;
            ZipArchive::Read r = zip.read(i, size, data);
            if (r == ZipArchive::Read::CannotOpen) {
                problem = "entry " + entry + " cannot be opened";
                break;
            }
            if (r == ZipArchive::Read::Truncated) {
                problem = "entry " + entry + " is truncated";
                break;
            }
            total += data.size();
            // A later entry of the same name replaces the earlier one, though both count towards
            // total.
            entries[entry] = std::move(data);
        }
    }
    if (!problem.empty()) return fail(problem);

    auto table = entries.find(TABLE);
    if (table == entries.end()) return fail(std::string("no symbol table ") + TABLE);
    auto parsed =
        json::parse(std::string_view(reinterpret_cast<const char*>(table->second.data()), table->second.size()));
    if (!parsed.ok || !parsed.value.isObject()) return fail("symbol table does not parse: " + parsed.error);
    const Value& root = parsed.value;
    // A table without "format" counts as format 1; lower numbers pass and 2 is refused.
    if (num(root, "format", FORMAT) > FORMAT) return fail("symbol table of an unknown format");
    Value symbols = root["symbols"];
    if (!symbols.isObject()) return fail("symbol table has no \"symbols\" object");

    // Pictures and fonts are filed before the symbols, because the symbol loop below checks names
    // against images_ and fonts_.
    for (auto& [entry, data] : entries) {
        if (entry == TABLE) continue;
        if (isFontName(entry)) {
            // Checked when the font is registered: a face that does not load registers nothing.
            fonts_[entry] = std::move(data);
            continue;
        }
        // Only the header now: most pictures of a library are never drawn,
        // so each is decoded when first asked for.
        int w = 0, h = 0;
        std::string err;
        if (!PixelBuffer::probe(data.data(), data.size(), w, h, err)) {
            Log::error("ArtworkLibrary " + name_ + " - image " + entry + " does not decode: " + err);
            continue;
        }
        // The size from the header is enough to refuse a picture before memory for its pixels is
        // needed.
        if (w > BitmapData::MAX_SIZE || h > BitmapData::MAX_SIZE) {
            Log::error("ArtworkLibrary " + name_ + " - image " + entry + " is too large");
            continue;
        }
        images_[entry].encoded = std::move(data);
    }
    for (const auto& key : symbols.keys()) {
        Value def = symbols[key];
        if (!def.isObject()) {
            Log::error("ArtworkLibrary " + name_ + " - symbol " + key + " is not an object");
            continue;
        }
        // Kept even if the checks below find a file missing: they only log, and the symbol can
        // still be built without that picture.
        symbols_[key] = def;
        if (text(def, "type") == "font") {
            if (!fonts_.count(text(def, "file")))
                Log::error("ArtworkLibrary " + name_ + " - font " + key + " names the missing file " +
                           text(def, "file"));
            continue;
        }
        checkImages(def, key, 0);
    }
    ok_ = true;
}

// Reports missing pictures at load time and changes nothing. References to other symbols are not
// followed, as each symbol is checked under its own key, so a cycle between symbols cannot loop
// here. A frame is a level of its own: a clip at depth 0 has its frames at 1 and their children at
// 2.
void ArtworkLibrary::checkImages(const Value& node, const std::string& symbol, int depth) {
    if (depth > MAX_DEPTH) return;
    std::string img = text(node, "image");
    if (!img.empty() && !images_.count(img))
        Log::error("ArtworkLibrary " + name_ + " - symbol " + symbol + " names the missing image " + img);
    Value g = node["graphics"];
    for (size_t i = 0; g.isArray() && i < g.size(); ++i) {
        Value cmd = g[static_cast<int>(i)];
        if (cmd[0].asString() == "beginBitmapFill" && !images_.count(cmd[1].asString()))
            Log::error("ArtworkLibrary " + name_ + " - symbol " + symbol + " names the missing image " +
                       cmd[1].asString());
    }
    for (const char* list : {"children", "frames"}) {
        Value l = node[list];
        for (size_t i = 0; l.isArray() && i < l.size(); ++i) checkImages(l[static_cast<int>(i)], symbol, depth + 1);
    }
}

// Goes from the symbol's name to its "file" and from there to the data. The pointer leads into
// fonts_, so it is valid only as long as the library lives.
const Bytes* ArtworkLibrary::font(const std::string& name) const {
    auto s = symbols_.find(name);
    if (s == symbols_.end() || text(s->second, "type") != "font") return nullptr;
    auto f = fonts_.find(text(s->second, "file"));
    return f == fonts_.end() ? nullptr : &f->second;
}

std::vector<std::string> ArtworkLibrary::symbolNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : symbols_) out.push_back(k);
    return out;
}

// The first call for a name makes its class and later calls return the same one from classes_. The
// library owns that map, so a strong pointer in the closure would form a cycle and the library
// would never be freed. The const cast is there because create is not const.
ClassRef ArtworkLibrary::getDefinition(const std::string& name) const {
    auto s = symbols_.find(name);
    if (s == symbols_.end()) return nullptr;
    auto& c = classes_[name];
    if (!c) {
        std::weak_ptr<ArtworkLibrary> weak = std::const_pointer_cast<ArtworkLibrary>(shared_from_this());
        bool bitmapData = text(s->second, "type") == "bitmapData";
        c = std::make_shared<SymbolClass>(
            name,
            [weak, name] {
                auto lib = weak.lock();
                return lib ? lib->create(name) : Instance();
            },
            bitmapData, weak);
    }
    return c;
}

vector::BitmapDataPtr ArtworkLibrary::image(const std::string& entry) const {
    auto it = images_.find(entry);
    if (it == images_.end()) return nullptr;
    Image& img = it->second;
    // Holders share this one object, so a change to its pixels shows wherever the picture is used;
    // create hands out a clone for that reason.
    if (auto held = img.decoded.lock()) return held;
    // Empty data marks a picture whose decoding has already failed; returning here keeps the error
    // from being logged on each request.
    if (img.encoded.empty()) return nullptr;
    PixelBuffer px;
    std::string err;
    if (!PixelBuffer::decode(img.encoded.data(), img.encoded.size(), px, err)) {
        Log::error("ArtworkLibrary " + name_ + " - image " + entry + " does not decode: " + err);
        // Swapping with an empty temporary releases the memory, which clear() need not do.
        Bytes().swap(img.encoded);
        return nullptr;
    }
    auto decoded = BitmapData::fromPixels(std::move(px));
    img.decoded = decoded;
    return decoded;
}

Instance ArtworkLibrary::create(const std::string& name) {
    Instance out;
    auto s = symbols_.find(name);
    if (s == symbols_.end()) {
        Log::error("ArtworkLibrary " + name_ + " - no symbol " + name);
        return out;
    }
    if (text(s->second, "type") == "bitmapData") {
        auto img = image(text(s->second, "image"));
        // A missing picture gives a 1 by 1 bitmap in place of null.
        out.bitmapData = img ? img->clone() : std::make_shared<BitmapData>(1, 1, true, 0);
        return out;
    }
    // The node count starts anew with each call, so the limit is per instance and not per library.
    Build b(*this);
    out.object = b.symbol(name, 0);
    return out;
}

// An unknown name or a cycle gives an empty Sprite, so the parent still has an object to place and
// name.
DisplayObjectPtr ArtworkLibrary::Build::symbol(const std::string& name, int depth) {
    auto s = lib.symbols_.find(name);
    if (s == lib.symbols_.end()) {
        Log::error("ArtworkLibrary " + lib.name_ + " - no symbol " + name);
        return make<Sprite>();
    }
    // If A holds B and B holds A, the stack is A, B when A comes up again, and the walk ends
    // there. Long chains without a repeat end too: 17 names may be open at once and the 18th gets
    // the empty Sprite.
    if (std::find(symbols.begin(), symbols.end(), name) != symbols.end() || symbols.size() > 16) {
        Log::error("ArtworkLibrary " + lib.name_ + " - symbol " + name + " contains itself");
        return make<Sprite>();
    }
    symbols.push_back(name);
    DisplayObjectPtr o;
    // A maker that returns null is treated like no binding, and the definition is built as a plain
    // node.
    if (auto maker = ClassRegistry::binding(name)) o = maker();
    Value def = s->second;
    if (o) {
        // Built on our own object: fill it as the definition says.
        if (auto* mc = dynamic_cast<MovieClip*>(o.get()); mc && def["frames"].isArray())
            clip(*mc, def["frames"], depth);
        // The casts decide which parts of the definition apply to the bound object. children has
        // to run before common, which looks for the "mask" among the children by name.
        if (auto* sp = dynamic_cast<Sprite*>(o.get())) graphics(sp->graphics(), def["graphics"]);
        if (auto* c = dynamic_cast<Container*>(o.get())) children(*c, def["children"], depth);
        if (auto* t = dynamic_cast<TextField*>(o.get())) textField(*t, def);
        common(*o, def);
        if (auto* mc = dynamic_cast<MovieClip*>(o.get())) mc->initTimeline();
    } else {
        o = node(def, depth);
    }
    symbols.pop_back();
    if (o) {
        // Set after the content is built, so if the definition is itself a reference to another
        // symbol, the outer name replaces the inner one.
        o->setClassName(name);
        o->setLibrary(lib.shared_from_this());
    }
    return o;
}

// Gives null past a limit, and children then adds nothing. Depth 33 is logged, and so is node
// 20001; further nodes that are over the count alone are refused silently, so a huge list does not
// flood the log.
DisplayObjectPtr ArtworkLibrary::Build::node(const Value& n, int depth) {
    if (depth > MAX_DEPTH || ++nodes > MAX_NODES) {
        if (nodes == MAX_NODES + 1 || depth == MAX_DEPTH + 1)
            Log::error("ArtworkLibrary " + lib.name_ + " - display tree too deep or too large");
        return nullptr;
    }
    std::string type = text(n, "type", "sprite");
    DisplayObjectPtr o;
    if (type == "symbol") {
        // A reference to an unbound symbol uses two nodes and one extra level: this node, and the
        // definition built at depth + 1.
        o = symbol(text(n, "symbol"), depth + 1);
    } else if (type == "shape") {
        auto s = make<Shape>();
        graphics(s->graphics(), n["graphics"]);
        o = s;
    } else if (type == "bitmap") {
        auto img = lib.image(text(n, "image"));
        o = make<Bitmap>(img, flag(n, "smoothing", false));
    } else if (type == "text") {
        auto t = make<TextField>(num(n, "width", 100), num(n, "height", 100));
        textField(*t, n);
        o = t;
    } else if (type == "clip") {
        auto c = make<MovieClip>();
        graphics(c->graphics(), n["graphics"]);
        clip(*c, n["frames"], depth);
        o = c;
    } else {
        // A type not named above also ends here and keeps its graphics and children.
        auto s = make<Sprite>();
        graphics(s->graphics(), n["graphics"]);
        children(*s, n["children"], depth);
        o = s;
    }
    if (!o) return nullptr;
    // For a symbol reference this is a second pass over the values of the definition. With "alpha"
    // 0.5 in the definition and only "x" 40 in the reference, the object ends with x 40 and alpha
    // 0.5.
    common(*o, n);
    // The test of the type leaves out a MovieClip that came from a symbol reference, since symbol
    // has already had its timeline initialised.
    if (auto* mc = dynamic_cast<MovieClip*>(o.get()); mc && type == "clip") {
        mc->initTimeline();
        if (flag(n, "stopped", false)) mc->stop();
    }
    return o;
}

// The fallbacks are the object's present values, so absent keys change nothing. This is what lets
// it run on a new object, on a bound one, and again on an existing one from a clip's apply.
void ArtworkLibrary::Build::common(DisplayObject& o, const Value& n) {
    if (n["name"].isString()) o.setName(n["name"].asString());
    o.setPosition(num(n, "x", o.x()), num(n, "y", o.y()));
    o.setScaleX(num(n, "scaleX", o.scaleX()));
    o.setScaleY(num(n, "scaleY", o.scaleY()));
    o.setRotation(num(n, "rotation", o.rotation()));
    o.setAlpha(num(n, "alpha", o.alpha()));
    o.setVisible(flag(n, "visible", o.visible()));
    o.setCacheAsBitmap(flag(n, "cacheAsBitmap", o.cacheAsBitmap()));
    if (auto* io = dynamic_cast<InteractiveObject*>(&o))
        io->setMouseEnabled(flag(n, "mouseEnabled", io->mouseEnabled()));
    if (auto* c = dynamic_cast<Container*>(&o)) c->setMouseChildren(flag(n, "mouseChildren", c->mouseChildren()));
    if (auto* s = dynamic_cast<Sprite*>(&o)) s->setButtonMode(flag(n, "buttonMode", s->buttonMode()));
    // Unlike the properties above, this is replaced as a whole: a multiplier left out becomes 1
    // and an offset 0, whatever the object had before.
    Value ct = n["colorTransform"];
    if (ct.isObject())
        o.setColorTransform(ColorTransform(num(ct, "redMultiplier", 1), num(ct, "greenMultiplier", 1),
                                           num(ct, "blueMultiplier", 1), num(ct, "alphaMultiplier", 1),
                                           num(ct, "redOffset", 0), num(ct, "greenOffset", 0), num(ct, "blueOffset", 0),
                                           num(ct, "alphaOffset", 0)));
    Value sr = n["scrollRect"];
    if (sr.isArray() && sr.size() == 4) o.setScrollRect(Rect(arg(sr, 0), arg(sr, 1), arg(sr, 2), arg(sr, 3)));
    if (n["filters"].isArray()) o.setFilters(filters(n["filters"]));
    // The mask is sought among the object's own children, so they must have been added by now. A
    // name that is not found leaves the mask as it was.
    if (auto* c = dynamic_cast<Container*>(&o); c && n["mask"].isString())
        if (auto m = c->getChildByName(n["mask"].asString())) o.setMask(m);
}

// Keeps the order of the list. An unknown type, or a colour matrix without exactly 20 entries, is
// logged and left out. The caller checks that the list is an array.
std::vector<FilterPtr> ArtworkLibrary::Build::filters(const Value& list) {
    std::vector<FilterPtr> out;
    for (size_t i = 0; i < list.size(); ++i) {
        Value f = list[static_cast<int>(i)];
        std::string t = text(f, "type");
        int q = whole(num(f, "quality", 1), 1, "filter quality");
        if (t == "blur") {
            out.push_back(std::make_shared<BlurFilter>(num(f, "blurX", 4), num(f, "blurY", 4), q));
        } else if (t == "glow" || t == "dropShadow") {
            // Both kinds use one filter class and differ in the Options they start from, which the
            // file's keys then override. inner, knockout and hideObject do not follow this:
            // without a key they are false for both.
            GlowFilter::Options o = t == "glow" ? GlowFilter::Options() : GlowFilter::dropShadow();
            o.color = colour(num(f, "color", o.color), o.color);
            o.alpha = num(f, "alpha", o.alpha);
            o.blurX = num(f, "blurX", o.blurX), o.blurY = num(f, "blurY", o.blurY);
            o.strength = num(f, "strength", o.strength);
            o.quality = q;
            o.inner = flag(f, "inner", false), o.knockout = flag(f, "knockout", false);
            o.hideObject = flag(f, "hideObject", false);
            o.distance = num(f, "distance", o.distance), o.angle = num(f, "angle", o.angle);
            out.push_back(std::make_shared<GlowFilter>(o));
        } else if (t == "colorMatrix" && f["matrix"].isArray() && f["matrix"].size() == 20) {
            ColorMatrixFilter::Matrix20 m;
            for (int k = 0; k < 20; ++k) m[k] = arg(f["matrix"], k);
            out.push_back(std::make_shared<ColorMatrixFilter>(m));
        } else {
            Log::warn("ArtworkLibrary " + lib.name_ + " - filter " + t + " not drawn");
        }
    }
    return out;
}

// A command is an array with its name first: ["beginFill", 16711680] fills with 0xFF0000 at alpha
// 1. Missing numbers become 0 unless the call to arg names another default. A missing line
// thickness, or last size of drawRoundRect, goes on as NAN so that it differs from a given 0.
void ArtworkLibrary::Build::graphics(Graphics& g, const Value& cmds) {
    if (!cmds.isArray()) return;
    for (size_t i = 0; i < cmds.size(); ++i) {
        Value c = cmds[static_cast<int>(i)];
        std::string op = c[0].asString();
        if (op == "beginFill")
            g.beginFill(colour(arg(c, 1), 0), arg(c, 2, 1));
        else if (op == "endFill")
            g.endFill();
        else if (op == "lineStyle")
            g.lineStyle(c[1].isNumber() ? arg(c, 1) : NAN, colour(arg(c, 2), 0), arg(c, 3, 1));
        else if (op == "moveTo")
            g.moveTo(arg(c, 1), arg(c, 2));
        else if (op == "lineTo")
            g.lineTo(arg(c, 1), arg(c, 2));
        else if (op == "curveTo")
            g.curveTo(arg(c, 1), arg(c, 2), arg(c, 3), arg(c, 4));
        else if (op == "drawRect")
            g.drawRect(arg(c, 1), arg(c, 2), arg(c, 3), arg(c, 4));
        else if (op == "drawRoundRect")
            g.drawRoundRect(arg(c, 1), arg(c, 2), arg(c, 3), arg(c, 4), arg(c, 5), c[6].isNumber() ? arg(c, 6) : NAN);
        else if (op == "drawCircle")
            g.drawCircle(arg(c, 1), arg(c, 2), arg(c, 3));
        else if (op == "drawEllipse")
            g.drawEllipse(arg(c, 1), arg(c, 2), arg(c, 3), arg(c, 4));
        else if (op == "beginBitmapFill") {
            Matrix m;
            Value mv = c[2];
            if (mv.isArray() && mv.size() == 6)
                m = Matrix(arg(mv, 0), arg(mv, 1), arg(mv, 2), arg(mv, 3), arg(mv, 4), arg(mv, 5));
            auto img = lib.image(c[1].asString());
            // Without the picture a fill of alpha 0 is begun, so the shapes that follow do not
            // carry on with the fill used before.
            if (img)
                g.beginBitmapFill(img, m, c[3].isBool() ? c[3].asBool() : true, c[4].asBool(false));
            else
                g.beginFill(0, 0);
        } else
            Log::warn("ArtworkLibrary " + lib.name_ + " - unknown drawing command " + op);
    }
    // Ends a fill that the list left open.
    g.endFill();
}

void ArtworkLibrary::Build::children(Container& c, const Value& list, int depth) {
    if (!list.isArray()) return;
    for (size_t i = 0; i < list.size(); ++i)
        if (auto ch = node(list[static_cast<int>(i)], depth + 1)) c.addChild(ch);
}

// Fills in the timeline without making a child: frames count from 1, and each child listed in one
// becomes a Placement with a key, a keyframe and two closures. Frames beyond MAX_NODES are
// dropped, and an empty list leaves the clip as it is.
void ArtworkLibrary::Build::clip(MovieClip& c, const Value& frames, int depth) {
    if (!frames.isArray() || frames.size() == 0) return;
    size_t n = std::min<size_t>(frames.size(), MAX_NODES);
    c.setTotalFrames(static_cast<int>(n));
    auto weak = std::weak_ptr<ArtworkLibrary>(lib.shared_from_this());
    std::map<std::string, std::pair<std::string, int>> previous;  // key -> (definition text, keyframe)
    for (size_t f = 0; f < n; ++f) {
        Value fr = frames[static_cast<int>(f)];
        int frame = static_cast<int>(f) + 1;
        if (fr["label"].isString()) c.addLabel(fr["label"].asString(), frame);
        Value labels = fr["labels"];
        for (size_t k = 0; labels.isArray() && k < labels.size(); ++k)
            c.addLabel(labels[static_cast<int>(k)].asString(), frame);
        Value kids = fr["children"];
        std::map<std::string, std::pair<std::string, int>> now;
        for (size_t k = 0; kids.isArray() && k < kids.size(); ++k) {
            Value child = kids[static_cast<int>(k)];
            // Without "id" or "name" the position in the list identifies the child: the third one
            // is "#2", so putting another before it changes its key.
            std::string key = text(child, "id", text(child, "name", "#" + std::to_string(k)));
            std::string textForm = json::stringify(child);
            // Other content under the same key is another instance; only placement may change.
            Value content = child.shallowCopy();
            for (const char* p : {"name", "id", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"})
                content.remove(p);
            key += "|" + json::stringify(content);
            auto prev = previous.find(key);
            // A child "ball" at x 10, 10 and 20 in frames 1 to 3 has one key throughout, as x is
            // not part of it, and the keyframes 1, 1 and 3. The comparison covers the full
            // definition, so a mere move starts a new keyframe.
            int keyframe = prev != previous.end() && prev->second.first == textForm ? prev->second.second : frame;
            now[key] = {textForm, keyframe};
            MovieClip::Placement p;
            p.key = key;
            p.keyframe = keyframe;
            // The new Build begins with no nodes counted and no open symbols; the captured depth
            // is what carries the nesting limit on through clips inside clips.
            p.create = [weak, child, depth]() -> DisplayObjectPtr {
                auto l = weak.lock();
                if (!l) return nullptr;
                Build b(*l);
                return b.node(child, depth + 1);
            };
            // Updates the existing object in place. Properties that this frame's definition does
            // not name stay as an earlier frame left them.
            p.apply = [weak, child](DisplayObject& o) {
                if (auto l = weak.lock()) Build(*l).common(o, child);
            };
            c.addPlacement(frame, std::move(p));
        }
        // Only the frame just before is compared, so a child that is absent for one frame gets a
        // new keyframe when it returns.
        previous = std::move(now);
    }
}

// Size, format, restrict, border and background are touched only when the definition asks for
// them. The other settings are always written, so a bound object loses its own values for them to
// the defaults given here.
void ArtworkLibrary::Build::textField(TextField& t, const Value& n) {
    if (n["width"].isNumber()) t.setWidth(n["width"].asNumber());
    if (n["height"].isNumber()) t.setHeight(n["height"].asNumber());
    Value f = n["format"];
    if (f.isObject()) {
        vector::TextFormat tf;
        if (f["font"].isString()) tf.font = f["font"].asString();
        if (f["size"].isNumber()) tf.size = f["size"].asNumber();
        if (f["color"].isNumber())
            tf.color = checkedInteger<uint32_t>(f["color"].asNumber(), "ArtworkLibrary - colour");
        if (f["bold"].isBool()) tf.bold = f["bold"].asBool();
        if (f["italic"].isBool()) tf.italic = f["italic"].asBool();
        if (f["align"].isString()) tf.align = f["align"].asString();
        if (f["leading"].isNumber()) tf.leading = f["leading"].asNumber();
        if (f["letterSpacing"].isNumber()) tf.letterSpacing = f["letterSpacing"].asNumber();
        t.setDefaultTextFormat(tf);
    }
    // "textType" wins over "input", which is looked at only as the fallback.
    t.setType(text(n, "textType", flag(n, "input", false) ? TextField::INPUT : TextField::DYNAMIC));
    t.setMultiline(flag(n, "multiline", false));
    t.setWordWrap(flag(n, "wordWrap", false));
    t.setDisplayAsPassword(flag(n, "password", false));
    t.setMaxChars(whole(num(n, "maxChars", 0), 0, "maxChars"));
    if (n["restrict"].isString()) t.setRestrict(n["restrict"].asString());
    t.setSelectable(flag(n, "selectable", true));
    t.setEmbedFonts(flag(n, "embedFonts", false));
    t.setAutoSize(text(n, "autoSize", "none"));
    if (flag(n, "border", false)) t.setBorder(true, colour(num(n, "borderColor", 0), 0));
    if (flag(n, "background", false)) t.setBackground(true, colour(num(n, "backgroundColor", 0xffffff), 0xffffff));
    // Comes last, so the format and the input rules are in place when the text arrives; without a
    // "text" key the field is emptied.
    t.setText(text(n, "text"));
}

}  // namespace rt::library
