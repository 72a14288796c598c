/*
 * Keeps a scrolling grid of friend rows that is filled lazily, plus free helpers for row artwork,
 * photos and the search field. A rebuild works out a place for each id and has the owner's
 * callback build the first rows; list movement then calls buildWhileVisible, which goes on from
 * lastBuiltIndex. A tap reaches the owner through onTap, and pointerInContent with indexAt turns
 * it into a place. For a search, searchText strips the prompt, searchEdited adds the clear button
 * and matching turns the text into ids.
 */
#include "view/popups/common/FriendGrid.h"

#include <cmath>

#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/UIContainer.h"
#include "engine/managers/MouseManager.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "engine/utils/GraphicUtils.h"
#include "engine/utils/StringUtils.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/FriendsDataWait.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/common/FriendsSpinner.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/PermissionsJoinFriendsDialog.h"

void FriendGrid::pausePhotosWhileDragged() {
    onDrag = [] { FriendsPopupLinks::get().pausePhotos(); };
    onRest = [] { FriendsPopupLinks::get().resumePhotos(); };
}

// The builder and geometry stay, but without a list buildWhileVisible does nothing. usersArray and
// lastBuiltIndex must be reset together, since the index points into the array.
void FriendGrid::clear() {
    if (list) list->removeFromParent();
    list.reset();
    content.reset();
    usersArray.clear();
    lastBuiltIndex = -1;
}

void FriendGrid::rebuild(const std::shared_ptr<rt::vector::Container>& parent, const Geometry& g,
                         const std::vector<std::string>& ids, RowBuilder build) {
    clear();
    geometry_ = g;
    build_ = std::move(build);
    // Without a parent the grid stays empty, as clear has already run.
    if (!parent) return;
    const int count = static_cast<int>(ids.size());
    // The cast avoids integer division, so a part-filled last row counts: 7 ids in 2 columns give
    // 4 rows.
    const double rows = std::ceil(static_cast<double>(count) / g.columns);
    // Fewer ids than the first screen holds take the window height, so there is nothing to scroll.
    // With 2 columns and 6 rows, 11 ids give 422, while 12 give 6 * 76 = 456.
    const double height = count < g.columns * g.rowsAtOnce ? g.height : g.cellHeight * rows;
    content = std::make_shared<rt::vector::Sprite>();
    content->setMouseEnabled(false);
    content->setMouseChildren(false);
    FriendsPopupLinks::get().setPhotoContainer(content);
    list = ListWithScrolling::create(parent, g.left, g.top, g.width, g.height);
    list->rowHeight = g.cellHeight;
    list->itemsContainerBounds = rt::Rect(0, 0, g.cellWidth * g.columns, height);
    // The handlers look up onTap, onDrag and onRest when they fire, so the owner may set these
    // before or after a rebuild. They capture the bare grid, which must therefore stay at its
    // address while the list can call them.
    list->onClickHandler = [this] {
        if (onTap) onTap();
    };
    list->onMovingUpdateHandler = [this] { buildWhileVisible(); };
    list->onMovingCompleteHandler = [this] {
        if (onRest) onRest();
    };
    list->onDragHandler = [this] {
        if (onDrag) onDrag();
    };
    list->initialize();
    list->itemsContainer->addChild(content);
    list->updateContainerHeight(height);
    int column = 0, row = 0;
    for (const auto& uid : ids) {
        // Places run row by row. With cells of 420 by 76, 2 columns and the default gap and
        // offset, the fourth id is column 1 of row 1 and lands at x 430, y 86.
        Place p{uid, column * g.cellWidth + (column > 0 ? g.columnGap : 0), row * g.cellHeight + g.rowOffset};
        usersArray.push_back(p);
        // Photos are queued for the whole list here, also for places whose row is not built yet.
        if (!uid.empty()) FriendsPopupLinks::get().addUserToQueue(uid, p.x, p.y, g.photoSize, g.photoSize);
        if (row < g.rowsAtOnce) {
            build_(p);
            lastBuiltIndex = static_cast<int>(usersArray.size()) - 1;
        }
        if (++column == g.columns) column = 0, ++row;
    }
}

// The items container moves up as the list scrolls, so a container y of -152 means an offset of
// 152, two rows of 76.
double FriendGrid::scrollOffset() const { return list ? -list->itemsContainer->y() : 0; }

void FriendGrid::scrollToTop() {
    if (list) list->setContainerPosition(0);
}

// The test looks at the last built place, not the next, so building runs one place ahead. In the
// default geometry, unscrolled, the sixth row's top of 390 is within 422, so the seventh is built
// at 466 and the loop stops.
void FriendGrid::buildWhileVisible() {
    if (!list || !build_) return;
    const double bottom = scrollOffset() + geometry_.height;
    while (lastBuiltIndex + 1 < static_cast<int>(usersArray.size()) &&
           (lastBuiltIndex < 0 || usersArray[lastBuiltIndex].y <= bottom)) {
        ++lastBuiltIndex;
        build_(usersArray[lastBuiltIndex]);
    }
}

// The reverse of the layout in rebuild, by whole cells without the gap and offset: with 2 columns
// of 420 by 76, the point (430, 80) is column 1 of row 1, index 3.
int FriendGrid::indexAt(const rt::Point& p) const {
    if (p.x < 0 || p.y < 0) return -1;
    const int row = static_cast<int>(std::floor(p.y / geometry_.cellHeight));
    const int column = static_cast<int>(std::floor(p.x / geometry_.cellWidth));
    // Without this a point right of the last column would count as the next row's first place.
    if (column >= geometry_.columns) return -1;
    const int index = row * geometry_.columns + column;
    return index < static_cast<int>(usersArray.size()) ? index : -1;
}

// Content that is missing or off the stage gives (-1, -1), which indexAt answers with -1, so
// callers can chain the two without a check.
rt::Point FriendGrid::pointerInContent() const {
    if (!content) return rt::Point(-1, -1);
    auto* stage = content->stage();
    if (!stage) return rt::Point(-1, -1);
    return content->globalToLocal(rt::Point(stage->mouseX(), stage->mouseY()));
}

namespace friendart {

// The filters are replaced as a whole, so any other filter on the object is lost. Containers also
// switch their children, which could otherwise still take input.
void setEnabled(const rt::vector::DisplayObjectPtr& o, bool on) {
    auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(o);
    if (!io) return;
    io->setMouseEnabled(on);
    if (auto* c = dynamic_cast<rt::vector::Container*>(io.get())) c->setMouseChildren(on);
    if (on)
        io->setFilters({});
    else
        io->setFilters({GraphicUtils::filterDesaturation(1, 20)});
}

bool enabled(const rt::vector::DisplayObjectPtr& o) {
    auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(o);
    return io && io->mouseEnabled() && io->filters().empty();
}

void hookPhoto(const rt::vector::DisplayObjectPtr& row, const std::shared_ptr<User>& user, const std::string& uid) {
    auto holder = DialogArt::child(row, "photoHolder");
    // A row can come here again when it is refreshed; a "photoBody" in its holder means there is
    // nothing left to load.
    if (!holder || DialogArt::child(holder, "photoBody")) return;
    const std::string photo = user->photo();
    if (!photo.empty()) return FriendsPopupLinks::get().loadPhoto(photo, uid);
    // The user holds this listener, so a strong pointer in it would keep the user alive through
    // itself.
    std::weak_ptr<User> weak = user;
    user->addEventListener(UserConsts::EVENT_VALUE_CHANGED, [weak, uid](const FwEvent& e) {
        const std::string field = e.data.get("field").toString();
        if (field != "photoSocial" && field != "gameAvatar") return;
        auto u = weak.lock();
        if (!u || u->photo().empty()) return;
        e.removeCurrentListener();
        FriendsPopupLinks::get().loadPhoto(u->photo(), uid);
    });
    // Asked for only after the listener is in place, so even an immediate answer is noticed.
    SocialNetworkPool::addIDToPool(uid);
}

// `lowerText` must be in lower case already. An empty text matches everyone, and "n l" finds "Ann
// Lee" across the blank.
bool nameMatches(User& user, const std::string& lowerText) {
    return StringUtils::toLowerCase(user.firstName() + " " + user.lastName()).find(lowerText) != std::string::npos;
}

std::string searchText(rt::vector::TextField& field, const std::string& prompt) {
    std::string text = StringUtils::toLowerCase(field.text());
    const std::string lowerPrompt = StringUtils::toLowerCase(prompt);
    // An empty prompt would be found at position 0 of any text and rewrite the field on each edit.
    if (lowerPrompt.empty()) return text;
    const size_t at = text.find(lowerPrompt);
    if (at != std::string::npos) {
        // With the prompt "Search" and an "a" typed behind it, "searcha" becomes "a", and the
        // field then shows that lower-case rest with the caret at its end.
        text.erase(at, lowerPrompt.size());
        field.setText(text);
        field.setSelection(field.length(), field.length());
    }
    return text;
}

namespace {
std::shared_ptr<rt::vector::TextField> searchField(const rt::vector::DisplayObjectPtr& look) {
    return std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::find(look, "searchBlockText"));
}
}  // namespace

void listenToSearch(const rt::vector::DisplayObjectPtr& look, std::function<void()> cleared,
                    std::function<void()> clicked, std::function<void()> left, std::function<void()> edited) {
    auto clear = DialogArt::find(look, "btnX");
    DialogArt::tap(clear, std::move(cleared));
    DialogArt::show(clear, false);
    auto field = searchField(look);
    if (!field) return;
    field->addEventListener(rt::vector::MouseEvent::CLICK, [clicked = std::move(clicked)](rt::Event& e) {
        // Keeps the click from bubbling up to handlers on the field's parents.
        e.stopPropagation();
        clicked();
    });
    field->addEventListener(rt::vector::FocusEvent::FOCUS_OUT, [left = std::move(left)](rt::Event&) { left(); });
    field->addEventListener(rt::Event::CHANGE, [edited = std::move(edited)](rt::Event&) { edited(); });
}

void searchClicked(const rt::vector::DisplayObjectPtr& look, const std::string& prompt) {
    if (!Framework::checkRunningVersion({11, 3})) Framework::fullscreenModeOff();
    auto field = searchField(look);
    if (!field) return;
    // Only an untouched prompt is emptied; a real search stays and is selected, so the next key
    // replaces it.
    if (field->text() == prompt) field->setText("");
    field->setSelection(0, field->length());
}

bool searchLeft(const rt::vector::DisplayObjectPtr& look, const std::string& prompt) {
    auto field = searchField(look);
    if (!field || !field->text().empty()) return false;
    Locale::applyText(field, prompt, true, false);
    return true;
}

// No value means no field, while an empty string means an empty search; callers treat the two
// differently. The button is only shown here, and hiding it is left to searchCleared.
std::optional<std::string> searchEdited(const rt::vector::DisplayObjectPtr& look, const std::string& prompt) {
    auto field = searchField(look);
    if (!field) return std::nullopt;
    std::string text = searchText(*field, prompt);
    if (!text.empty()) DialogArt::show(DialogArt::find(look, "btnX"), true);
    return text;
}

void searchEditedAmong(const rt::vector::DisplayObjectPtr& look, const std::string& prompt,
                       const std::vector<std::string>& ids, const std::string& network,
                       const std::function<void()>& cleared,
                       const std::function<void(const std::vector<std::string>&)>& found) {
    const std::optional<std::string> text = searchEdited(look, prompt);
    if (!text) return;
    if (text->empty()) return cleared();
    found(matching(ids, network, *text));
}

void searchCleared(const rt::vector::DisplayObjectPtr& look, const std::string& prompt) {
    DialogArt::show(DialogArt::find(look, "btnX"), false);
    if (auto field = searchField(look)) Locale::applyText(field, prompt, true, false);
}

void hideJoinFriendsExplainer() {
    for (const auto& [name, instance] : UIContainer::instances())
        if (auto d = std::dynamic_pointer_cast<PermissionsJoinFriendsDialog>(instance))
            if (d->isVisible()) d->hide();
}

void tellFriendsFailed() {
    for (const auto& [name, instance] : UIContainer::instances())
        if (std::dynamic_pointer_cast<Message>(instance) && instance->isVisible()) return;
    Message::showMessage(Locale::T("something_wrong_press_ok"), Locale::T("oops"));
}

// Can run inside the wait's own failure listener, which the last step removes. The dialog closes
// before the message comes up.
void friendsFailed(UIContainer& dialog, FriendsSpinner& spinner, FriendsDataWait& wait) {
    spinner.hide();
    if (dialog.isVisible()) dialog.hide();
    tellFriendsFailed();
    wait.stop();
}

rt::Value idsValue(const std::vector<std::string>& ids) {
    rt::Value out = rt::Value::array();
    for (const auto& id : ids) out.push(id);
    return out;
}

// Keeps the order of `ids` and leaves out ids without a known user.
std::vector<std::string> matching(const std::vector<std::string>& ids, const std::string& network,
                                  const std::string& lowerText) {
    std::vector<std::string> found;
    for (const auto& id : ids) {
        auto user = SocialNetwork::getUser(id, network);
        if (user && nameMatches(*user, lowerText)) found.push_back(id);
    }
    return found;
}

}  // namespace friendart
