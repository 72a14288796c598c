#pragma once
// What the tournaments need of parts above them: the program-wide message
// box, token texts and the prize dialog. By default the message is logged,
// tokens stand for themselves and a win only logs that no dialog is
// installed; the message box and the prize dialog install theirs at start-up.
// Tests replace any of them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SeamInstance.h"

class TournamentModel;

class TournamentServices : public SeamInstance<TournamentServices> {
public:
    std::function<void(const std::string& message, const std::string& title)> showMessage;
    std::function<std::string(std::string_view token)> T;
    // Puts the prize dialog for that tournament at the head of the popup queue.
    std::function<void(const std::shared_ptr<TournamentModel>& won)> showWinDialog;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<TournamentServices>;
    TournamentServices();
};
