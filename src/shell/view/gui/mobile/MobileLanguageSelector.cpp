/*
 * Settles the language at the first start and then runs the stored callback. show does so at once
 * with English. The list works in steps over the same static State: buildList stores the callback
 * and the clip, selectRow moves the check mark and stores the code, and languageDefined writes
 * that code and goes on.
 */
#include "view/gui/mobile/MobileLanguageSelector.h"

#include <algorithm>
#include <cmath>

#include "engine/classes/Locale.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/mobile/Statistic.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Container.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/gui/mobile/MobileArt.h"
#include "view/gui/mobile/MobilePreloader.h"

namespace {
struct State {
    std::function<void()> callback;
    std::string selected;
    rt::vector::DisplayObjectPtr selector;
};
State& st() {
    static State s;
    return s;
}
const rt::StaticState::Join joinReset{"MobileLanguageSelector", &MobileLanguageSelector::reset};

bool allowed(const std::string& code) {
    const auto& list = MobileLanguageSelector::allowedLanguages;
    return std::find(list.begin(), list.end(), code) != list.end();
}

std::shared_ptr<rt::vector::Container> rowsHolder() {
    return std::dynamic_pointer_cast<rt::vector::Container>(MobileArt::child(st().selector, "container"));
}

void showCheck(const rt::vector::DisplayObjectPtr& row, bool on) {
    if (auto check = MobileArt::child(row, "checkbox")) check->setVisible(on);
}

// Only a container has children to shut off as well; another interactive object just stops taking
// the mouse itself.
void noPresses(const rt::vector::DisplayObjectPtr& o) {
    if (auto c = std::dynamic_pointer_cast<rt::vector::Container>(o)) {
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
    } else if (auto i = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(o)) {
        i->setMouseEnabled(false);
    }
}

void goOn() {
    // A local copy, because the callback may call show or reset, which would replace the stored
    // function while it runs.
    auto then = st().callback;
    if (then) then();
}
}  // namespace

void MobileLanguageSelector::show(std::function<void()> callback) {
    st().callback = std::move(callback);
    Statistic::flurryEvent("languageNonAuto", rt::Value::object({{"lang", "en"}, {"selected", "en"}}));
    // Written before goOn, so that the boot steps run by the callback already find the setting.
    DeviceSettingsManager::setSetting("lang", "en");
    goOn();
}

std::vector<std::string> MobileLanguageSelector::rows() {
    std::vector<std::string> out = allowedLanguages;
    // With "en" allowed and "en", "de" listed, the rows are "en", "de": a code in both lists gets
    // one row.
    for (const auto& code : languages)
        if (!allowed(code)) out.push_back(code);
    return out;
}

const std::string& MobileLanguageSelector::selectedLanguage() { return st().selected; }
const rt::vector::DisplayObjectPtr& MobileLanguageSelector::selector() { return st().selector; }

void MobileLanguageSelector::buildList(const rt::vector::DisplayObjectPtr& selectorClip,
                                       std::function<void()> callback) {
    State& s = st();
    s.callback = std::move(callback);
    // Stored before the rows are built, because rowsHolder looks for "container" inside the stored
    // clip.
    s.selector = selectorClip;
    auto holder = rowsHolder();
    if (!holder) return;
    std::string current = MobileArt::language();
    const auto list = rows();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string code = list[i];
        auto row = MobileArt::create(ROW_ART);
        // selectRow finds rows by this name, so it has to be the bare language code.
        row->setName(code);
        if (allowed(code)) {
            if (auto badge = MobileArt::child(row, "mcComingSoon")) badge->setVisible(false);
            // With the children shut off, a press on the flag or the text counts as a press on the
            // row itself.
            if (auto c = std::dynamic_pointer_cast<rt::vector::Container>(row)) c->setMouseChildren(false);
            if (auto sprite = std::dynamic_pointer_cast<rt::vector::Sprite>(row)) {
                sprite->setButtonMode(true);
                sprite->setUseHandCursor(true);
            }
            row->addEventListener(rt::vector::MouseEvent::CLICK, [code](rt::Event&) { selectRow(code); });
        } else {
            if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(
                    MobileArt::child(row, "mcComingSoon.txtComingSoon")))
                field->setText(Locale::T("Coming_Soon"));
            if (auto box = MobileArt::child(row, "checkboxUnselect")) box->setVisible(false);
            noPresses(row);
        }
        // The flag and the name are clips with one frame per language code; a code without a frame
        // shows frame 1.
        for (const char* name : {"mcFlag", "txtLanguage"})
            MobileArt::stopAtLabelOrFirst(MobileArt::clip(row, name), code);
        // Only the mark is set here, not `selected`, so in a fresh state a press on the row
        // already ticked is still taken as a choice.
        showCheck(row, code == current);
        holder->addChild(row);
        const double rowWidth = row->width(), holderWidth = holder->width();
        // A holder 600 wide with rows of 250 fits floor(2.4) = 2 per line, so row 3 lands in
        // column 3 % 2 = 1 on line floor(3 / 2) = 1. A row width of 0 gives 0 and avoids the
        // division.
        const int perLine = rowWidth > 0 ? static_cast<int>(std::floor(holderWidth / rowWidth)) : 0;
        // One column: rows are spaced by the height of their background where there is one, so
        // parts that reach beyond it do not push them apart.
        if (perLine < 2) {
            auto bg = MobileArt::child(row, "bg");
            row->setPosition(0, static_cast<double>(i) * (bg ? bg->height() : row->height()));
        } else {
            row->setPosition(static_cast<double>(i % static_cast<size_t>(perLine)) * rowWidth,
                             std::floor(static_cast<double>(i) / perLine) * row->height());
        }
    }
}

void MobileLanguageSelector::selectRow(const std::string& code) {
    State& s = st();
    if (code == s.selected) return;
    auto holder = rowsHolder();
    if (holder) {
        for (const auto& listed : languages)
            if (auto row = holder->getChildByName(listed)) showCheck(row, false);
    }
    s.selected = code;
    if (holder)
        if (auto row = holder->getChildByName(code)) showCheck(row, true);
}

void MobileLanguageSelector::languageDefined() {
    State& s = st();
    // The local pointer keeps the clip alive while its parent lets go of it.
    if (auto clip = s.selector) {
        if (auto* parent = clip->parent()) parent->removeChild(clip.get());
        s.selector = nullptr;
    }
    Statistic::flurryEvent("languageNonAuto", rt::Value::object({{"lang", ""}, {"selected", s.selected}}));
    DeviceSettingsManager::setSetting("lang", s.selected);
    MobilePreloader::getInstance()->removeShadow();
    goOn();
}

void MobileLanguageSelector::reset() {
    st() = State();
    // Both lists are public and changeable and lie outside State, so they are restored separately.
    allowedLanguages = {"en"};
    languages = {"en"};
}
