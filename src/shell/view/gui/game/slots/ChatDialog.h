#pragma once
// The bingo room's chat panel: the room's messages through a ChatEngine, an
// input line with a send button, the emoticon picker, the shortcut phrases,
// actions on a player picked by a click on a nick name (profile, ignore,
// report) and a settings popup with the support link, the ignore list and the
// font size ("setChatFont"). All chat traffic goes through ChatManager.
//
// Switched off in this product: getInstance gives no panel, so nothing makes
// one and no chat request is sent. The dialog base's maker still builds it.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/UIContainerDisplayList.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/ChatEngine.h"
#include "rt/event/EventDispatcher.h"
#include "rt/vector/TextField.h"

class ChatBlackList;

class ChatDialog : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.game::ChatDialog";
    static constexpr double normalTextSize = 14;
    static constexpr double smallTextSize = 10;
    static constexpr int inputFieldMaxChars = 50;
    static constexpr double SHORT_CUTS_PLACE_HEIGHT = 23;
    static constexpr double textDescriptorLoginExtraY = 5.8;
    static constexpr double OVERLAYS_X = 640;
    static constexpr uint32_t SHORT_CUT_OVER_COLOR = 6710886;
    static constexpr const char* MESSAGE_FONT = "Font_a_FuturicaRegular_CFF";

    // The sender and message of the last nick name clicked, in any panel.
    static inline std::string idExternalForBlockReport;
    static inline double idExternalForBlockReportMessageId = 0;

    // None: the panel is switched off in this product.
    static std::shared_ptr<ChatDialog> getInstance() { return nullptr; }
    // The emoticons of new panels (none in this product).
    static ChatEngine::Dictionary initSmilesDictionary();
    // What initSmilesDictionary gives; empty unless a build fills it.
    static ChatEngine::Dictionary& smilesDictionary();

    explicit ChatDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~ChatDialog() override;

    std::string MOVIE_LIB_NAME() const override { return "Chat"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    void doCacheAsBitmap() override;

    void addMessages(const rt::Value& data);
    void sendMessage(const std::string& text);
    void onBlockUser(const rt::vector::DisplayObject& button);
    void setFontSize(double size);
    void setFontColor();
    void showBlackList(const rt::Value& reply);
    void moveToTop() {}
    void moveToDefault();
    void getRegisteredForStageObject() { setRegisteredForStageObject(); }

    int currentFontSizeID = 0;

    // The built content (null while hidden).
    const ChatEnginePtr& engine() const { return engine_; }
    ChatBlackList* blackList() const { return blackList_.get(); }
    const rt::vector::TextFieldPtr& input() const { return input_; }
    rt::vector::DisplayObjectPtr part(const std::string& name) const;
    const std::shared_ptr<rt::vector::Container>& settingsPopup() const { return settings_; }
    const std::shared_ptr<rt::vector::Container>& shortCuts() const { return shortCuts_; }
    const std::shared_ptr<rt::vector::Container>& smiles() const { return smiles_; }
    const std::shared_ptr<rt::vector::Container>& userActions() const { return userActions_; }
    int shortCutsCount() const { return shortCutsCount_; }
    std::string prompt() const;

    static void reset();

private:
    void setRegisteredForStageObject();
    void chooseFontSize(int id);
    void loadFontSize();
    void sendInput();
    void removePrompt();
    void endInput();
    void showPrompt();
    void onStageClick(rt::Event& e);
    void onNickClick(rt::Event& e);
    void highlightShortCut(int row);
    void onShortCutTap();
    void toggleShortCuts();
    void toggleSmiles();
    void toggleSettings();
    // A list over the chat (short cuts or smiles) opens or closes; the chat shows while it is closed.
    void toggleList(const std::shared_ptr<rt::vector::Container>& list,
                    const std::shared_ptr<rt::vector::Container>& other);
    void onSmileClick(const std::string& code);
    void setUpSmileButtons();
    void setUpUserActions();
    void setUpSettings();
    void dropContent();
    void onClick(const rt::vector::DisplayObjectPtr& o, std::function<void(rt::Event&)> fn);

    ChatEnginePtr engine_;
    std::unique_ptr<ChatBlackList> blackList_;
    rt::vector::TextFieldPtr input_;
    std::shared_ptr<rt::vector::Container> chat_, chatContainer_, settings_, shortCuts_, smiles_, userActions_;
    std::shared_ptr<ListWithScrolling> messageList_, smilesList_, shortCutsList_;
    ChatEngine::Dictionary dictionary_;
    int shortCutsCount_ = 0;
    double chatWidth_ = 0, chatHeight_ = 0;
    EventToken messagesToken_, userDataToken_;
    rt::ListenerId stageClickId_ = 0, keyUpId_ = 0;
    std::weak_ptr<rt::vector::DisplayObject> stageListened_;
};
