#pragma once
// The ids of a game-services table, taken from `next` by a subclass's
// constants, and one code slot per id. A locked table hands out no more ids.

#include <string>
#include <vector>

#include "engine/mobile/IGameCenterSetup.h"

class GameCenterSetup : public IGameCenterSetup {
public:
    static constexpr const char* LOCKED_MESSAGE = "GameCenterSetup, enumerator locked";

    int next() override;
    // "" with a warning for an id without a code or outside the table.
    std::string getCode(int index) const override;
    size_t size() const { return codes_.size(); }

protected:
    // Once the subclass has taken its ids: one empty code slot per id.
    void makeCodes() { codes_.assign(static_cast<size_t>(enumerator_), ""); }
    void lock() { locked_ = true; }
    void registerType(int index, const std::string& code);

private:
    int enumerator_ = 0;
    bool locked_ = false;
    std::vector<std::string> codes_;
};
