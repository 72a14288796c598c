/*
 * Fills the VIP popup from the player's status and the table of tiers. The current tier picks the
 * clip frames and names, the following tier gives the goal, and the progress bar shows the way
 * between them. The tier table is then filled row by row with the player's own row coloured. Parts
 * absent from the artwork are skipped, and without a VIP model the table is left alone.
 */
#include "view/popups/common/VIPDialog.h"

#include <cmath>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/game/slots/vips/VipsModel.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{VIPDialog::QUALIFIED_NAME, &VIPDialog::instance};

namespace {

// Null for a missing child as well as for one that is not a movie clip, so callers need a single
// check.
rt::vector::MovieClip* clipOf(const rt::vector::DisplayObjectPtr& o) {
    return dynamic_cast<rt::vector::MovieClip*>(o.get());
}

// Cuts the fraction off instead of rounding: 1234.9 gives "1234". Infinity and NaN are caught
// first because converting them to an integer is undefined.
std::string whole(double v) {
    if (!std::isfinite(v)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(v)));
}
}  // namespace

VIPDialog::VIPDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void VIPDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                           const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!look) return;
    auto el = [look](const std::string& name) { return look->getChildByName(name); };
    // Movie clips play by themselves, so these are stopped even when no tier is found to choose a
    // frame.
    for (const char* name : {"flag", "curTier", "nextTier", "curTierAva"})
        if (auto* c = clipOf(el(name))) c->stop();
    User& user = Framework::user();
    VipsModel* vips = GameFacade::vips();
    const int status = user.vipStatus();
    const VipVO* current = vips ? vips->getVip(status) : nullptr;
    if (current) {
        for (const char* name : {"flag", "curTier", "curTierAva"})
            if (auto* c = clipOf(el(name))) c->gotoAndStop(current->id());
        const std::string name = Locale::T(current->code());
        DialogArt::applyText(el("curTierName"), name);
        DialogArt::applyText(DialogArt::child(el("flag"), "tf"), name);
        const VipVO* next = vips->getVip(status + 1);
        // At the top tier there is no following row, so the current one fills the next-tier area
        // too.
        const VipVO* shown = next ? next : current;
        if (auto* c = clipOf(el("nextTier"))) c->gotoAndStop(shown->id());
        DialogArt::applyText(el("nextTierName"), Locale::T(shown->code()));
        if (next) {
            DialogArt::applyText(el("progressTf"),
                                 whole(user.vipPoints()) + "/" + std::to_string(current->pointUpperLimit()));
            if (auto bar = el("progress")) bar->setScaleX(vips->vipLevelProgress());
        } else {
            // The top tier shows a finished goal: with a lower limit of 5000 the text is
            // "5000/5000" and the bar is full, whatever the player's points are.
            const std::string top = std::to_string(current->pointLowerLimit());
            DialogArt::applyText(el("progressTf"), top + "/" + top);
            if (auto bar = el("progress")) bar->setScaleX(1);
        }
    } else {
        // The artwork's current-tier area stays as drawn.
        Debug::warn("VIPDialog - no VIP row for the status " + std::to_string(status));
    }
    if (vips) {
        const auto& rows = vips->getList();
        // Row 0 is left out, and the index doubles as the suffix of the field names: row 2 fills
        // "tierName2", "points2" and so on.
        for (size_t i = 1; i < rows.size(); ++i) {
            if (!rows[i]) continue;
            const VipVO& row = *rows[i];
            const std::string n = std::to_string(i);
            DialogArt::applyText(el("tierName" + n), Locale::T(row.code()));
            DialogArt::applyText(el("points" + n), Locale::formatAmount(static_cast<double>(row.pointLowerLimit())));
            DialogArt::applyText(el("purchaseBonus" + n), "+" + std::to_string(row.purchaseBonus()) + "%");
            DialogArt::applyText(el("dailyBonus" + n), "+" + std::to_string(row.dailyBonus()) + "%");
            // The index is compared with the status, so the colour goes to the row of the player's
            // own tier.
            if (static_cast<int>(i) != status) continue;
            for (const char* part : {"points", "purchaseBonus", "dailyBonus"})
                if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(el(part + n)))
                    t->setTextColor(OWN_ROW_COLOUR);
        }
    }
    // Runs whether or not a tier was found, so the photo does not depend on the VIP data.
    if (auto photo = el("uPhoto")) user.addUserSprite(photo);
}
