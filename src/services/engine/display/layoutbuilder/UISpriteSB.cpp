/*
 * Builds a panel's tree in the constructor with the shared steps of UIContainerSB, then serves
 * lookups in it. On failure the constructor returns normally, so owners have to test MC or
 * layoutError() before using the panel.
 */
#include "engine/display/layoutbuilder/UISpriteSB.h"

#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/SBuilder.h"
#include "engine/display/layoutbuilder/UIContainerSB.h"
#include "engine/utils/JsonUtil.h"

UISpriteSB::UISpriteSB(const std::string& layout, bool trimLeadingSpace, const std::string& fileName) {
    std::string name = fileName.empty() ? "layout" : fileName;
    auto result = UIContainerSB::buildLayout(layout, trimLeadingSpace, name);
    if (!result.root) {
        error_ = result.message();
        Debug::error("UISpriteSB - " + error_);
        return;
    }
    // The cast gives null for a root that is not a sprite, so MC stays null in both failure cases.
    MC = std::dynamic_pointer_cast<rt::Sprite>(result.root);
    if (!MC) {
        error_ = name + ": the layout's root is not a container";
        Debug::error("UISpriteSB - " + error_);
        return;
    }
    UIContainerSB::parse(*MC);
}

rt::DisplayObjectPtr UISpriteSB::getDialogElement(const std::string& path, const rt::DisplayObjectPtr& root) const {
    return UIContainerSB::findElement(root ? root : MC, path);
}
