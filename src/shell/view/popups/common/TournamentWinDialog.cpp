#include "view/popups/common/TournamentWinDialog.h"

#include <cmath>

#include "Framework.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/game/slots/tournaments/TournamentModel.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"TournamentWinDialog", &TournamentWinDialog::reset};

namespace {
std::unique_ptr<TournamentWinDialog>& instance() {
    static std::unique_ptr<TournamentWinDialog> d;
    return d;
}
}  // namespace

TournamentWinDialog& TournamentWinDialog::getInstance() {
    if (!instance()) instance().reset(new TournamentWinDialog());
    return *instance();
}

void TournamentWinDialog::reset() { instance().reset(); }

void TournamentWinDialog::install() {
    TournamentServices::get().showWinDialog = [](const std::shared_ptr<TournamentModel>& won) {
        TournamentWinDialog& dialog = getInstance();
        dialog.setTournament(won);
        dialog.show();
    };
}

void TournamentWinDialog::initialize() {
    texts_.clear();
    if (!tournament_ || !tournament_->wonResult()) return;
    const TournamentModel::Result& won = *tournament_->wonResult();
    texts_["place1"] = std::to_string(won.place);
    texts_["place2"] = StringUtils::numeralToStringWithSuffixEng(won.place, true);
    texts_["credits"] = StringUtils::separate(std::to_string(won.prize), ".");
}

void TournamentWinDialog::show() {
    initialize();
    shown_ = true;
}

void TournamentWinDialog::hide() { shown_ = false; }

std::string TournamentWinDialog::text(std::string_view name) const {
    auto it = texts_.find(name);
    return it == texts_.end() ? std::string() : it->second;
}

void TournamentWinDialog::collect() {
    if (!shown_) return;
    if (tournament_) {
        User& user = Framework::user();
        user.setCredits(user.credits() + static_cast<double>(tournament_->takeWonPrize()));
    }
    hide();
}
