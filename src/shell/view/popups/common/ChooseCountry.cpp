/*
 * Shows the countries as a grid of flag tiles, filters them by a typed text and stores the marked
 * one on Confirm. Opening and searching take the same path: a list of codes and names is sorted,
 * laid out as tiles, and then the player's own country is marked. That order matters, since
 * marking only reaches tiles already in the grid. `current_` holds the choice that Confirm sends,
 * and the tiles are cached by country code, so a new layout moves existing tiles instead of making
 * new ones.
 */
#include "view/popups/common/ChooseCountry.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Framework.h"
#include "engine/classes/Countries.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/social/SocialNetworkUtils.h"
#include "engine/user/User.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/PickerTile.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ChooseCountry::QUALIFIED_NAME, &ChooseCountry::instance};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// "1" means the first frame by number, while any other text is taken as a frame label, such as
// "selected" or "out". Objects that are no movie clip are left alone.
void gotoLook(const DisplayObjectPtr& o, const std::string& label) {
    auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get());
    if (!clip) return;
    if (label == "1")
        clip->gotoAndStop(1);
    else
        clip->gotoAndStop(label);
}

std::string lower(std::string s) {
    // The cast comes first because `tolower` is undefined for negative values, which bytes above
    // 127 can be where `char` is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Names are compared byte by byte, so capitals come before small letters; a search passes names
// already lowered. Countries with equal names keep the order of the definitions.
std::vector<ChooseCountry::Entry> sortedByName(std::vector<ChooseCountry::Entry> list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}
}  // namespace

ChooseCountry::ChooseCountry(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    sourceClasses = {SYMBOL, "Popup_cl_countriesContainer", "Popup_mcFlagHolder", "Popup_MCFlag"};
}

std::shared_ptr<Container> ChooseCountry::look() const { return std::dynamic_pointer_cast<Container>(MC.list); }

std::string ChooseCountry::placeholder() const { return Locale::T("typeHereToSearch"); }

void ChooseCountry::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    auto l = look();
    if (!l) return;
    grid_ = std::dynamic_pointer_cast<Container>(
        ResourceManager::getInstance().getSourceByClass("cl_countriesContainer", MOVIE_LIB_NAME(), SKIN_MODIFIER()));
    if (grid_) {
        grid_->setMouseEnabled(true);
        grid_->setMouseChildren(true);
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The listeners below sit on parts of the dialog's own look, so they reach the dialog through
    // a weak pointer. A strong one would keep both alive for ever.
    auto self = [weak] { return std::static_pointer_cast<ChooseCountry>(weak.lock()); };

    if (auto input = std::dynamic_pointer_cast<rt::vector::TextField>(l->getChildByName("txtInput"))) {
        input->setText(placeholder());
        input->addEventListener(rt::Event::CHANGE, [self](rt::Event&) {
            if (auto s = self()) s->onSearch();
        });
        // The field held weakly: its own listeners holding it would keep it for ever.
        std::weak_ptr<rt::vector::TextField> field = input;
        input->addEventListener(rt::vector::MouseEvent::CLICK, [self, field](rt::Event& e) {
            // Keeps the click from going on to the field's ancestors.
            e.stopPropagation();
            auto in = field.lock();
            if (auto s = self(); s && in && in->text() == s->placeholder()) in->setText("");
        });
        input->addEventListener(rt::vector::FocusEvent::FOCUS_OUT, [self, field](rt::Event&) {
            auto in = field.lock();
            // Leaving the field empty brings the hint back; a typed search text stays.
            if (auto s = self(); s && in && in->text().empty()) in->setText(s->placeholder());
        });
    }
    if (auto confirm = l->getChildByName("btnConfirm")) {
        MouseManager::addDefaultMouseListenersForButton(confirm, {rt::vector::MouseEvent::CLICK});
        confirm->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto s = self()) s->onConfirmClick();
        });
    }
    if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(l->getChildByName("confirmText").get()))
        t->setMouseEnabled(false);

    list_.reset();
    if (auto lws = l->getChildByName("lws")) {
        const double x = lws->x(), y = lws->y(), height = lws->height();
        // Kept as a field because `createFlags` works out the number of columns from it later,
        // when the placeholder is gone.
        areaWidth_ = lws->width();
        l->removeChild(lws.get());
        const double width = grid_ ? std::max(grid_->width(), areaWidth_) : areaWidth_;
        list_ = ListWithScrolling::create(l, x, y, width, height);
        auto sample = ResourceManager::getInstance().getSourceByClass("mcFlagHolder", MOVIE_LIB_NAME());
        // A spare tile is made just to measure the row height; 100 stands in when the symbol is
        // absent or has no height.
        list_->rowHeight = sample && sample->height() > 0 ? sample->height() : 100;
        list_->isMouseEnabled = true;
        list_->initialize();
        if (grid_) list_->itemsContainer->addChild(grid_);
    }
}

void ChooseCountry::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    const std::string own = Framework::user().gameCountry();
    // A player without a stored country keeps the code marked last, so Confirm may still have
    // something to send.
    if (!own.empty()) current_ = own;
}

void ChooseCountry::onShowFunction() {
    PopupDisplayList::onShowFunction();
    if (!look()) return;
    std::vector<Entry> all;
    for (const auto& r : Countries::definitions()) {
        const std::string code = r.get("iso3").toString();
        all.push_back({code, Locale::T("countries_" + code)});
    }
    // The full grid is built again at each opening, which also undoes the filter of an earlier
    // search.
    createFlags(sortedByName(std::move(all)));
    markPlayersCountry();
}

void ChooseCountry::markPlayersCountry() {
    const std::string own = Framework::user().gameCountry();
    // With no stored country nothing is changed, so a code tapped before a search remains the
    // choice.
    if (!own.empty()) selectFlag(own);
}

// A tile that could not be made is not cached, so the next call tries again. The tile is named
// after its code, which is how `selectFlag` finds the one to mark.
DisplayObjectPtr ChooseCountry::tileOf(const std::string& code) {
    if (auto it = tiles_.find(code); it != tiles_.end()) return it->second;
    auto tile = ResourceManager::getInstance().getSourceByClass("mcFlagHolder", MOVIE_LIB_NAME());
    if (!tile) return nullptr;
    tile->setName(code);
    gotoLook(tile, "1");
    if (auto flag = std::dynamic_pointer_cast<Container>(DialogArt::child(tile, "flag")))
        SourcesManager::getInstance().getImage(SourcesManager::ImageTarget(flag), "countries/" + code + ".png");
    if (auto name = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(tile, "txtName")))
        Locale::applyText(name, rt::Value::array({"t|countries_" + code}));
    if (auto* c = dynamic_cast<Container*>(tile.get())) {
        c->setMouseEnabled(true);
        // Flag and name inside the tile take no taps, so the tile as a whole is the target.
        c->setMouseChildren(false);
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    pickertile::arm(tile, [weak, code] {
        if (auto s = std::static_pointer_cast<ChooseCountry>(weak.lock())) s->selectFlag(code);
    });
    tiles_[code] = tile;
    return tile;
}

void ChooseCountry::createFlags(const std::vector<Entry>& countries) {
    if (!grid_) return;
    // The tiles taken out stay alive in `tiles_` and are put back below where they are wanted.
    grid_->removeChildren();
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(grid_.get())) s->graphics().clear();
    int columns = 1;
    double cellW = 0, cellH = 0;
    int column = 0, row = 0;
    for (const auto& c : countries) {
        auto tile = tileOf(c.iso3);
        if (!tile) continue;
        // The first tile made sets the cell size for all. Its "stracher" child is preferred to the
        // whole tile as the measure. An area 500 wide with cells of 120 gives floor(4.17), so 4
        // columns, and an area narrower than a cell still gives 1.
        if (cellW <= 0) {
            auto cell = DialogArt::child(tile, "stracher");
            cellW = cell ? cell->width() : tile->width();
            cellH = cell ? cell->height() : tile->height();
            columns = cellW > 0 ? std::max(1, static_cast<int>(std::floor(areaWidth_ / cellW))) : 1;
        }
        // Wraps before placing: with 4 columns the fifth tile goes to column 0 of row 1, at x 0
        // and y `cellH`. A country without a tile is skipped above and leaves no gap.
        if (column >= columns) {
            column = 0;
            ++row;
        }
        tile->setPosition(column * cellW, row * cellH);
        grid_->addChild(tile);
        ++column;
    }
    if (list_) {
        // A shorter result could otherwise be shown from a scroll position beyond its end.
        list_->setPosition(0, false);
        list_->updateContainerHeight(grid_->height());
    }
}

// The choice is set even when its tile is not in the grid, for example when a search has filtered
// it out; then no flag looks marked but Confirm still sends the code.
void ChooseCountry::selectFlag(const std::string& code) {
    current_ = code;
    if (!grid_) return;
    for (const auto& child : grid_->children()) gotoLook(child, child->name() == code ? "selected" : "out");
}

void ChooseCountry::onSearch() {
    auto l = look();
    auto input = l ? std::dynamic_pointer_cast<rt::vector::TextField>(l->getChildByName("txtInput")) : nullptr;
    if (!input) return;
    // The hint is not a search text; left in, it would be matched against the names.
    if (input->text() == placeholder()) input->setText("");
    const std::string text = lower(input->text());
    std::vector<Entry> found;
    for (const auto& r : Countries::definitions()) {
        const std::string code = r.get("iso3").toString();
        const std::string name = lower(Locale::T("countries_" + code));
        // Both sides are lowered and the text may stand anywhere: "AN" finds "France". An empty
        // text is found in every name, so clearing the field brings all countries back.
        if (name.find(text) != std::string::npos) found.push_back({code, name});
    }
    createFlags(sortedByName(std::move(found)));
    // Sets the choice back to the stored country, if there is one, even when the search did not
    // find it.
    markPlayersCountry();
}

void ChooseCountry::onConfirmClick() {
    // With nothing marked the dialog stays open and nothing is sent.
    if (current_.empty()) return;
    Framework::user().setGameCountry(current_);
    SocialNetworkUtils::updateStoredUserData(std::nullopt, {}, {"gameCountry"});
    hide();
}
