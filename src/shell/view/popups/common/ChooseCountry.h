#pragma once
// The country choice: every country's flag and name in a scrolling grid,
// sorted by name, with a search field that filters by name. A tap marks a
// flag; Confirm stores the marked country as the own player's "gameCountry"
// and sends it. The player's country is marked again at every opening and
// after every search, so a flag tapped but not confirmed is dropped. Flag
// tiles are made once per country and reused for the run.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class ListWithScrolling;

class ChooseCountry : public DialogOf<ChooseCountry, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::ChooseCountry";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_ChooseCountry";

    struct Entry {
        std::string iso3;
        std::string name;
    };

    explicit ChooseCountry(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void onShowFunction() override;

    void createFlags(const std::vector<Entry>& countries);
    void selectFlag(const std::string& code);
    void onConfirmClick();
    void onSearch();

    // The code marked last ("" before the first marking of the run).
    const std::string& currentChoice() const { return current_; }
    std::shared_ptr<rt::vector::Container> grid() const { return grid_; }
    // The tile of a code, made on first use.
    rt::vector::DisplayObjectPtr tileOf(const std::string& code);
    // How many tiles were made in the run.
    size_t tilesMade() const { return tiles_.size(); }

private:
    std::shared_ptr<rt::vector::Container> look() const;
    std::string placeholder() const;
    void markPlayersCountry();

    std::string current_;
    std::map<std::string, rt::vector::DisplayObjectPtr> tiles_;
    std::shared_ptr<rt::vector::Container> grid_;
    std::shared_ptr<ListWithScrolling> list_;
    double areaWidth_ = 0;
};
