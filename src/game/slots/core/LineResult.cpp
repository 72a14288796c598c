/*
 * Turns a typed line record into a dynamic object for the wire and dialogs. Both toValue overloads
 * share one builder, which leaves out optional keys whose feature did not occur, so readers must
 * test for a key's presence.
 */
#include "slots/core/LineResult.h"

namespace {
rt::Value intList(std::span<const int> v) {
    rt::Value a = rt::Value::array();
    for (int c : v) a.push(c);
    return a;
}

rt::Value outcomeValue(const LineOutcome& r, std::span<const LineOutcome> respins, std::span<const int> scatters) {
    rt::Value v = rt::Value::object();
    v.set("id", r.id);
    v.set("line", intList(r.line));
    v.set("rew", r.rew);
    if (r.hasGroup()) v.set("group", r.group);
    if (r.hasMultiplier()) v.set("multiplier", r.multiplier);
    if (r.bonus) {
        v.set("bonus", true);
        v.set("winSector", r.winSector);
        v.set("bRew", r.bRew);
    }
    if (r.respinCount > 0) {
        v.set("respinCount", r.respinCount);
        rt::Value list = rt::Value::array();
        // The entries are plain outcomes, so this picks the overload that passes empty lists, and
        // the nesting ends after one level.
        for (auto& e : respins) list.push(toValue(e));
        v.set("respins", list);
    }
    if (!r.spinResult_1_line.empty()) v.set("spinResult_1_line", intList(r.spinResult_1_line));
    // Tested by the count, since a draw of 0 is a valid value.
    if (r.rewindCount > 0) {
        v.set("rewindCount", r.rewindCount);
        v.set("rewind", r.rewind);
    }
    if (!scatters.empty()) v.set("scatters", intList(scatters));
    return v;
}
}  // namespace

rt::Value toValue(const LineResult& r) { return outcomeValue(r, r.respins, r.scatters); }
rt::Value toValue(const LineOutcome& r) { return outcomeValue(r, {}, {}); }
