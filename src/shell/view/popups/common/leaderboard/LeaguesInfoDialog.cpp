/*
 * Sets up the four tabs of the leagues' info popup and writes the level range and prize into its
 * six league panels. The tabs are made in initialize and dropped in onHide, so they last for one
 * show.
 */
#include "view/popups/common/leaderboard/LeaguesInfoDialog.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{LeaguesInfoDialog::QUALIFIED_NAME, &LeaguesInfoDialog::instance};

void LeaguesInfoDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                   const std::shared_ptr<rt::vector::Container>& customSprite) {
    LeaderboardPopup::initialize(mc, customSprite);
    if (!MC.list) return;
    tabs_ = TabController::create();
    // Each tab is paired with the content part it stands for, both looked up in the look just
    // built.
    tabs_->addTab(part("tabOverview"), "Overview", {}, {part("overviewContent")})
        .addTab(part("tabInfo"), "Info", {}, {part("infoContent")})
        .addTab(part("tabRules"), "Rules", {}, {part("rulesContent")})
        .addTab(part("tabResults"), "Results", {}, {part("resultsContent")});
    struct League {
        const char* panel;
        const char* range;
    };
    // Each range begins with a blank because it is joined directly to the localized word for the
    // level.
    static const League leagues[] = {{"bronze", " 1-14"}, {"silver", " 15-34"},  {"gold", " 35-54"},
                                     {"ruby", " 55-74"},  {"emerald", " 75-99"}, {"diamond", " 100+"}};
    for (const auto& l : leagues) {
        const auto panel = part(std::string("overviewContent/") + l.panel);
        put(panel, "level", Locale::T("level") + l.range);
        put(panel, "prize", Locale::T("prize") + ": 3500");
    }
}

void LeaguesInfoDialog::onHide(bool fromPopupManager) {
    LeaderboardPopup::onHide(fromPopupManager);
    // Lets go of the tabs with the look they were made for; the next initialize creates new ones.
    tabs_.reset();
}
