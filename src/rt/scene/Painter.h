#pragma once
// Walks a display tree into draw commands for a Renderer: transforms, alpha,
// blend modes, mask clips and filter passes.

#include <optional>
#include <string>
#include <vector>

#include "rt/geom/Matrix.h"
#include "rt/render/Renderer.h"

namespace rt {

class DisplayObject;
class Texture;

class Painter {
public:
    explicit Painter(Renderer& renderer) : renderer_(renderer) {}

    // One frame: clear, the tree, present. `m` maps the root's parent space to pixels.
    void renderFrame(DisplayObject& root, uint32_t clearArgb, const Matrix& m = Matrix());
    // Draws a node and its subtree, its own transform applied after `m`,
    // without beginning or ending a frame.
    void drawNode(DisplayObject& node, const Matrix& m, double alpha = 1);

    // Used by the nodes while drawing.
    void drawChild(DisplayObject& child, const Matrix& parentMatrix, double parentAlpha);
    // A rectangle of local space drawn through m: textured when tex is given.
    void drawRect(const Matrix& m, const Rect& local, const Texture* tex, uint32_t color, double alpha,
                  const std::string* label = nullptr);
    // Draws the texture's drawn area (trim frame honoured) at m.
    void drawTexture(const Matrix& m, const Texture& tex, uint32_t color, double alpha,
                     const std::string* label = nullptr);

    Renderer& renderer() { return renderer_; }
    // Walks the tree without filter passes (the commands go nowhere).
    void setWalkOnly(bool on) { walkOnly_ = on; }
    int drawCount() const { return drawCount_; }

private:
    void drawFiltered(DisplayObject& child, const Matrix& m, double alpha);
    void pushClip(const Rect& r);
    void popClip();

    Renderer& renderer_;
    std::vector<Rect> clips_;
    std::string blend_ = "normal";
    Matrix base_;  // maps the root's coordinates to target pixels
    int drawCount_ = 0;
    bool walkOnly_ = false;
};

}  // namespace rt
