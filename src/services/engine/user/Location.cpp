/*
 * Turns one raw record into typed fields, each read by its own key, with the code passed through
 * ObjectUtils::textOf to become a string.
 */
#include "engine/user/Location.h"

#include "engine/utils/ObjectUtils.h"

Location::Location(const rt::Value& item)
    : id_(item.get("id").toInt()),
      code_(ObjectUtils::textOf(item.get("code"))),
      world_(item.get("idWorlds").toInt()),
      levelFrom_(item.get("level_from").toInt()),
      levelTo_(item.get("level_to").toInt()),
      portalIn_(item.get("portal_in").toBool()),
      portalOut_(item.get("portal_out").toBool()),
      lock_(item.get("lock").toBool()) {}
