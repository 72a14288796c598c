/*
 * Gives typed reads of a bingo answer whose values a parser has already stored in the base's
 * slots.
 */
#pragma once
// The broker's "bingo" answer, one accessor per field.

#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/BingoDataConfig.h"

class BingoData : public DataContainer {
public:
    using DataContainer::DataContainer;

    const rt::Value& winLines() const { return objectAt(BingoDataConfig::WIN_LINES); }
    const rt::Value& cards() const { return objectAt(BingoDataConfig::CARDS); }
    // Reads -1 until a parser sets it.
    int correctClickId() const { return intAt(BingoDataConfig::CORRECT_CLICK_ID); }
};
