/*
 * Packs one failure into the fields of a "graphproxy" call: the sub-code, the player's external
 * id, and the details as JSON text in Base64.
 */
#include "engine/social/FacebookError.h"

#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/user/User.h"
#include "rt/codec/Base64.h"
#include "rt/core/Json.h"

void FacebookError::handle(int subCode, const rt::Value& data) {
    // Errors can be filed before a player is known; the id is then an empty string.
    auto own = SocialNetworkBase::ownUser();
    rt::Value fields = rt::Value::object({{"error", true},
                                          {"subcode", subCode},
                                          {"eid", own ? own->externalID() : std::string()},
                                          {"p", rt::base64::encode(rt::json::stringify(data))}});
    SocialLinks::get().callGeneral("graphproxy", std::move(fields), {}, {});
}
