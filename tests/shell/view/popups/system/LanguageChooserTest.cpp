/*
 * Opens the language chooser and operates it with pointer input, then reads the rows back from the
 * display tree to check order, check marks and "coming soon" labels. The allowed languages and
 * current language are settings, put in place before the dialog opens because its rows and mark
 * follow them. Tapping a row changes just the pending choice; Done confirms it. On a phone that
 * shows up as a language-changed event, on the web as a call to the host page, which a recording
 * page captures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProductVariants.h"
#include "engine/classes/Locale.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "rt/platform/HostPage.h"
#include "rt/vector/Stage.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "view/popups/system/ChooseLanguageDialog.h"
#include "view/popups/system/ChooseLanguageDialogTandrimo.h"

namespace {

// A host page that notes the functions it is asked for, with their first argument.
class NotingPage : public rt::HostPage {
public:
    // Notes the name and first argument joined by a space, so reloadApp called with fr becomes
    // "reloadApp fr"; further arguments are dropped. The caller gets an empty value back.
    rt::Value call(const std::string& function, const std::vector<rt::Value>& args) override {
        calls.push_back(function + (args.empty() ? "" : " " + args[0].toString()));
        return rt::Value();
    }
    void addCallback(const std::string&, Callback) override {}
    std::vector<std::string> calls;
};

class LanguageChooserTest : public SystemDialogFixture {
protected:
    // The variant is installed before the dialog is looked up, so the lookup finds the product's
    // version. The engine is started first because the taps go through its input.
    void SetUp() override {
        SystemDialogFixture::SetUp();
        engine->start();
        ProductVariants::install(ChooseLanguageDialog::QUALIFIED_NAME);
        dialog = registered<ChooseLanguageDialog>();
    }
    // Settling lets the popup finish opening, so that later taps and comparisons meet a dialog at
    // rest.
    void open() {
        PopupManager::showPopup(*dialog);
        settle();
        ASSERT_TRUE(dialog->isVisible());
    }
    // Keeps the container's child order, which is what the order checks rely on. A dialog that has
    // not built its container yet gives an empty list.
    std::vector<rt::vector::DisplayObjectPtr> rows() const {
        std::vector<rt::vector::DisplayObjectPtr> out;
        if (dialog->container)
            for (const auto& r : dialog->container->children())  // the area's own picture is no row
                if (std::count(dialog->languages.begin(), dialog->languages.end(), r->name())) out.push_back(r);
        return out;
    }
    std::vector<std::string> rowNames() const {
        std::vector<std::string> out;
        for (const auto& r : rows()) out.push_back(r->name());
        return out;
    }
    // Null passes through, so lookups can be nested: a missing outer part gives null for the inner
    // one too.
    static rt::vector::DisplayObjectPtr child(const rt::vector::DisplayObjectPtr& o, const char* name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    rt::vector::DisplayObjectPtr row(const std::string& code) const {
        return dialog->container ? dialog->container->getChildByName(code) : nullptr;
    }
    // The codes whose check mark shows.
    std::vector<std::string> marked() const {
        std::vector<std::string> out;
        for (const auto& r : rows())
            if (child(r, "checkbox")->visible()) out.push_back(r->name());
        return out;
    }
    std::vector<std::string> comingSoon() const {
        std::vector<std::string> out;
        for (const auto& r : rows())
            if (child(r, "mcComingSoon")->visible()) out.push_back(r->name());
        return out;
    }
    // Press and release happen at the same point after a move there, so the engine sees a complete
    // tap. Unlike an event dispatched at an object, this depends on what lies under the pointer.
    void tapAt(double x, double y) {
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        // Bounds are taken in the list's coordinates and the tap goes to their centre: x 100 with
        // width 40 is tapped at 120.
        const rt::Rect b = o->getBounds(list.get());
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tapDone() { tap(child(dialog->MC.list, "btnDone")); }

    std::shared_ptr<ChooseLanguageDialog> dialog;
};

TEST_F(LanguageChooserTest, AllowedComeFirstInTheSettingsOrderAndTheRestAreComingSoon) {
    EXPECT_TRUE(std::dynamic_pointer_cast<ChooseLanguageDialogTandrimo>(dialog));
    struct Case {
        const char* allowed;
        const char* language;  // "" leaves it unset
        std::vector<std::string> order, soon, marked;
    };
    // The allowed codes keep the order of the setting; the rest follow in the order en, fr, es,
    // it, de, pt, jp with the allowed ones left out. For "de,en" that leaves fr, es, it, pt, jp.
    // With no language set, en is marked.
    const Case cases[] = {
        {"en", "", {"en", "fr", "es", "it", "de", "pt", "jp"}, {"fr", "es", "it", "de", "pt", "jp"}, {"en"}},
        {"de,en", "de", {"de", "en", "fr", "es", "it", "pt", "jp"}, {"fr", "es", "it", "pt", "jp"}, {"de"}},
        {"jp,fr,en", "fr", {"jp", "fr", "en", "es", "it", "de", "pt"}, {"es", "it", "de", "pt"}, {"fr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowed);
        Settings::setSetting("ALLOWED_LANGUAGES", c.allowed);
        Settings::setSetting("LANGUAGE", c.language);
        open();
        EXPECT_EQ(rowNames(), c.order);
        EXPECT_EQ(comingSoon(), c.soon);
        EXPECT_EQ(marked(), c.marked);
        for (const auto& code : c.soon) {
            SCOPED_TRACE(code);
            auto r = row(code);
            EXPECT_EQ(textOf(child(child(r, "mcComingSoon"), "txtComingSoon")), Locale::T("Coming_Soon"));
            EXPECT_FALSE(child(r, "checkboxUnselect")->visible());
        }
        // A row that is not allowed takes no tap.
        tap(row(c.soon.front()));
        // The tap on a "coming soon" row must leave the current language at the marked one.
        EXPECT_EQ(dialog->currentLanguage, c.marked.front());
        EXPECT_EQ(textOf(child(dialog->MC.list, "txtDone1")), "OK");
        // Closed before the next case, so that its open() shows the dialog anew with the changed
        // settings.
        dialog->hide();
        settle();
    }
}

TEST_F(LanguageChooserTest, RowsPackTwoColumnsWithoutGaps) {
    Settings::setSetting("ALLOWED_LANGUAGES", "en,fr");
    open();
    const auto all = rows();
    ASSERT_EQ(all.size(), 7u);
    // The first row's size serves as the grid step for the whole list.
    const double w = all[0]->width(), h = all[0]->height();
    for (size_t i = 0; i < all.size(); ++i) {
        // Columns alternate and the integer division picks the line: row 5 sits at x = w and y =
        // 2h. The seventh row stands alone on the last line.
        EXPECT_DOUBLE_EQ(all[i]->x(), (i % 2) * w) << i;
        EXPECT_DOUBLE_EQ(all[i]->y(), (i / 2) * h) << i;
    }
}

TEST_F(LanguageChooserTest, OnAPhoneDoneRelocalizesEvenUnchangedAndTheTitleFollows) {
    Settings::MOBILE = true;
    Settings::setSetting("ALLOWED_LANGUAGES", "en,fr,de");
    std::vector<std::string> changes;
    EventDispatcherFW::addEventListener(FwEventType::LANGUAGE_CHANGED,
                                        [&](const FwEvent& e) { changes.push_back(e.data.toString()); });
    open();
    tapDone();
    settle();
    EXPECT_FALSE(dialog->isVisible());
    // Confirming without a new choice still sends the event on a phone.
    ASSERT_EQ(changes.size(), 1u) << "unchanged, re-applied";

    open();
    tap(row("de"));
    EXPECT_EQ(marked(), (std::vector<std::string>{"de"}));
    tap(row("de"));  // the chosen one again: nothing
    EXPECT_EQ(marked(), (std::vector<std::string>{"de"}));
    tap(row("fr"));
    EXPECT_EQ(marked(), (std::vector<std::string>{"fr"}));
    tapDone();
    settle();
    EXPECT_FALSE(dialog->isVisible());
    // Three row taps and one Done add a single event, so tapping alone announces nothing.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(Settings::LANGUAGE(), "fr");
    open();
    EXPECT_EQ(marked(), (std::vector<std::string>{"fr"}));
    EXPECT_EQ(textOf(child(dialog->MC.list, "txtTitle1")), Locale::T("selectYourLanguage"));
    // The literal proves that the French text is loaded; the comparison above would also hold if
    // title and locale had both stayed in the old language.
    EXPECT_EQ(textOf(child(dialog->MC.list, "txtTitle1")), "Choisissez votre langue");
}

TEST_F(LanguageChooserTest, OnTheWebOnlyAChangeReloadsThePageAndTheDialogStays) {
    Settings::MOBILE = false;
    Settings::setSetting("ALLOWED_LANGUAGES", "en,fr");
    auto page = std::make_shared<NotingPage>();
    // The page is installed globally, so it is reset at the end of the test.
    rt::HostPage::install(page);
    open();
    tapDone();
    settle();
    EXPECT_FALSE(dialog->isVisible());
    // On the web, Done without a change closes the dialog and leaves the host page alone.
    EXPECT_TRUE(page->calls.empty());
    open();
    tap(row("fr"));
    tap(row("en"));  // a choice not confirmed is the one that counts until Done
    tap(row("fr"));
    tapDone();
    settle();
    EXPECT_TRUE(dialog->isVisible()) << "until the page reloads";
    EXPECT_EQ(page->calls, (std::vector<std::string>{"reloadApp fr"}));
    // The recording page reloads nothing, so the dialog has to be closed by hand before it can be
    // reopened.
    dialog->hide();
    settle();
    open();
    // On the web the choice went out just as the argument of the reload call, so without a reload
    // the mark returns to en.
    EXPECT_EQ(marked(), (std::vector<std::string>{"en"})) << "an unconfirmed choice is forgotten";
    rt::HostPage::reset();
}

TEST_F(LanguageChooserTest, TheChooserOnScreen) {
    Settings::setSetting("ALLOWED_LANGUAGES", "en,fr,de");
    open();
    // Drawn at scale 1 after open() has settled, so the picture does not catch the dialog halfway
    // through opening.
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "language_chooser"));
}

}  // namespace
