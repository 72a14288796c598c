#pragma once
// The scrolling grid of friend rows that the friends dialogs share: every
// friend gets a place at once, the first grid rows are built at once and the
// rest one place at a time as the list moves; the content takes no pointer
// input, so a tap is decoded by position. The owner builds the rows. A place
// with the empty id holds no friend and gets no photo.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/effects/ListWithScrolling.h"
#include "rt/core/Value.h"
#include "rt/geom/Point.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

class FriendsDataWait;
class FriendsSpinner;
class UIContainer;
class User;

class FriendGrid {
public:
    struct Geometry {
        double cellWidth = 420, cellHeight = 76;
        int columns = 1;
        int rowsAtOnce = 6;
        // The list window in the look.
        double left = 0, top = 0, width = 850, height = 422;
        // Gap before the second column; offset of a row below its grid line.
        double columnGap = 10, rowOffset = 10;
        // The photo's box in a place.
        double photoSize = 54;
    };
    struct Place {
        std::string uid;
        double x = 0, y = 0;
    };
    using RowBuilder = std::function<void(const Place& place)>;

    // Rebuilds the list in `parent` over `ids`: places, the first rows, a fresh list.
    void rebuild(const std::shared_ptr<rt::vector::Container>& parent, const Geometry& g,
                 const std::vector<std::string>& ids, RowBuilder build);
    // Removes the list and forgets every place.
    void clear();
    // Builds the next places while the last built one's top lies within the window.
    void buildWhileVisible();
    // The place index under a point in content coordinates; -1 for none.
    int indexAt(const rt::Point& inContent) const;
    // Where the pointer stands in the content.
    rt::Point pointerInContent() const;
    void scrollToTop();
    double scrollOffset() const;

    const Geometry& geometry() const { return geometry_; }
    std::shared_ptr<ListWithScrolling> list;
    std::shared_ptr<rt::vector::Sprite> content;
    std::vector<Place> usersArray;
    int lastBuiltIndex = -1;
    // Handlers the owner adds to the list's.
    std::function<void()> onTap, onDrag, onRest;
    // The friends' photos pause while the list is dragged and go on when it rests.
    void pausePhotosWhileDragged();

private:
    Geometry geometry_;
    RowBuilder build_;
};

// Helpers of the friends dialogs' artwork.
namespace friendart {
// Normal and taking pointer input, or desaturated and ignoring it.
void setEnabled(const rt::vector::DisplayObjectPtr& o, bool on);
bool enabled(const rt::vector::DisplayObjectPtr& o);
// The friend's photo into the row's "photoHolder": at once when known, else
// after the profile brings one (the profile is asked for).
void hookPhoto(const rt::vector::DisplayObjectPtr& row, const std::shared_ptr<User>& user, const std::string& uid);
// Whether first name, a blank and last name, in lower case, hold `lowerText`.
bool nameMatches(User& user, const std::string& lowerText);
// The search field's text in lower case, without the prompt the player typed
// beside (the prompt stays in the field until the first key); the field is
// corrected when the prompt was in it.
std::string searchText(rt::vector::TextField& field, const std::string& prompt);
// The search block of a friends list's look: the field "searchBlockText"
// and its clear button "btnX", hidden until there is a search. A tap on the
// button, the field's click, its loss of focus and each edit (which stands
// for the key release that made it) call the owner's handlers.
void listenToSearch(const rt::vector::DisplayObjectPtr& look, std::function<void()> cleared,
                    std::function<void()> clicked, std::function<void()> left, std::function<void()> edited);
// A click on the field: full screen off on old players, the prompt taken
// out, the text selected.
void searchClicked(const rt::vector::DisplayObjectPtr& look, const std::string& prompt);
// The field left empty takes the prompt again; true then, for the owner to
// list everyone.
bool searchLeft(const rt::vector::DisplayObjectPtr& look, const std::string& prompt);
// The search after an edit (searchText), the clear button shown unless it
// is empty; none without a field.
std::optional<std::string> searchEdited(const rt::vector::DisplayObjectPtr& look, const std::string& prompt);
// An edit of the search (searchEdited): nothing without a field, `cleared`
// when the search is empty, else `found` with the ids among `ids` that match
// it (matching).
void searchEditedAmong(const rt::vector::DisplayObjectPtr& look, const std::string& prompt,
                       const std::vector<std::string>& ids, const std::string& network,
                       const std::function<void()>& cleared,
                       const std::function<void(const std::vector<std::string>&)>& found);
// The clear button hidden and the prompt back in the field.
void searchCleared(const rt::vector::DisplayObjectPtr& look, const std::string& prompt);
// Hides the explainer of joining friends when it shows.
void hideJoinFriendsExplainer();
// Tells the player that the friends did not load, unless a message box
// shows already.
void tellFriendsFailed();
// The friends did not load: the ring off, `dialog` closed when it shows, the
// player told (tellFriendsFailed) and the wait dropped.
void friendsFailed(UIContainer& dialog, FriendsSpinner& spinner, FriendsDataWait& wait);
rt::Value idsValue(const std::vector<std::string>& ids);
// The ids among `ids` whose known player of the network matches `lowerText`.
std::vector<std::string> matching(const std::vector<std::string>& ids, const std::string& network,
                                  const std::string& lowerText);
}  // namespace friendart
