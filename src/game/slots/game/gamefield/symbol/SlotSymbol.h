#pragma once
// A symbol sprite of a reel: its normal image, the foggy image laid under it
// for the dimmed and blinking looks, and a blurred copy drawn once into a
// render texture for the spin. A type without a normal texture is an empty
// place that every look change leaves alone.

#include <memory>
#include <string>

#include "rt/res/AssetManager.h"
#include "rt/scene/Image.h"
#include "rt/scene/RenderTexture.h"
#include "rt/scene/Sprite.h"
#include "slots/game/gamefield/symbol/SymbolModel.h"

class SlotSymbol : public rt::Sprite {
public:
    static constexpr const char* TYPE_NORMAL = "normal";
    static constexpr const char* TYPE_FOGGY = "foggy";
    static constexpr const char* TYPE_WIN = "win";

    SlotSymbol(const rt::AssetManager& assets, SymbolModel model);
    ~SlotSymbol() override;

    int type() const { return model_.type(); }
    const SymbolModel& model() const { return model_; }
    bool isEmpty() const { return !normal_; }
    // The blurred copy (true) or the normal image (false).
    void blurOn(bool on);
    bool blurred() const { return blurred_ && blurred_->parent() == this; }
    // TYPE_NORMAL, TYPE_FOGGY or TYPE_WIN.
    void changeType(const std::string& look);
    const std::string& look() const { return look_; }
    void resetState();
    void dispose() override;

    // The normal image (tests read its alpha).
    const rt::ImagePtr& normalImage() const { return normal_; }

private:
    void drawBlur();
    void layFoggy();

    SymbolModel model_;
    rt::ImagePtr normal_, foggy_, blurred_;
    rt::RenderTexturePtr blurTexture_;
    std::string look_ = TYPE_NORMAL;
};

using SlotSymbolPtr = std::shared_ptr<SlotSymbol>;
