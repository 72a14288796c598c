#pragma once
// Builds a tree of the GPU display tree from a parsed layout file (format in
// docs/layout-format.md): {"layout": node, "setting": editor settings (not
// read), "version": "1.0" or "2.0"}. A node names its kind in "cls", its
// constructor arguments in "constructorParams", property values in "params"
// and, for containers, its "children". Values that stand for textures, sliced
// textures, text formats and the like are descriptors with a value kind in
// "cls". Textures come from the host (AssetMediator).
//
// Files come from outside, so a build is bounded (depth, nodes, children,
// numbers, texture sizes) and any fault stops it: the result then holds no
// tree, only the error in the format's own words ("Texture X not found") and
// where it lies (the file and the node path, as "layout/children[2](btnOk)").

#include <map>
#include <memory>
#include <string>

#include "rt/core/Value.h"
#include "rt/layout/AssetMediator.h"
#include "rt/scene/Sprite.h"

namespace rt::layout {

class LayoutBuilder {
public:
    // The kind names of "cls".
    static constexpr const char* CONTAINER = "rt.scene::Sprite";
    static constexpr const char* IMAGE = "rt.scene::Image";
    static constexpr const char* BUTTON = "rt.scene::Button";
    static constexpr const char* TEXT_FIELD = "rt.text::TextField";
    static constexpr const char* NINE_SLICE_IMAGE = "rt.ui::Scale9Image";
    static constexpr const char* THREE_SLICE_IMAGE = "rt.ui::Scale3Image";
    // Value kinds.
    static constexpr const char* TEXTURE = "rt.res::Texture";
    static constexpr const char* NINE_SLICE_TEXTURES = "rt.ui::Scale9Textures";
    static constexpr const char* THREE_SLICE_TEXTURES = "rt.ui::Scale3Textures";
    static constexpr const char* TEXT_FORMAT = "rt.text::TextFormat";
    static constexpr const char* MESH_STYLE = "rt.scene::MeshStyle";
    static constexpr const char* TEXTURE_LIST = "rt.res::TextureList";
    static constexpr const char* XML = "rt::XML";
    static constexpr const char* OBJECT = "rt::Object";

    struct Limits {
        int maxDepth = 32;
        int maxNodes = 4096;
        int maxChildren = 1024;
        double maxCoordinate = 100000;  // positions, sizes, pivots, scales (absolute)
        int maxTextureSide = 8192;
        size_t maxText = 10000;  // characters of a text
    };

    struct Result {
        DisplayObjectPtr root;
        std::string error;  // the format's words, empty on success
        std::string where;  // the file and the node path of the error
        explicit operator bool() const { return static_cast<bool>(root); }
        // "file: where: error", for logs.
        std::string message() const;
    };

    explicit LayoutBuilder(AssetMediator& host);
    LayoutBuilder(AssetMediator& host, Limits limits);

    // Builds the layout; with trimLeadingSpace the root's direct children are
    // moved so that their smallest left and top edges become 0.
    Result load(const Value& file, bool trimLeadingSpace, const std::string& fileName = "");
    const Limits& limits() const { return limits_; }

private:
    class Build;
    AssetMediator& host_;
    Limits limits_;
};

}  // namespace rt::layout
