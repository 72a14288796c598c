#pragma once
// A row of clips of a dialog's artwork as a tab strip: one tab selected at a
// time, tabs disabled and enabled again, a handler run on every selection and
// content clips visible only while their tab is selected. A tab clip has the
// looks "stateOn" (selected), "stateOff" (can be chosen) and "stateDisabled"
// (cannot be chosen; may be missing on a tab that is never disabled).
//
// The controller lives as long as the artwork it was built on; the taps it
// hears hold it weakly.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/vector/DisplayObject.h"

struct TabData {
    rt::vector::DisplayObjectPtr tab;
    std::string value;
    std::function<void()> onSelect;
    std::vector<rt::vector::DisplayObjectPtr> clips;
    bool disabled = false;
};

class TabController : public std::enable_shared_from_this<TabController> {
public:
    using Tabs = std::vector<rt::vector::DisplayObjectPtr>;

    static std::shared_ptr<TabController> create() { return std::make_shared<TabController>(); }

    // Adds a tab at the end; the first one added is selected at once (its handler runs).
    TabController& addTab(const rt::vector::DisplayObjectPtr& tab, const std::string& value,
                          std::function<void()> onSelect = {}, std::vector<rt::vector::DisplayObjectPtr> clips = {});
    // Selects an added tab and runs its handler, also when it is selected already.
    void select(const rt::vector::DisplayObjectPtr& tab);
    // A disabled current tab hands the selection to the first enabled tab in adding order.
    void disableTabs(const Tabs& tabs);
    void enableTabs(const Tabs& tabs);
    // Every tab a button with the hand cursor again.
    void update();

    rt::vector::DisplayObjectPtr currentTab() const;
    std::string currentValue() const;
    const std::vector<TabData>& tabs() const { return tabs_; }

private:
    TabData* find(const rt::vector::DisplayObject* tab);
    void look(TabData& t, bool selected);
    void showClips();
    void onTap(const rt::vector::DisplayObject* tab);

    std::vector<TabData> tabs_;
    int current_ = -1;
};
