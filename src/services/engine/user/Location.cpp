#include "engine/user/Location.h"

Location::Location(const rt::Value& item)
    : id_(item.get("id").toInt()),
      code_(item.get("code").isNil() ? "" : item.get("code").toString()),
      world_(item.get("idWorlds").toInt()),
      levelFrom_(item.get("level_from").toInt()),
      levelTo_(item.get("level_to").toInt()),
      portalIn_(item.get("portal_in").toBool()),
      portalOut_(item.get("portal_out").toBool()),
      lock_(item.get("lock").toBool()) {}
