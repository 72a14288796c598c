#pragma once
// The episode-complete popup: the finished episode's picture in a book with
// the hall's name, the episode number and the award it adds to the daily
// bonus. Its one button closes it. The picture loads anew on every show.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class Episode;

class EpisodeCompleteDialog : public DialogOf<EpisodeCompleteDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::EpisodeCompleteDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_EpisodeCompleteDialog";

    explicit EpisodeCompleteDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~EpisodeCompleteDialog() override;

    void setData(const std::string& collectionCode) { collectionCode_ = collectionCode; }
    const std::string& collectionCode() const { return collectionCode_; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    Episode* episode() const { return episode_.get(); }

private:
    std::string collectionCode_;
    std::unique_ptr<Episode> episode_;
};
