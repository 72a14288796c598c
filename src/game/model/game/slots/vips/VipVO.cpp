#include "model/game/slots/vips/VipVO.h"

VipVO::VipVO(const rt::Value& row)
    : id_(row.get("id").toInt()),
      code_(row.get("code").isNil() ? "" : row.get("code").toString()),
      purchaseBonus_(row.get("purchaseBonus").toInt()),
      dailyBonus_(row.get("dailyBonus").toInt()),
      pointLowerLimit_(row.get("pointLowerLimit").toInt()),
      pointUpperLimit_(row.get("pointUpperLimit").toInt()) {}
