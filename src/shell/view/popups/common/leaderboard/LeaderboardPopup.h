#pragma once
// The base of the leaderboard popups: artwork of the "LeaderBoard" library
// (fetched from the folder "leaderboards" when it is not loaded), built on
// every show, with the helpers they share: parts by path, labels written with
// their "Color" twin, buttons.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/PopupDisplayList.h"
#include "rt/core/Value.h"

class ListWithScrolling;

class LeaderboardPopup : public PopupDisplayList {
public:
    static constexpr const char* LIBRARY = "LeaderBoard";
    static constexpr const char* FOLDER = "leaderboards";

    LeaderboardPopup(bool flag, std::string qualifiedName);

    std::string MOVIE_LIB_NAME() const override { return LIBRARY; }
    void close() { hide(); }

    // A part of the look by a path of names ("term/days/num0"); null without it.
    rt::vector::DisplayObjectPtr part(const std::string& path) const;
    // The text of a text field of the look; "" without it.
    std::string textOf(const std::string& path) const;

    // A text (a token's text, a number ...) into a field of a container and into its "Color" twin.
    static void twin(const rt::vector::DisplayObjectPtr& in, const std::string& name, const std::string& text);
    // The same on the look.
    void twin(const std::string& name, const std::string& text) { twin(MC.list, name, text); }
    // A text into one field, without the twin.
    static void put(const rt::vector::DisplayObjectPtr& in, const std::string& name, const std::string& text,
                    bool styles = true);
    // Makes a part of the look a button with the hand cursor and the default handlers, calling `onClick`.
    void button(const std::string& name, std::function<void()> onClick);
    // Lets taps through a part (labels lying on buttons).
    void passTaps(const std::string& name);
    // A row (or part) takes a tap as a whole: its children take none.
    static void takeTapsWhole(const rt::vector::DisplayObjectPtr& row);
    // A scrolling list over the look's part `area` (null without the look or the part); scrolled by
    // the mouse unless the board is simulated.
    std::shared_ptr<ListWithScrolling> makeList(const std::string& area, double rowHeight);

    // A call of a member that holds the dialog weakly (for listeners on the artwork).
    template <class T>
    std::function<void()> bound(void (T::*method)()) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        return [weak, method] {
            if (auto self = std::static_pointer_cast<T>(weak.lock())) ((*self).*method)();
        };
    }

    // Adds a class the popup's movie brings (once).
    void addSourceClass(const std::string& name) {
        if (std::find(sourceClasses.begin(), sourceClasses.end(), name) == sourceClasses.end())
            sourceClasses.push_back(name);
    }

    // A child by a path of names inside any container.
    static rt::vector::DisplayObjectPtr childAt(const rt::vector::DisplayObjectPtr& from, const std::string& path);
};
