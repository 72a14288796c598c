#pragma once
// The tournament prize dialog, reduced to what stands without a dialog
// base: its dialog data (the tournament won), its texts ("place1" the place,
// "place2" its English suffix, "credits" the prize in groups of three
// separated by ".") and the Collect button, which pays the prize the round
// ended with and hides the dialog. Showing and hiding only mark it; nothing
// draws it.

#include <map>
#include <memory>
#include <string>
#include <string_view>

class TournamentModel;

class TournamentWinDialog {
public:
    static constexpr const char* MOVIE_LIB_NAME = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_TournamentWinDialog";

    static TournamentWinDialog& getInstance();
    // Makes this dialog the one TournamentServices shows for a win (start-up).
    static void install();
    static void reset();

    void setTournament(std::shared_ptr<TournamentModel> won) { tournament_ = std::move(won); }
    const std::shared_ptr<TournamentModel>& tournament() const { return tournament_; }

    // Builds the texts from the dialog data.
    void initialize();
    void show();
    void hide();
    bool isShown() const { return shown_; }
    // A text of the content by name; "" before it is built.
    std::string text(std::string_view name) const;
    // The Collect button: the own player's credits grow by the prize, then the dialog hides.
    void collect();

private:
    TournamentWinDialog() = default;

    std::shared_ptr<TournamentModel> tournament_;
    std::map<std::string, std::string, std::less<>> texts_;
    bool shown_ = false;
};
