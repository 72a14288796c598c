#pragma once
// A drop-down over artwork with "btnShow", "btnHide", "label" and "list"
// (item buttons "btn0", "btn1", ..., each with a "label" and a "mark"). The
// list slides down to open and back up to close; a press outside the control
// while it is open closes it. A choice marks its item, shows its text and
// hands its value to the callback.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/event/EventDispatcher.h"
#include "rt/vector/Container.h"
#include "view/popups/common/profile/ComboboxItem.h"

class ComboBox : public std::enable_shared_from_this<ComboBox> {
public:
    static constexpr double CLOSED_Y = -140;
    static constexpr double OPEN_Y = 0;
    static constexpr double SLIDE_SECONDS = 0.25;
    using Entry = std::pair<int, std::string>;

    // Built closed at once; the show and hide buttons wired.
    static std::shared_ptr<ComboBox> create(const rt::vector::DisplayObjectPtr& display);
    ~ComboBox();

    // Entries as [value, label token] in display order; the one of `current` marked.
    void init(int current, const std::vector<Entry>& entries);
    void onSelectCallBack(std::function<void(int)> callback) { callback_ = std::move(callback); }
    void open();
    void close();
    void choose(size_t index);
    bool isOpen() const { return open_; }

    const std::vector<ComboboxItem>& items() const { return items_; }
    rt::vector::DisplayObjectPtr display() const { return display_; }

private:
    explicit ComboBox(rt::vector::DisplayObjectPtr display);
    rt::vector::DisplayObjectPtr child(const char* name) const;
    void slide(double y);
    void watchStage();
    void unwatchStage();
    void onStagePress();

    rt::vector::DisplayObjectPtr display_;
    std::function<void(int)> callback_;
    std::vector<ComboboxItem> items_;
    bool open_ = false;
    std::weak_ptr<rt::vector::DisplayObject> watched_;
    rt::ListenerId pressId_ = 0;
};
