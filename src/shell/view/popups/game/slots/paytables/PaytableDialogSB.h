#pragma once
// The base of the machines' paytables: a layout dialog on "POPUPS" 66 (its
// own record), whose pages ("scrollContainer|list1" .. N) sit in a paged
// horizontal scroller with two arrows and a button per page; its backdrop
// stops at the top of the controls panel so the panel stays usable. Every
// control acts when a touch begins on it; the arrows do nothing at the ends.
// Each machine has its own member class (`PaytableDialog<id>SB`); a machine
// without one shows machine 1's.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/layoutbuilder/UIContainerSB.h"
#include "rt/time/FrameClock.h"

class PaytableDialogSB : public UIContainerSB {
public:
    static constexpr double PAGE_GAP = 34, PAGE_MARGIN = 17, SCROLL_SECONDS = 0.2, BACKDROP_ALPHA = 0.7;
    static constexpr double SWIPE_DISTANCE = 40;
    static constexpr int MAX_PAGES = 9;

    // The open machine's paytable at the head of the popup queue (registered on its first showing).
    static void showPaytable();
    // Hides the open machine's paytable if it is shown.
    static void hidePaytable();
    // The member id that serves a machine (1 for machines without their own).
    static int memberFor(int gameId);
    static std::string classFor(int gameId);
    // The open machine's id; the game facade's model when unset (tests set it).
    static inline std::function<int()> currentGameId;
    // The controls panel's height in design units, which the backdrop leaves
    // uncovered; the game view installs it (0 until then).
    static inline std::function<double()> controlsPanelHeight;
    static void reset();
    // Makes the bonus task's paytable seam close the open machine's paytable (start-up).
    static void install();

    // The member classes by machine id.
    struct Member {
        std::string qualifiedName;
        std::function<void()> add;
        std::function<UIContainer::Ptr()> instance;
    };
    static const std::map<int, Member>& members();

    PaytableDialogSB(bool flag, std::string qualifiedName, std::string layoutFile);
    ~PaytableDialogSB() override;

    int LIST_COUNT = 6;

    std::string dialogLayoutSB() const override { return layout_; }
    std::string layoutFileName() const override { return layoutFile_; }
    bool initialize() override;
    void hide(bool fromPopupManager = false) override;
    void onResize() override;

    int currentPage() const { return page_; }
    bool shown() const { return isShow; }
    // The backdrop's height in design units.
    double backdropHeight() const;

protected:
    // Restyles the texts in the language's fonts; members add their fields.
    virtual void initTextFields();
    void restyle(const std::string& path, bool required = false);

private:
    void scrollTo(int page, double seconds);
    void scrollEnded();
    void layoutBackdrop();
    void onTouchBegan(const rt::DisplayObjectPtr& node, std::function<void()> fn);
    void onSwipe(rt::Event& e);
    void detach();

    std::string layout_, layoutFile_;
    std::shared_ptr<rt::FrameClock> clock_;
    rt::SpritePtr pager_;
    double pageStep_ = 0;
    int page_ = 1;
    double swipeStartX_ = 0, swipeStartContent_ = 0;
    bool swiping_ = false;
    std::vector<std::pair<rt::DisplayObjectPtr, rt::ListenerId>> handlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
