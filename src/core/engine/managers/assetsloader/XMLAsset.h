#pragma once
// Raw data read as UTF-8 XML text. The text is handed out as an XML value at
// every read; the reader parses it (and hears a malformed file as its error).

#include "engine/managers/assetsloader/RawDataAsset.h"

class XMLAsset : public RawDataAsset {
public:
    using RawDataAsset::RawDataAsset;

    std::any content() const override;
    // An XML value of the text; null while there are no bytes.
    rt::Value xml() const;
};
