/*
 * Hands out the first idle sprite of a type, found by linear search, and makes one only when none
 * is idle.
 */
#include "slots/game/gamefield/symbol/SymbolPool.h"

SlotSymbolPtr SymbolPool::getObjectByType(int type) {
    for (auto it = idle_.begin(); it != idle_.end(); ++it) {
        if ((*it)->type() != type) continue;
        SlotSymbolPtr s = *it;
        idle_.erase(it);
        return s;
    }
    ++created_;
    return rt::make<SlotSymbol>(assets_, SymbolModel(type));
}

// Release a sprite once per take; a second entry would let two places receive it.
void SymbolPool::releaseObject(const SlotSymbolPtr& symbol) {
    if (!symbol) return;
    symbol->removeFromParent();
    symbol->resetState();
    idle_.push_back(symbol);
}

void SymbolPool::dispose() {
    for (auto& s : idle_) s->dispose();
    idle_.clear();
}
