/*
 * Registers the menu's symbols after construction, places its art against the stage in
 * updatePositions, and keeps the sound captions current. Each sound override lets the base class
 * change the setting first and calls writeSoundCaptions last, so the captions are written after
 * the base is done with the buttons.
 */
#include "view/gui/common/statusbar/MenuStatusBarDialogTouch169.h"

#include "Framework.h"
#include "engine/display/scene/Scene.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "view/gui/lobby/StatusBarLobby.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{MenuStatusBarDialogTouch169::QUALIFIED_NAME,
                                          &UIContainer::make<MenuStatusBarDialogTouch169>};

const std::vector<std::string>& MenuStatusBarDialogTouch169::rowSymbols() {
    static const std::vector<std::string> rows{
        "btnCrossMenuVelmaran", "btnFullscreen", "btnFacebook",       "btnFunPage",
        "btnLanguage",          "btnRateUs",     "btnMusic",          "btnSound",
        "btnSupport",           "btnVoice",      "btnSoundsSettings", "btnMobile",
        "btnFacebookConnect",   "btnGameCenter"};
    return rows;
}

MenuStatusBarDialogTouch169::MenuStatusBarDialogTouch169(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    rowHeight = 85;
    btnLeftX = 212;
    btnRightX = 368;
    sizeSuffix = "Mobile";
}

// initClasses is virtual, and a call from a base constructor would not reach this class's version,
// so it is called here.
void MenuStatusBarDialogTouch169::afterConstruction() {
    MenuStatusBarDialog::afterConstruction();
    initClasses();
}

void MenuStatusBarDialogTouch169::initClasses() {
    sourceClasses = {SYMBOL};
    for (const auto& row : rowSymbols()) sourceClasses.push_back("Popup_menu_" + row + "Mobile");
}

void MenuStatusBarDialogTouch169::updatePositions() {
    auto art = MC.list;
    if (!art) return;
    const bool lobby = inLobby();
    // The offsets are in unscaled art units and are multiplied by s below, so the menu keeps its
    // place beside a scaled bar.
    OFFSET_X = Settings::MOBILE ? (lobby ? -5 : -10) : (lobby ? -4 : -9);
    OFFSET_Y = lobby ? -19 : -23;
    double s = 1;
    if (StatusBarLobby::exists())
        if (const auto& root = StatusBarLobby::getInstance()->MC) s = root->scaleX();
    // A scale factor of zero or less counts as 1, which keeps the divisions below defined.
    const double factor = Scene::scaleFactor() > 0 ? Scene::scaleFactor() : 1;
    // With factor 2, a scene offset of 100 and s = 1, the mobile lobby menu lands at x = -100 / 2
    // - 5 = -55.
    double x = -Scene::offsetX() / factor + OFFSET_X * s;
    const double w = Framework::dimensions().stageWidth() / factor;
    // A stage 100 units wider than WIDTH_169 moves the menu right by 50 plus the scale factor.
    if (w > Scene::WIDTH_169) x += (w - Scene::WIDTH_169) / 2 + Scene::scaleFactor();
    art->setX(x);
    art->setY(OFFSET_Y * s);
    art->setScaleX(s);
    art->setScaleY(s);
}

void MenuStatusBarDialogTouch169::clickVoice() {
    PanelSettings::clickVoice();
    writeSoundCaptions();
}

void MenuStatusBarDialogTouch169::clickMusic() {
    PanelSettings::clickMusic();
    writeSoundCaptions();
}

void MenuStatusBarDialogTouch169::clickSound() {
    PanelSettings::clickSound();
    writeSoundCaptions();
}

void MenuStatusBarDialogTouch169::allSoundsOff() {
    PanelSettings::allSoundsOff();
    writeSoundCaptions();
}

void MenuStatusBarDialogTouch169::alignButtonsStates() {
    MenuStatusBarDialog::alignButtonsStates();
    writeSoundCaptions();
}
