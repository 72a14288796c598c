/*
 * Converts a typed line record into a dynamic object. The keys id, line and rew are present in
 * each result; the others are written only when they carry something, so readers must accept
 * missing keys.
 */
#include "slots/core/LineResult.h"

rt::Value toValue(const LineResult& r) {
    rt::Value v = rt::Value::object();
    v.set("id", r.id);
    rt::Value line = rt::Value::array();
    for (int c : r.line) line.push(c);
    v.set("line", line);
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
        // Entries are full records converted by the same function; the recursion stops at an entry
        // whose own respinCount is 0.
        for (auto& e : r.respins) list.push(toValue(e));
        v.set("respins", list);
    }
    if (!r.spinResult_1_line.empty()) {
        rt::Value stops = rt::Value::array();
        for (int s : r.spinResult_1_line) stops.push(s);
        v.set("spinResult_1_line", stops);
    }
    if (r.rewindCount > 0) {
        v.set("rewindCount", r.rewindCount);
        v.set("rewind", r.rewind);
    }
    if (!r.scatters.empty()) {
        rt::Value cells = rt::Value::array();
        for (int c : r.scatters) cells.push(c);
        v.set("scatters", cells);
    }
    return v;
}
