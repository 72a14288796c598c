/*
 * Turns a parsed layout description into a tree of display objects. load() makes one Build per
 * call, whose node() recurses: it picks the class, turns the constructor arguments into Built
 * values, constructs the object, applies its params in a fixed order, then adds the children and
 * an external layout. Textures and external layouts come from the host. A broken rule or limit
 * throws a Fault, which load() turns into an error with the path reached. Down-state textures are
 * collected on the way and worked in afterwards by withDownStates().
 */
#include "rt/layout/LayoutBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "rt/scene/Button.h"
#include "rt/scene/Image.h"
#include "rt/scene/SliceImage.h"
#include "rt/text/TextField.h"

namespace rt::layout {

namespace {

// A stop of the build: the format's words; the path is added where it is caught.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TextureList {
    std::vector<TexturePtr> textures;
};
struct MeshStyle {};

// What a value descriptor or a plain value gives.
using Built = std::variant<std::monostate, Value, TexturePtr, SliceImage::Grid, TextFormat, MeshStyle, TextureList,
                           DisplayObjectPtr>;

// node() refuses a class not listed here before it reads the arguments, so a new kind needs an
// entry here and a branch in construct().
bool isDisplayKind(const std::string& cls) {
    return cls == LayoutBuilder::CONTAINER || cls == LayoutBuilder::IMAGE || cls == LayoutBuilder::BUTTON ||
           cls == LayoutBuilder::TEXT_FIELD || cls == LayoutBuilder::NINE_SLICE_IMAGE ||
           cls == LayoutBuilder::THREE_SLICE_IMAGE;
}

// Gives the order in which applyParams() sets params: group 0 first, then position, size, scale
// and rotation. pivotX and pivotY fall in group 0 and so come before x and y.
int geometricGroup(const std::string& name) {
    if (name == "x" || name == "y") return 1;
    if (name == "height" || name == "width") return 2;
    if (name == "scaleX" || name == "scaleY") return 3;
    if (name == "rotation") return 4;
    return 0;
}

}  // namespace

// With where "menu.json: layout/children[2]" and error "Texture bg not found" this gives
// "menu.json: layout/children[2]: Texture bg not found".
std::string LayoutBuilder::Result::message() const {
    if (error.empty()) return "";
    return where.empty() ? error : where + ": " + error;
}

// Holds the state of a single load: the node count, the current path and the collected down states
// run through the whole recursion, so each load needs a new Build.
class LayoutBuilder::Build {
public:
    Build(AssetMediator& host, const Limits& limits) : host_(host), limits_(limits) {}

    // The path is stored before the first check, so a Fault from these checks is reported under
    // this node. The root has depth 1: with maxDepth 3 a fourth level is refused.
    DisplayObjectPtr node(const Value& n, int depth, const std::string& path) {
        path_ = path;
        if (depth > limits_.maxDepth) throw Fault("Layout nested deeper than " + std::to_string(limits_.maxDepth));
        // Counts over the whole build: nodes of external layouts and nodes given as values draw on
        // the same allowance.
        if (++nodes_ > limits_.maxNodes)
            throw Fault("Layout has more than " + std::to_string(limits_.maxNodes) + " nodes");
        if (!n.isObject()) throw Fault("Node is not an object");
        std::string cls = n["cls"].toString();
        Value custom = n["customParams"];
        // The custom class replaces cls only when it names a kind that can be built here. The text
        // "null" or an unknown component leaves cls in force.
        if (custom.isObject() && custom.has("customComponentClass")) {
            std::string other = custom["customComponentClass"].toString();
            if (other != "null" && isDisplayKind(other)) cls = other;
        }
        if (!isDisplayKind(cls)) throw Fault("Class " + cls + " not found");
        std::vector<Built> args;
        if (const auto* params = n["constructorParams"].items())
            for (const auto& a : *params) args.push_back(argument(a));
        DisplayObjectPtr object = construct(cls, args);
        applyParams(*object, n["params"]);
        if (auto* sprite = dynamic_cast<Sprite*>(object.get()); sprite && !dynamic_cast<Button*>(object.get())) {
            if (const auto* kids = n["children"].items()) {
                if (static_cast<int>(kids->size()) > limits_.maxChildren)
                    throw Fault("Node has more than " + std::to_string(limits_.maxChildren) + " children");
                for (size_t i = 0; i < kids->size(); ++i) {
                    const Value& child = (*kids)[i];
                    Value cp = child["customParams"];
                    // Skipped before node() runs, so an editor-only child uses up no node
                    // allowance. The index in childPath still counts it and so matches the file.
                    if (cp.isObject() && cp["forEditor"].toBool()) continue;
                    std::string childPath = path + "/children[" + std::to_string(i) + "]";
                    std::string name = child["params"]["name"].toString();
                    if (!name.empty()) childPath += "(" + name + ")";
                    sprite->addChild(node(child, depth + 1, childPath));
                    // The child left path_ at its own place; this puts it back to the current
                    // node.
                    path_ = path;
                }
            }
            // The external layout is added after the listed children and one level deeper, so a
            // layout that names itself as its source ends at a limit instead of recursing forever.
            // A source the host cannot answer adds nothing and is no Fault.
            if (custom.isObject() && custom.has("source")) {
                Value sub = host_.getExternalData(custom["source"].toString());
                if (sub.isObject() && sub["layout"].isObject())
                    sprite->addChild(node(sub["layout"], depth + 1, path + "/source"));
            }
        }
        return object;
    }

    const std::string& path() const { return path_; }

private:
    // Arguments come in three forms: an object with "cls" is a descriptor, {"value": 5} wraps a
    // plain value and gives 5, and a bare 5 stands for itself.
    Built argument(const Value& a) {
        if (a.isObject() && a.has("cls")) return value(a);
        if (a.isObject()) return plain(a["value"]);
        return plain(a);
    }

    // Checks only text length and finiteness, as the use of the value is not known yet. The range
    // of a number is checked by number() where it is used.
    Built plain(const Value& v) {
        if (v.isString() && v.asString().size() > limits_.maxText) throw Fault("Text longer than the limit");
        if (v.isNumber() && !std::isfinite(v.toNumber())) throw Fault("Number is not finite");
        return v;
    }

    // "placeholder" is answered here without asking the host. For other names a null texture is a
    // Fault, so callers may use the result without testing it.
    TexturePtr texture(const std::string& name) {
        if (name == "placeholder") return Texture::fromColor(1, 1, 0x00000000);
        TexturePtr t = host_.getTexture(name);
        if (!t) throw Fault("Texture " + name + " not found");
        if (t->width() > limits_.maxTextureSide || t->height() > limits_.maxTextureSide)
            throw Fault("Texture " + name + " larger than " + std::to_string(limits_.maxTextureSide));
        return t;
    }

    // A ratio is a share of the texture's side. NaN needs the isfinite test, because it would pass
    // both range comparisons.
    static double ratio(const Value& list, size_t i) {
        double v = list[i].toNumber();
        if (!std::isfinite(v) || v < 0 || v > 1) throw Fault("Slice ratio out of range");
        return v;
    }

    // Turns a descriptor into the alternative of Built that its class calls for. A class that
    // matches no branch goes on to node(), which throws for an unknown name.
    Built value(const Value& d) {
        std::string cls = d["cls"].toString();
        if (cls == TEXTURE) return texture(d["textureName"].toString());
        if (cls == NINE_SLICE_TEXTURES) {
            TexturePtr t = texture(d["textureName"].toString());
            Value r = d["scaleRatio"];
            if (r.size() < 4) throw Fault("Nine-slice ratio needs four numbers");
            double w = t->width(), h = t->height();
            // Ratios become x, y, width and height in the texture's own units: 0.25, 0.25, 0.5,
            // 0.5 on a 40 by 80 texture give 10, 20, 20, 40.
            return SliceImage::Grid::nineSlice(
                t, Rect(ratio(r, 0) * w, ratio(r, 1) * h, ratio(r, 2) * w, ratio(r, 3) * h));
        }
        if (cls == THREE_SLICE_TEXTURES) {
            TexturePtr t = texture(d["textureName"].toString());
            Value r = d["scaleRatio"];
            if (r.size() < 2) throw Fault("Three-slice ratio needs two numbers");
            // A third entry "vertical" makes the ratios shares of the height: 0.25 and 0.5 of a
            // texture 80 high give 20 and 40.
            bool vertical = r.size() > 2 && r[2].toString() == "vertical";
            double side = vertical ? t->height() : t->width();
            return SliceImage::Grid::threeSlice(t, ratio(r, 0) * side, ratio(r, 1) * side, vertical);
        }
        if (cls == TEXT_FORMAT) {
            TextFormat f;
            Value p = d["params"];
            if (p.has("font")) f.font = p["font"].toString();
            if (p.has("size")) f.size = number(p["size"]);
            if (p.has("color")) f.color = p["color"].toUint() & 0xffffff;
            if (p.has("bold")) f.bold = p["bold"].toBool();
            if (p.has("horizontalAlign")) f.horizontalAlign = p["horizontalAlign"].toString();
            if (p.has("leading")) f.leading = number(p["leading"]);
            return f;
        }
        if (cls == MESH_STYLE) return MeshStyle{};
        if (cls == TEXTURE_LIST) {
            TextureList list;
            host_.getTextures(d["value"].toString(), list.textures);
            return list;
        }
        if (cls == XML) {
            // The host is only asked whether the XML exists. The empty result still takes its
            // place among the arguments, so those after it keep their positions.
            std::string name = d["name"].toString();
            if (!host_.hasXml(name)) throw Fault("XML " + name + " not found");
            return std::monostate{};
        }
        if (cls == OBJECT) {
            std::string name = d["name"].toString();
            if (!host_.hasObject(name)) throw Fault("Object " + name + " not found");
            return std::monostate{};
        }
        // A display object given as a value (a node inside params).
        return node(d, 1, path_ + "/value");
    }

    double number(const Value& v) const {
        double n = v.toNumber();
        if (!std::isfinite(n) || std::fabs(n) > limits_.maxCoordinate) throw Fault("Number out of range");
        return n;
    }

    // Null for an argument that is missing or not a plain value, which lets construct() keep its
    // default for that position.
    static const Value* valueOf(const std::vector<Built>& args, size_t i) {
        return i < args.size() ? std::get_if<Value>(&args[i]) : nullptr;
    }

    DisplayObjectPtr construct(const std::string& cls, const std::vector<Built>& args) {
        if (cls == CONTAINER) return make<Sprite>();
        if (cls == IMAGE) {
            const TexturePtr* t = args.empty() ? nullptr : std::get_if<TexturePtr>(&args[0]);
            return make<Image>(t ? *t : nullptr);
        }
        if (cls == BUTTON) {
            const TexturePtr* t = args.empty() ? nullptr : std::get_if<TexturePtr>(&args[0]);
            return make<Button>(t ? *t : Texture::fromColor(1, 1, 0x00000000));
        }
        if (cls == TEXT_FIELD) {
            double w = 100, h = 20;
            std::string text;
            TextFormat f;
            if (auto* v = valueOf(args, 0)) w = number(*v);
            if (auto* v = valueOf(args, 1)) h = number(*v);
            if (auto* v = valueOf(args, 2)) text = v->toString();
            if (auto* v = valueOf(args, 3)) f.font = v->toString();
            if (auto* v = valueOf(args, 4)) f.size = number(*v);
            if (auto* v = valueOf(args, 5)) f.color = v->toUint() & 0xffffff;
            // One negative side drops both: -5 by 40 becomes 100 by 20. Text and format are kept.
            if (w < 0 || h < 0) w = 100, h = 20;  // the arguments do not fit: made without them
            return make<TextField>(w, h, text, f);
        }
        // Only the two slice classes get this far. They have no default to fall back on, so a
        // plain texture in place of a grid is a Fault too.
        const SliceImage::Grid* g = args.empty() ? nullptr : std::get_if<SliceImage::Grid>(&args[0]);
        if (!g) throw Fault("Class " + cls + " needs sliced textures");
        return make<SliceImage>(*g);
    }

    void applyParams(DisplayObject& o, const Value& params) {
        if (!params.isObject()) return;
        std::vector<std::string> names = params.keys();
        // Params width, scaleX, alpha and x are set as alpha, x, width, scaleX. Sorting by name
        // inside a group makes the order independent of how the file lists them.
        std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            int ga = geometricGroup(a), gb = geometricGroup(b);
            if (ga != gb) return ga < gb;
            if (ga == 2) return a < b;  // "height" before "width"
            return a < b;
        });
        for (const auto& name : names) {
            Value v = params[name];
            Built b = v.isObject() && v.has("cls") ? value(v) : plain(v);
            set(o, name, b);
        }
    }

    void set(DisplayObject& o, const std::string& name, const Built& b) {
        const Value* v = std::get_if<Value>(&b);
        // Reads through v, so it may be called only where v was found non-null.
        auto num = [&]() { return number(*v); };
        if (name == "name" && v) return o.setName(v->toString());
        if (v && v->isNumber()) {
            if (name == "x") return o.setX(num());
            if (name == "y") return o.setY(num());
            if (name == "pivotX") return o.setPivotX(num());
            if (name == "pivotY") return o.setPivotY(num());
            if (name == "scaleX") return o.setScaleX(num());
            if (name == "scaleY") return o.setScaleY(num());
            if (name == "rotation") return o.setRotation(num());
            if (name == "alpha") return o.setAlpha(num());
            if (name == "width") return o.setWidth(std::max(0.0, num()));
            if (name == "height") return o.setHeight(std::max(0.0, num()));
        }
        if (v && v->isBool()) {
            if (name == "visible") return o.setVisible(v->toBool());
            if (name == "touchable") return o.setTouchable(v->toBool());
        }
        // Whatever the common params above did not take ends in setText() for a text field; the
        // tests below do not see it.
        if (auto* field = dynamic_cast<TextField*>(&o)) return setText(*field, name, b);
        if (auto* button = dynamic_cast<Button*>(&o)) {
            if (name == "downState")
                if (auto* t = std::get_if<TexturePtr>(&b)) {
                    // The down state is given after construction: a button of both textures.
                    downStates_[button] = *t;
                    return;
                }
            if (name == "scaleWhenDown" && v && v->isNumber()) return button->setScaleWhenDown(num());
        }
        if (auto* image = dynamic_cast<Image*>(&o)) {
            if (name == "color" && v && v->isNumber()) return image->setColor(v->toUint());
            if (name == "texture")
                if (auto* t = std::get_if<TexturePtr>(&b)) return image->setTexture(*t);
        }
        // A param the object does not have is ignored.
    }

    // Most branches change one field in a copy of the format, which is handed back whole at the
    // end, so params set one after another add up. In name order "format" comes after bold, color,
    // fontName and fontSize and is set in place of their result, while hAlign and vAlign then
    // alter it.
    void setText(TextField& f, const std::string& name, const Built& b) {
        const Value* v = std::get_if<Value>(&b);
        TextFormat format = f.format();
        if (name == "text" && v) return f.setText(v->toString());
        if (name == "format")
            if (auto* tf = std::get_if<TextFormat>(&b)) return f.setFormat(*tf);
        if (!v) return;
        if (name == "fontName")
            format.font = v->toString();
        else if (name == "fontSize" && v->isNumber())
            format.size = number(*v);
        else if (name == "color" && v->isNumber())
            format.color = v->toUint() & 0xffffff;
        else if (name == "hAlign")
            format.horizontalAlign = v->toString();
        else if (name == "vAlign")
            format.verticalAlign = v->toString();
        else if (name == "bold")
            format.bold = v->toBool();
        else if (name == "autoScale")
            return f.setAutoScale(v->toBool());
        else if (name == "wordWrap")
            return f.setWordWrap(v->toBool());
        else if (name == "autoSize") {
            std::string s = v->toString();
            return f.setAutoSize(s == "horizontal"       ? TextField::AutoSize::Horizontal
                                 : s == "vertical"       ? TextField::AutoSize::Vertical
                                 : s == "bothDirections" ? TextField::AutoSize::Both
                                                         : TextField::AutoSize::None);
        } else
            return;
        f.setFormat(format);
    }

public:
    // Buttons whose down state came as a param are made again with it.
    std::map<Button*, TexturePtr> downStates_;

private:
    AssetMediator& host_;
    const Limits& limits_;
    int nodes_ = 0;
    std::string path_;
};

LayoutBuilder::LayoutBuilder(AssetMediator& host) : host_(host) {}
LayoutBuilder::LayoutBuilder(AssetMediator& host, Limits limits) : host_(host), limits_(limits) {}

namespace {

// A button's textures are fixed at construction: one built with a down state
// param is replaced by one made with both, keeping what the params set.
DisplayObjectPtr withDownStates(const DisplayObjectPtr& o, std::map<Button*, TexturePtr>& downs) {
    // A button without an entry in downs comes back as the same object; the caller tells a
    // replacement by its different pointer.
    auto* button = dynamic_cast<Button*>(o.get());
    if (button) {
        auto it = downs.find(button);
        if (it == downs.end()) return o;
        auto made = make<Button>(button->body() ? button->body()->texture() : nullptr, it->second);
        made->setName(button->name());
        made->setPosition(button->x(), button->y());
        made->setPivotX(button->pivotX());
        made->setPivotY(button->pivotY());
        made->setScaleX(button->scaleX());
        made->setScaleY(button->scaleY());
        made->setRotation(button->rotation());
        made->setAlpha(button->alpha());
        made->setVisible(button->visible());
        made->setScaleWhenDown(button->scaleWhenDown());
        return made;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(o.get())) {
        for (int i = 0; i < sprite->numChildren(); ++i) {
            auto child = sprite->getChildAt(i);
            auto replaced = withDownStates(child, downs);
            if (replaced != child) {
                // Taken out and put back at the same index, so the order and number of children
                // stay as the loop expects.
                sprite->removeChildAt(i);
                sprite->addChildAt(replaced, i);
            }
        }
    }
    return o;
}

}  // namespace

// Only a Fault becomes an error in the result; other exceptions pass through. The root is stored
// as the last step, so a failed build hands out no half-made tree.
LayoutBuilder::Result LayoutBuilder::load(const Value& file, bool trimLeadingSpace, const std::string& fileName) {
    Result result;
    std::string prefix = fileName.empty() ? "" : fileName + ": ";
    Build build(host_, limits_);
    try {
        if (!file.isObject() || !file["layout"].isObject()) throw Fault("Layout file has no \"layout\" object");
        DisplayObjectPtr root = build.node(file["layout"], 1, "layout");
        // The root itself may be a button and be replaced, hence the assignment. This comes before
        // trimming, so that the buttons measured and moved are the ones that stay.
        root = withDownStates(root, build.downStates_);
        if (auto* sprite = dynamic_cast<Sprite*>(root.get()); trimLeadingSpace && sprite && sprite->numChildren()) {
            // Finds the smallest left and top edge over the children, each on its own. Edges at 10
            // and 25 give 10, so the children move to 0 and 15 and keep their spacing.
            double left = INFINITY, top = INFINITY;
            for (const auto& child : sprite->children()) {
                Rect b = child->getBounds(sprite);
                left = std::min(left, b.x);
                top = std::min(top, b.y);
            }
            if (std::isfinite(left) && std::isfinite(top))
                for (const auto& child : sprite->children()) child->setPosition(child->x() - left, child->y() - top);
        }
        result.root = root;
    } catch (const Fault& f) {
        result.error = f.what();
        result.where = prefix + build.path();
    }
    return result;
}

}  // namespace rt::layout
