/*
 * Builds a list of language rows and applies the chosen one when Done is pressed. initialize()
 * labels the look, reads the allowed languages and calls createLanguagesList(), which makes one
 * row per language, named by its code. A tap on an allowed row only moves the check mark and
 * currentLanguage; onDoneClicked() then acts on that value. Subclasses change the order of
 * languages, the rows' parent and the gap.
 */
#include "view/popups/system/ChooseLanguageDialog.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ChooseLanguageDialog::QUALIFIED_NAME, &ChooseLanguageDialog::instance};

namespace {
constexpr const char* SYMBOL = "Popup_dialog_ChooseLanguageDialog";

// Splits at commas and drops empty pieces, so "en,,fr" gives "en" and "fr", and an empty string
// gives an empty list. Spaces are kept: "en, fr" gives "en" and " fr".
std::vector<std::string> splitComma(const std::string& s) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at <= s.size()) {
        size_t end = s.find(',', at);
        if (end == std::string::npos) end = s.size();
        if (end > at) out.push_back(s.substr(at, end - at));
        // When no comma is left, end is the size, so at becomes size + 1 and the loop ends.
        at = end + 1;
    }
    return out;
}
}  // namespace

ChooseLanguageDialog::ChooseLanguageDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL, ROW_SYMBOL};
}

// A setting that is not a string, or is empty, counts as "en", so the result is never empty.
std::string ChooseLanguageDialog::settingLanguage() {
    const rt::Value v = Settings::getSetting("LANGUAGE");
    const std::string s = v.isString() ? v.asString() : "";
    return s.empty() ? "en" : s;
}

std::shared_ptr<rt::vector::Container> ChooseLanguageDialog::look() const {
    return std::dynamic_pointer_cast<rt::vector::Container>(MC.list);
}

void ChooseLanguageDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                      const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    auto l = look();
    if (!l) return;
    for (const char* name : {"txtTitle1", "txtTitle2"})
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(l->getChildByName(name)))
            Locale::applyText(t, rt::Value::array({"t|selectYourLanguage"}));
    for (const char* name : {"txtDone1", "txtDone2"})
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(l->getChildByName(name))) {
            // With the mouse off, the label cannot take a click meant for the button.
            t->setMouseEnabled(false);
            Locale::applyText(t, rt::Value::array({"t|DONE"}));
        }
    if (auto done = l->getChildByName("btnDone")) {
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(done.get())) s->setButtonMode(true);
        MouseManager::addDefaultMouseListenersForButton(done, {rt::vector::MouseEvent::CLICK});
        // The handler holds the dialog weakly: the dialog keeps its look and so the button, and a
        // strong pointer here would close a cycle that is never freed.
        std::weak_ptr<UIContainer> weak = weak_from_this();
        done->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<ChooseLanguageDialog>(weak.lock())) self->onDoneClicked();
        });
    }
    // Must come before createLanguagesList(), which decides from this list which rows can be
    // tapped. It replaces whatever a subclass put there.
    allowedLanguages = splitComma(Settings::ALLOWED_LANGUAGES());
    createLanguagesList();
}

// Returns null when the look has no "container"; createLanguagesList() then makes no rows and
// onClick() does nothing.
std::shared_ptr<rt::vector::Container> ChooseLanguageDialog::makeRowsHolder() {
    auto l = look();
    auto area = l ? std::dynamic_pointer_cast<rt::vector::Container>(l->getChildByName("container")) : nullptr;
    if (!area) return nullptr;
    auto holder = std::make_shared<rt::vector::Sprite>();
    area->addChild(holder);
    return holder;
}

void ChooseLanguageDialog::createLanguagesList() {
    // Starts again from the setting, so a choice that was tapped but not confirmed is forgotten
    // here.
    currentLanguage = settingLanguage();
    container = makeRowsHolder();
    if (!container) return;
    // Allowed codes come first in the setting's order, then the remaining known ones: with "fr,en"
    // allowed the base list becomes fr, en, es, de, jp, it, pt.
    std::vector<std::string> order = allowedLanguages;
    for (const auto& code : languages)
        if (std::find(allowedLanguages.begin(), allowedLanguages.end(), code) == allowedLanguages.end())
            order.push_back(code);
    auto l = look();
    auto area = l ? l->getChildByName("container") : nullptr;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    int i = 0;
    for (const auto& code : order) {
        auto row = ResourceManager::getInstance().getSourceByClass("cl_languageRow", "Popup");
        auto* rowBox = dynamic_cast<rt::vector::Container*>(row.get());
        // Skipping before ++i means a row that could not be made leaves no gap in the layout.
        if (!rowBox) continue;
        // The name is the key by which onClick() finds the row again.
        row->setName(code);
        const bool allowed =
            std::find(allowedLanguages.begin(), allowedLanguages.end(), code) != allowedLanguages.end();
        auto soon = DialogArt::child(row, "mcComingSoon");
        if (allowed) {
            DialogArt::show(soon, false);
            // The children stop taking the mouse, so a tap anywhere on the row arrives at the row
            // itself, where the listener is.
            rowBox->setMouseChildren(false);
            if (auto* s = dynamic_cast<rt::vector::Sprite*>(row.get())) {
                s->setButtonMode(true);
                s->setUseHandCursor(true);
            }
            if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(row.get())) io->setMouseEnabled(true);
            row->addEventListener(rt::vector::MouseEvent::CLICK, [weak, code](rt::Event&) {
                if (auto self = std::static_pointer_cast<ChooseLanguageDialog>(weak.lock())) self->onClick(code);
            });
        } else {
            DialogArt::show(soon, true);
            if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(soon, "txtComingSoon")))
                Locale::applyText(t, Locale::T("Coming_Soon"));
            DialogArt::show(DialogArt::child(row, "checkboxUnselect"), false);
            rowBox->setMouseChildren(false);
            // A language coming soon gets no listener and takes no mouse, so it can never become
            // currentLanguage through a tap.
            if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(row.get())) io->setMouseEnabled(false);
        }
        // Both parts are movie clips with a frame for the language code, including the one named
        // like a text.
        for (const char* clip : {"mcFlag", "txtLanguage"})
            if (auto* mc = dynamic_cast<rt::vector::MovieClip*>(DialogArt::child(row, clip).get()))
                mc->gotoAndStop(code);
        DialogArt::show(DialogArt::child(row, "checkbox"), code == currentLanguage);

        auto bg = DialogArt::child(row, "bg");
        // In a single column the step is the height of "bg" if there is one, so other parts that
        // reach beyond it do not spread the rows.
        const double rowW = row->width(), rowH = bg ? bg->height() : row->height();
        // An area 620 wide with rows 300 wide gives 2 columns. Without an area or a row width it
        // falls back to one column, which also avoids dividing by zero.
        const int c = area && rowW > 0 ? static_cast<int>(std::floor(area->width() / rowW)) : 1;
        if (c < 2) {
            row->setPosition(0, i * rowH);
        } else {
            const double gap = gridGap();
            row->setPosition((i % c) * (rowW + gap), (i / c) * (row->height() + gap));
        }
        container->addChild(row);
        ++i;
    }
}

// Moves the check mark only; the language itself changes in onDoneClicked(). A tap on the current
// language leaves everything as it is.
void ChooseLanguageDialog::onClick(const std::string& code) {
    if (code == currentLanguage || !container) return;
    for (int i = 0; i < container->numChildren(); ++i) {
        const auto& row = container->getChildAt(i);
        // The container may be the look's own area, so children not named by a known language are
        // left alone.
        if (std::find(languages.begin(), languages.end(), row->name()) != languages.end())
            DialogArt::show(DialogArt::child(row, "checkbox"), false);
    }
    currentLanguage = code;
    DialogArt::show(DialogArt::child(container->getChildByName(code), "checkbox"), true);
}

void ChooseLanguageDialog::onDoneClicked() {
    if (Settings::MOBILE) {
        // Done always re-localizes here, with no comparison to the setting.
        Locale::relocalize(currentLanguage);
        hide();
        return;
    }
    // Compared with the setting, not with the last tap: going to another language and back counts
    // as unchanged and just hides the dialog.
    if (currentLanguage != settingLanguage()) {
        // Full screen is left before the page is asked to reload.
        Framework::fullscreenModeOff();
        ExternalInterfaceManager::call("reloadApp", {rt::Value(currentLanguage)});
        return;  // the page reloads the game
    }
    hide();
}
