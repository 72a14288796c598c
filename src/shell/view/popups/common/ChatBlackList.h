#pragma once
// The chat's ignore list inside the chat panel's settings popup: one row per
// ignored player (the "Chat" symbol "cl_userContainer", filled by the
// player's bound view) in a kinetic list over the popup's "BlockList" clip,
// each with an "unignore" button that tells the chat server and drops the row.

#include <memory>
#include <string>
#include <vector>

#include "engine/effects/ListWithScrolling.h"
#include "rt/core/Value.h"
#include "rt/vector/Container.h"
#include "rt/vector/Sprite.h"

class ChatBlackList {
public:
    static constexpr const char* LIBRARY = "Chat";
    static constexpr const char* ROW_SYMBOL = "cl_userContainer";
    static constexpr const char* ROW_CLASS = "Chat_cl_userContainer";
    static constexpr double ROW_GAP = 7;
    static constexpr double LIST_X = 10, LIST_Y = -11, LIST_HEIGHT = 350, ITEMS_HEIGHT = 340;

    ChatBlackList();
    ChatBlackList(const ChatBlackList&) = delete;
    ChatBlackList& operator=(const ChatBlackList&) = delete;

    void init(const std::shared_ptr<rt::vector::Container>& clip);
    // The reply's values (an object's or an array's) become the ids, in order.
    void defineIgnoredUsers(const rt::Value& reply);
    void show();
    void hide();

    const std::vector<std::string>& ids() const { return ids_; }
    const std::vector<std::shared_ptr<rt::vector::Container>>& rows() const { return rows_; }
    double offsetY() const { return offsetY_; }
    const std::shared_ptr<ListWithScrolling>& list() const { return list_; }

private:
    void rebuild();
    void unignore(const rt::vector::DisplayObject* button);
    std::shared_ptr<rt::vector::Container> makeRow();

    std::weak_ptr<rt::vector::Container> clip_;
    rt::vector::SpritePtr container_;
    std::shared_ptr<ListWithScrolling> list_;
    std::vector<std::string> ids_;
    std::vector<std::shared_ptr<rt::vector::Container>> rows_;
    double offsetY_ = ROW_GAP;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
