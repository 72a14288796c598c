#pragma once
// The type record of a symbol on a strip: 0 is an empty place, 997 the
// scatter, 998 the bonus and 999 the wild; other types are the machine's ids.

#include <string>

class SymbolModel {
public:
    static constexpr int SCATTER_TYPE = 997;
    static constexpr int BONUS_TYPE = 998;
    static constexpr int WILD_TYPE = 999;

    explicit SymbolModel(int type = 0) : type_(type) {}
    int type() const { return type_; }
    // "s_<type>", the scatter "s_s"; empty for the empty place.
    std::string getTextureName() const;

private:
    int type_;
};
