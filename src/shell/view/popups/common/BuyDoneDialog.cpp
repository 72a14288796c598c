/*
 * Presents a finished purchase in a form chosen by the product's class, type and group.
 * showSuccess() stores the product, quantity and custom data, and updatePopup() reads them back,
 * either from initialize() when the art is set up or straight from present() when the dialog is
 * already open. The fields must therefore be set before present() is called. Amounts are total
 * times factor times quantity, where a pack's lines use factor 1 and single products the VIP
 * factor. hide() does the closing work while the dialog still counts as visible and then hands
 * over to the base.
 */
#include "view/popups/common/BuyDoneDialog.h"

#include <cmath>
#include <limits>
#include <vector>

#include "Framework.h"
#include "GameFacade.h"
#include "IFwApplication.h"
#include "engine/billing/ProductBoosters.h"
#include "engine/billing/ProductItem.h"
#include "engine/billing/ProductPack.h"
#include "engine/classes/Locale.h"
#include "engine/classes/Tokens.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/game/slots/vips/VipsModel.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{BuyDoneDialog::QUALIFIED_NAME, [] { return BuyDoneDialog::getInstance(); }};

namespace {

// A plain number: no exponent, no trailing zeros ("1.1", "600").
std::string plainNumber(double v) {
    // Infinity and NaN would print as words, so they become "0".
    if (!std::isfinite(v)) return "0";
    char buf[64];
    // Ten decimals hide binary rounding: 110.00000000000001 prints as "110.0000000000", loses its
    // zeros and then its point, and comes out as "110".
    std::snprintf(buf, sizeof buf, "%.10f", v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative such as -1e-12 rounds to "-0.0000000000", which strips down to "-0".
    return s == "-0" ? "0" : s;
}

// Only plain name parts make a picture path: a code of the server's must not walk the folders.
bool plainPart(const std::string& part) {
    return !part.empty() && part != "." && part != ".." && part.find('/') == std::string::npos &&
           part.find('\\') == std::string::npos;
}
}  // namespace

double BuyDoneDialog::playerVipFactor() {
    if (!Settings::VIP_ALLOWED) return 1;
    VipsModel* vips = GameFacade::vips();
    const VipVO* row = vips ? vips->getVip(Framework::user().vipStatus()) : nullptr;
    // A purchase bonus of 10 gives (10 + 100) / 100 = 1.1. With no model or no row for the
    // player's status the factor stays 1, so amounts are unchanged.
    return row ? (row->purchaseBonus() + 100) / 100.0 : 1;
}

long long BuyDoneDialog::amountOf(double total, double factor, double quantity) {
    const double v = total * factor * quantity;
    // NaN has to be caught first: it fails both range checks below, and casting it to an integer
    // is undefined.
    if (std::isnan(v)) return 0;
    constexpr double hi = 9223372036854775807.0;  // 2^63, the first value out of range
    if (v >= hi) return std::numeric_limits<long long>::max();
    // Clamping comes before the cast, because converting a double outside the 64-bit range is
    // undefined too.
    if (v <= -hi) return std::numeric_limits<long long>::min();
    // The fraction is dropped towards zero: 15 x 1.1 x 1 = 16.5 gives 16.
    return static_cast<long long>(std::trunc(v));
}

BuyDoneDialog::BuyDoneDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName), false, "", "") {}

BuyDoneDialog::~BuyDoneDialog() = default;

rt::vector::DisplayObjectPtr BuyDoneDialog::element(const std::string& name) const {
    return DialogArt::child(MC.list, name);
}

void BuyDoneDialog::setFrame(const rt::vector::DisplayObjectPtr& clip, const std::string& label) const {
    if (auto mc = std::dynamic_pointer_cast<rt::vector::MovieClip>(clip)) mc->gotoAndStop(label);
}

void BuyDoneDialog::setText(const rt::vector::DisplayObjectPtr& field, const std::string& text) const {
    DialogArt::applyText(field, text);
}

void BuyDoneDialog::showSuccess(const ProductPtr& product, int quantity, const rt::Value& customData) {
    currentProduct_ = product;
    currentQuantity_ = quantity;
    currentCustomData_ = customData;
    present();
}

void BuyDoneDialog::present() {
    // An open dialog is refilled in place; one without container art goes through showPopup()
    // instead.
    if (isVisible() && look()) {
        updatePopup();
        return;
    }
    showPopup();
}

void BuyDoneDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                               const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    if (!look()) return;
    auto label = element("continueText");
    for (const char* name : {"txt", "txtColor"}) setText(DialogArt::child(label, name), Locale::T("CONTINUE"));
    // The label must not take clicks meant for what lies under it. Turning the mouse off on a
    // container does not cover its children, so they are switched off separately.
    if (auto* i = dynamic_cast<rt::vector::InteractiveObject*>(label.get())) {
        i->setMouseEnabled(false);
        if (auto* c = dynamic_cast<rt::vector::Container*>(i)) c->setMouseChildren(false);
    }
    for (const char* name : {"btnClose", "btnContinue"})
        if (auto b = element(name)) makeButton(b, true);
    if (auto plus = element("txtPlus")) plus->setVisible(false);
    updatePopup();
    playAnimation();
}

void BuyDoneDialog::updatePopup() {
    if (!look() || !currentProduct_) return;
    // A refill may follow another product, so the shared text starts hidden and the branches below
    // show it where they need it.
    if (auto plus = element("txtPlus")) plus->setVisible(false);
    // The class decides first and the group only matters for a ProductItem. Boosters without
    // custom data fall through to buildCoins(), which shows them as an amount with an icon.
    if (std::dynamic_pointer_cast<ProductPack>(currentProduct_)) {
        buildProductPack();
    } else if (std::dynamic_pointer_cast<ProductItem>(currentProduct_)) {
        setFrame(element("mcSuccessItem"), currentProduct_->type());
        if (auto plus = element("txtPlus")) plus->setVisible(true);
        const std::string& group = currentProduct_->group();
        if (group == "collection_item")
            buildCollectionItem();
        else if (group == "new_room")
            buildRoom();
        else if (group == "daubers")
            buildDauber();
        else if (group == "spotter")
            buildSpotter();
    } else if (std::dynamic_pointer_cast<ProductBoosters>(currentProduct_) && !currentCustomData_.isNull() &&
               !currentCustomData_.isUndefined()) {
        buildBoosters(currentCustomData_);
    } else {
        buildCoins();
    }
}

void BuyDoneDialog::buildProductPack() {
    auto pack = std::dynamic_pointer_cast<ProductPack>(currentProduct_);
    if (!pack) return;
    std::vector<rt::vector::DisplayObjectPtr> lines;
    double sum = 0;
    for (const ProductPtr& p : pack->products()) {
        // The line is found by type: "coins" looks for "txtCoins". A product whose line the art
        // lacks is skipped and takes no room in the row.
        auto line = element("txt" + StringUtils::ucfirst(p->type()));
        if (!line) continue;
        auto plus = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(line, "txtPlus"));
        if (plus) {
            setText(plus, "+" + Locale::formatAmount(static_cast<double>(
                                    amountOf(p->total(), 1, static_cast<double>(currentQuantity_)))));
            // The field is fitted to its text and the icon set right behind it. A text 60 wide
            // gives w = 64 and adds 84 to the row, the 20 being the gap to the next line.
            const double w = plus->textWidth() + 4;
            plus->setWidth(w);
            if (auto icon = DialogArt::child(line, "icon")) icon->setX(w);
            sum += w + 20;
        }
        line->setVisible(true);
        lines.push_back(line);
    }
    auto plus = element("txtPlus");
    auto bg = element("background");
    if (!lines.empty() && plus && bg) {
        // Centres the row on txtPlus. With x 100, width 200 and two lines summing to 168, start is
        // 116 and the step 84, so the lines stand at 116 and 200.
        const double start = plus->x() + (plus->width() - sum) / 2;
        if (sum < bg->width()) {
            for (size_t i = 0; i < lines.size(); ++i) lines[i]->setX(start + i * (sum / lines.size()));
        } else {
            // A row as wide as the background or wider starts at its left edge, and the lines
            // advance by their own widths plus the gap instead of an even step.
            double x = bg->x();
            for (auto& line : lines) {
                line->setX(x);
                auto t = DialogArt::child(line, "txtPlus");
                x += (t ? t->width() : 0) + 20;
            }
        }
    }
    setFrame(element("mcSuccessItem"), pack->type());
}

void BuyDoneDialog::buildCollectionItem() {
    const std::vector<std::string> parts = StringUtils::split(currentProduct_->code(), '_');
    const std::string& code = currentProduct_->code();
    // The first two parts of the code name the folder and the picture: "hats_red" loads
    // collection/hats/red.png. A code that does not fit costs the picture only; the title is still
    // set.
    if (parts.size() < 2 || !plainPart(parts[0]) || !plainPart(parts[1])) {
        Debug::warn("BuyDoneDialog::buildCollectionItem - no picture for the item code \"" + code + "\"");
    } else if (auto item = std::dynamic_pointer_cast<rt::vector::Container>(element("mcSuccessItem"))) {
        SourcesManager::getInstance().getImage(item, "collection/" + parts[0] + "/" + parts[1] + ".png");
    }
    // A title that is missing or not a string clears the text, so nothing of an earlier product
    // stays in it.
    const rt::Value& title = Tokens::items.get(code + "_title");
    setText(element("txtPlus"), title.isString() ? title.toString() : "");
}

void BuyDoneDialog::buildCoins() {
    const std::string& type = currentProduct_->type();
    setFrame(element("mcSuccessItem"), type);
    // These types have an icon frame and use the grouped text; other types fall to the plain
    // txtPlus at the end.
    if (type == Product::TYPE_COINS || type == Product::TYPE_CREDITS || type == Product::TYPE_BOOSTERS) {
        auto group = element("txtWithIcon");
        if (!group) return;
        group->setVisible(true);
        auto icon = DialogArt::child(group, "icon");
        setFrame(icon, type);
        auto plus = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(group, "txtPlus"));
        if (!plus) return;
        setText(plus, "+" + Locale::formatAmount(static_cast<double>(amountOf(currentProduct_->total(), vipBonus(),
                                                                              static_cast<double>(currentQuantity_)))));
        // Text and icon are centred as one block. A text 93 wide gives w = 100; with an icon of 40
        // the block is 140, and on a background of 400 the group moves to plus->x() + 130.
        const double w = plus->textWidth() + 7;
        plus->setWidth(w);
        double groupWidth = w;
        if (icon) {
            icon->setX(plus->x() + w);
            groupWidth += icon->width();
        }
        if (auto bg = element("background")) group->setX(plus->x() + (bg->width() - groupWidth) / 2);
        return;
    }
    if (auto plus = element("txtPlus")) {
        plus->setVisible(true);
        // The amount keeps its fraction here, unlike the grouped text: a total of 1 at factor 1.1
        // reads "+1.1", not "+1".
        setText(plus, "+" + plainNumber(currentProduct_->total() * vipBonus() * static_cast<double>(currentQuantity_)));
    }
}

void BuyDoneDialog::playAnimation() {
    if (Settings::MOBILE) return;
    if (auto mc = std::dynamic_pointer_cast<rt::vector::MovieClip>(element("mcBackAnimation"))) mc->play();
}

void BuyDoneDialog::stopAnimation() {
    if (auto mc = std::dynamic_pointer_cast<rt::vector::MovieClip>(element("mcBackAnimation"))) mc->gotoAndStop(1);
}

void BuyDoneDialog::hide(bool fromPopupManager) {
    if (look()) {
        stopAnimation();
        if (updateUserData)
            if (IFwApplication* app = Framework::application()) app->updateUserData();
    }
    // Hiding a dialog that is not shown must not use up the callback or reset the flag, since both
    // may have been set for the coming show.
    if (isVisible()) {
        // The callback is moved out and the member cleared before the call, so a nested hide()
        // cannot run it twice and a new callback set from inside it survives.
        if (auto f = std::move(customOnHideFunction)) {
            customOnHideFunction = nullptr;
            f();
        }
        updateUserData = true;
    }
    doHide();
    PopupDisplayList::hide(fromPopupManager);
}

// An empty step for subclasses, run on every hide, shown or not, just before the base hides.
void BuyDoneDialog::doHide() {}
