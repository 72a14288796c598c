#pragma once
// A picture announced on the bus with the caller's code
// ("FwEventType::SOURCE_LOADED" {code, content}); the caller places it.

#include "engine/managers/assetsloader/handlers/ImageSourceHandler.h"

class ImageSourceHandlerDispatcher : public ImageSourceHandler {
public:
    ImageSourceHandlerDispatcher(std::string uri, std::string uriAlt, std::string code, bool centered = false,
                                 bool fill = false, bool raw = false)
        : ImageSourceHandler(std::move(uri), std::move(uriAlt), centered, fill, raw), code_(std::move(code)) {}

    // The bus carries values only: "content" is the picture's source
    // identifier, and this gives the listener its bitmap while it lives.
    static rt::vector::BitmapDataPtr bitmapOf(const rt::Value& content);

protected:
    void addImageToContainer(const rt::vector::BitmapDataPtr& bitmap) override;

private:
    std::string code_;
};
