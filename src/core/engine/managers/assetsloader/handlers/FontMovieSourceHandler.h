#pragma once
// An artwork library that carries a font: the class named after the font
// registers it with the font manager; a library without it registers nothing.

#include "engine/managers/assetsloader/handlers/MovieSourceHandler.h"

class FontMovieSourceHandler : public MovieSourceHandler {
public:
    FontMovieSourceHandler(std::string uri, std::string uriAlt, std::string movieName, std::string fontName)
        : MovieSourceHandler(std::move(uri), std::move(uriAlt), std::move(movieName), {}),
          fontName(std::move(fontName)) {}

    std::string fontName;

protected:
    void useLibrary(const rt::library::ArtworkLibraryPtr& library) override;
};
