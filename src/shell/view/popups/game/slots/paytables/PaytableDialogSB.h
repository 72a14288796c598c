#pragma once
// The machines' paytables: a layout dialog on "POPUPS" 66 (its own record),
// whose pages ("scrollContainer|list1" .. N) sit in a paged horizontal
// scroller with two arrows and a button per page; its backdrop stops at the
// top of the controls panel so the panel stays usable. Every control acts when
// a touch begins on it; the arrows do nothing at the ends. What sets one
// machine's paytable apart is its row (Machine); PaytableDialogRegistry holds
// the rows and picks the open machine's.

#include <functional>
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

    // One machine's paytable: its popup's class name, built-in layout, pages and
    // the texts of its own that are restyled besides the shared ones.
    struct Machine {
        int id = 0;
        std::string qualifiedName;
        std::string layoutFile;
        int pages = 6;
        // Restyled before the shared texts; a missing one is logged.
        std::vector<std::string> requiredTexts;
        // Restyled after the shared texts, when present.
        std::vector<std::string> optionalTexts;
    };

    // The one dialog of a machine's row, made on the first call.
    static std::shared_ptr<PaytableDialogSB> getInstance(const Machine& machine);

    // The controls panel's height in design units, which the backdrop leaves
    // uncovered; the game view installs it (0 until then).
    static inline std::function<double()> controlsPanelHeight;
    static void reset();

    PaytableDialogSB(bool flag, const Machine& machine);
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

private:
    // Restyles the texts in the language's fonts, the machine's own with the shared ones.
    void initTextFields();
    void restyle(const std::string& path, bool required = false);
    void scrollTo(int page, double seconds);
    void scrollEnded();
    void layoutBackdrop();
    void onTouchBegan(const rt::DisplayObjectPtr& node, std::function<void()> fn);
    void onSwipe(rt::Event& e);
    void detach();

    std::string layout_, layoutFile_;
    std::vector<std::string> requiredTexts_, optionalTexts_;
    std::shared_ptr<rt::FrameClock> clock_;
    rt::SpritePtr pager_;
    double pageStep_ = 0;
    int page_ = 1;
    double swipeStartX_ = 0, swipeStartContent_ = 0;
    bool swiping_ = false;
    std::vector<std::pair<rt::DisplayObjectPtr, rt::ListenerId>> handlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
