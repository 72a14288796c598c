#pragma once
// The tournament prize dialog: a popup of the "Popup" library whose look
// "Popup_dialog_TournamentWinDialog" holds the texts "place1" (the place),
// "place2" (its English suffix), "credits" (the prize in groups of three
// separated by ".") and the Collect button "btn", which pays the prize the
// round ended with and hides the dialog.
//
// A won round waits in the unpaid list until its prize is collected: a win
// that comes before the popup queue knows the dialog, or while the queue is
// stopped or cleared, or whose dialog is closed without Collect, is offered
// again, one tournament at a time.

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class TournamentModel;

class TournamentWinDialog : public DialogOf<TournamentWinDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::TournamentWinDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_TournamentWinDialog";

    explicit TournamentWinDialog(bool flag);

    // A confirmed win: kept unpaid, and the dialog offered through the popup queue.
    static void win(const std::shared_ptr<TournamentModel>& won);
    static const std::deque<std::shared_ptr<TournamentModel>>& unpaid();
    static void reset();

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onHide(bool fromPopupManager = false) override;

    // The tournament on screen (null while hidden).
    const std::shared_ptr<TournamentModel>& tournament() const { return shown_; }
    // A text field of the look by name; "" without it.
    std::string text(std::string_view name) const;
    // The Collect button: the own player's credits grow by the prize, then the dialog hides.
    void collect();

private:
    // Puts the dialog in the queue for the oldest unpaid win, unless it waits there already.
    static void offer();

    std::shared_ptr<TournamentModel> shown_;
};
