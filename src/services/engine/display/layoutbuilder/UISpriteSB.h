#pragma once
// The base of the GPU panels and views built from a layout file: the tree is
// built once, in the constructor, through the shared layout builder, its text
// fields styled by name ("label|style" -> "label" with that style), and
// elements are then found by a path of child names joined by "|". The owner
// adds `MC` where it wants it; the sprite has no placement and no singleton.
//
// A layout that does not parse or build gives no tree (MC null): the error is
// logged with the file's name and the path inside it.

#include <string>

#include "rt/scene/Sprite.h"

class UISpriteSB : public rt::Sprite {
public:
    // layout: the layout file's JSON text; fileName names it in errors.
    explicit UISpriteSB(const std::string& layout, bool trimLeadingSpace = true, const std::string& fileName = "");

    rt::SpritePtr MC;
    const std::string& layoutError() const { return error_; }

    // The element at the path below root (MC when null), or null.
    rt::DisplayObjectPtr getDialogElement(const std::string& path, const rt::DisplayObjectPtr& root = nullptr) const;

private:
    std::string error_;
};
