/*
 * Reads one level row by column name; the level number comes from the column "idLevels", in the
 * plural.
 */
#include "model/game/slots/levels/LevelVO.h"

LevelVO::LevelVO(const rt::Value& row)
    : id_(row.get("id").toInt()),
      idLevel_(row.get("idLevels").toInt()),
      bonus_(row.get("bonus").toInt()),
      ratingLowerLimit_(row.get("ratingLowerLimit").toInt()),
      ratingUpperLimit_(row.get("ratingUpperLimit").toInt()) {}
