#pragma once
// Idle symbol sprites by type, reused by every reel of a machine; new
// sprites take their textures from the asset manager. No size limit.

#include <vector>

#include "rt/res/AssetManager.h"
#include "slots/game/gamefield/symbol/SlotSymbol.h"

class SymbolPool {
public:
    explicit SymbolPool(const rt::AssetManager& assets) : assets_(assets) {}
    ~SymbolPool() { dispose(); }
    SymbolPool(const SymbolPool&) = delete;
    SymbolPool& operator=(const SymbolPool&) = delete;

    SlotSymbolPtr getObjectByType(int type);
    // Off its parent, back to the normal look, idle.
    void releaseObject(const SlotSymbolPtr& symbol);
    void dispose();

    size_t idleCount() const { return idle_.size(); }
    // Sprites made since the pool was built.
    size_t created() const { return created_; }

private:
    const rt::AssetManager& assets_;
    std::vector<SlotSymbolPtr> idle_;
    size_t created_ = 0;
};
