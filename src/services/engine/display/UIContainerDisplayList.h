#pragma once
// The base of the dialogs, panels and layers of the vector display list. Its
// element is a SceneElement "dialog_" + the qualified class name without the
// product suffix, on the layer and index of the placement row named by the
// short name (a missing row throws). The look is the artwork symbol
// MOVIE_LIB_NAME + "_dialog_" + INSTANCE_NAME (skin and network variants
// first), localized, placed by the row and attached as "MC"; its direct
// children "buttonClose", "btnClose", "closeButton", "close" and "closeBtn"
// hide the dialog. A persistent dialog builds its look once, right after
// construction; the others on every show, released on every hide.

#include <map>
#include <string>

#include "engine/display/UIContainer.h"
#include "rt/vector/Container.h"
#include "rt/vector/MovieClip.h"

class UIContainerDisplayList : public UIContainer {
public:
    static constexpr const char* MODAL_SPRITE = "modalSpriteNormal";
    static constexpr const char* FOR_REMOVE = "forRemove";
    static constexpr const char* START_LABEL = "start";

    // Throws std::runtime_error when the placement table has no row for the short name.
    UIContainerDisplayList(bool flag, std::string qualifiedName, bool hideAfterInitialization = true,
                           bool addToStageForInititialization = false);
    ~UIContainerDisplayList() override;

    // The qualified class name a short name stands for (the base class, not the variant); "" if none.
    static std::string classForAlias(const std::string& instanceName);
    // The element's name for a qualified class name.
    static std::string elementNameOf(const std::string& qualifiedName);

    virtual void afterOrientation() {}
    virtual void destroy();
    void enable(bool value = true) override;
    void hide(bool fromPopupManager = false) override;
    void show(bool fromPopupManager = false) override;
    virtual void makeButton(const rt::vector::DisplayObjectPtr& mc, bool hideDialog = true);
    virtual void closeBtnHandler(rt::Event& e);
    virtual void initMC(const rt::vector::DisplayObjectPtr& mc,
                        const std::shared_ptr<rt::vector::Container>& customSprite = nullptr);
    virtual void startInitialize();
    virtual void onHide(bool fromPopupManager = false);
    virtual void initialize(const rt::vector::DisplayObjectPtr& mc,
                            const std::shared_ptr<rt::vector::Container>& customSprite = nullptr);
    virtual void showSceneChild();
    virtual void addModalSprite(double modalAlpha = 0.5);

    double modalAlpha() const { return _modalAlpha; }
    // The symbol the look was made from ("" before).
    const std::string& lookClassName() const { return lookClassName_; }

    static void reset();

protected:
    void afterConstruction() override;
    bool persistent() const;
    void releaseLook();
    double _modalAlpha = 0.5;
    bool hideAfterInitialization_;

private:
    void beforeOrientaionChange();
    void onOrientationChanged();
    std::string lookClassName_;
    bool lookFaultReported_ = false;  // a missing class is reported once per dialog
    EventToken beforeOrientationToken_, orientationToken_;
};
