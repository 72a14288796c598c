#pragma once
// One machine tile of the slot chooser: the machine's icon (texture "icon" +
// hall id) under the overlays of the embedded layout "lobbyitem": coming
// soon, locked until a level, needs a download, and a VIP lock this product
// never shows. A press on the icon that ends on the tile after less than
// DRAG_THRESHOLD stage pixels of horizontal travel is a tap; a longer one
// scrolls the list. A tile without an icon texture shows no picture and
// cannot be tapped.

#include <memory>
#include <string>

#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "rt/scene/Image.h"
#include "rt/text/TextField.h"

class HallModel;

class LobbyChooseGameItem : public UISpriteSB {
public:
    static constexpr double DRAG_THRESHOLD = 50;
    static constexpr const char* LAYOUT = "lobbyitem.json";

    explicit LobbyChooseGameItem(std::shared_ptr<HallModel> hall);
    ~LobbyChooseGameItem() override;

    // Shows the overlay of the machine's state.
    void update();
    void dispose() override;

    const std::shared_ptr<HallModel>& hall() const { return hall_; }
    const rt::ImagePtr& image() const { return image_; }
    rt::DisplayObjectPtr overlay(const std::string& name) const { return getDialogElement(name); }
    std::shared_ptr<rt::TextField> text(const std::string& path) const;

private:
    void onTouch(rt::Event& e);
    void tap();

    std::shared_ptr<HallModel> hall_;
    rt::ImagePtr image_;
    int startX_ = 0;
};

using LobbyChooseGameItemPtr = std::shared_ptr<LobbyChooseGameItem>;
