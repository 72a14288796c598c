/*
 * Sells one kind of spotter in fixed quantities, with a tile for each. The public item chooses the
 * product, titles, frames and owned count, and initialize() reads it, so it must be set before the
 * show. A tile carries its order in its name, as product code and quantity, and a click passes
 * that name to buy(), which parses it and looks the product up again before the purchase
 * controller is called.
 */
#include "view/popups/common/BuySpottersDialog.h"

#include <charconv>
#include <iterator>

#include "Framework.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "framework/LibraryClasses.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/kassa/ShopTexts.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{BuySpottersDialog::QUALIFIED_NAME, &BuySpottersDialog::instance};

namespace {

// Art that is missing or is not a movie clip is left alone.
void toFrame(const rt::vector::DisplayObjectPtr& o, const std::string& label) {
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(o)) clip->gotoAndStop(label);
}
}  // namespace

BuySpottersDialog::BuySpottersDialog(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {
    // The tile comes with the dialog's movie where the library is fetched one popup at a time.
    sourceClasses = {SYMBOL, TILE};
}

void BuySpottersDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                   const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    if (auto container = std::dynamic_pointer_cast<rt::vector::Container>(DialogArt::child(MC.list, "container"))) {
        // The tiles are built anew, so whatever the container holds goes first; otherwise old
        // tiles would stay under the new ones.
        container->removeChildren();
        const ProductPtr product = DepositsList::getProductByCode("spotter_" + item);
        // An unknown product leaves the container empty while the titles and count below are still
        // filled.
        for (size_t i = 0; product && i < std::size(QUANTITIES); ++i) {
            auto tile = makeTile(product, QUANTITIES[i]);
            // The tiles share one art class, so if it is missing for one the rest are not tried.
            if (!tile) break;
            // The tiles stand at x = 35, 245 and 455.
            tile->setX(static_cast<double>(i) * TILE_PITCH + TILE_X);
            tile->setY(TILE_Y);
            container->addChild(tile);
        }
    }
    const std::string title = Locale::T(item + "SpottersTitle");
    DialogArt::setText(DialogArt::child(MC.list, "txtTitle"), title);
    DialogArt::setText(DialogArt::child(MC.list, "txtTitleColor"), title);
    DialogArt::setText(DialogArt::child(MC.list, "txtNotify"), Locale::T(item + "SpottersNotify"));
    auto count = DialogArt::child(MC.list, "spottersCount");
    toFrame(count, item);
    const FwUserItem* owned = Framework::user().items().getItemByCodeAndSubcode("spotter", item);
    // A player with no entry for this kind sees 0.
    DialogArt::setText(DialogArt::child(count, "amount"),
                       std::to_string(owned ? static_cast<long long>(owned->amount()) : 0LL));
}

rt::vector::DisplayObjectPtr BuySpottersDialog::makeTile(const ProductPtr& product, int quantity) {
    auto tile = shoptexts::localized(TILE);
    if (!tile) return nullptr;
    // For example "spotter_daub|25". buy() splits at the bar and wants exactly two parts, so a
    // product code must not contain one.
    tile->setName(product->code() + "|" + std::to_string(quantity));
    // A product of 10 spotters at quantity 25 shows 250.
    const long long count = static_cast<long long>(static_cast<double>(product->total()) * quantity);
    const std::string countText =
        Locale::applyNumberSuffix(static_cast<double>(count), StringUtils::split(Locale::T("spotters"), '|'));
    for (const char* name : {"count", "countColor"}) {
        DialogArt::setText(DialogArt::child(tile, name), countText);
        // The count texts let the mouse through, so a click on them counts for the tile.
        if (auto* label = dynamic_cast<rt::vector::InteractiveObject*>(DialogArt::child(tile, name).get()))
            label->setMouseEnabled(false);
    }
    // The price is widened before multiplying, so a large price times 100 does not overflow an
    // int.
    DialogArt::setText(DialogArt::path(tile, "price.priceCoins.price"),
                       std::to_string(static_cast<long long>(product->priceCoins()) * quantity));
    toFrame(DialogArt::child(tile, "mcContainerImage"), item);
    makeButton(tile, false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The listener keeps a copy of the name, not the tile: a shared pointer to the tile inside its
    // own listener would never be released.
    const std::string name = tile->name();
    tile->addEventListener(rt::vector::MouseEvent::CLICK, [weak, name](rt::Event&) {
        if (auto self = std::static_pointer_cast<BuySpottersDialog>(weak.lock())) self->buy(name);
    });
    return tile;
}

void BuySpottersDialog::buy(const std::string& tileName) {
    const std::vector<std::string> parts = StringUtils::split(tileName, '|');
    if (parts.size() != 2) return;
    // The product is fetched at the click, so one that has left the list since the tile was made
    // is not bought.
    const ProductPtr product = DepositsList::getProductByCode(parts[0]);
    int quantity = 0;
    // from_chars reports text without a number and values too big for int. It stops at the first
    // foreign character, so "25x" is turned down by comparing end with the end of the text.
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), quantity);
    if (product && error == std::errc() && end == parts[1].data() + parts[1].size() && quantity > 0)
        KassaController::buyProduct(product, quantity);
}

void BuySpottersDialog::showFor(const std::string& item) {
    if (auto dialog = getInstance()) {
        // Set before showPopup(), because initialize() builds the product code and the titles from
        // it. The parameter hides the member's name, and a static method has no object of its own,
        // hence the access through dialog.
        dialog->item = item;
        dialog->showPopup();
    }
}
