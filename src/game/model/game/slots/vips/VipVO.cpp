/*
 * Copies one data row into typed fields at construction: the code as text, the other values as
 * integers.
 */
#include "model/game/slots/vips/VipVO.h"

#include "engine/utils/ObjectUtils.h"

VipVO::VipVO(const rt::Value& row)
    : id_(row.get("id").toInt()),
      code_(ObjectUtils::textOf(row.get("code"))),
      purchaseBonus_(row.get("purchaseBonus").toInt()),
      dailyBonus_(row.get("dailyBonus").toInt()),
      pointLowerLimit_(row.get("pointLowerLimit").toInt()),
      pointUpperLimit_(row.get("pointUpperLimit").toInt()) {}
