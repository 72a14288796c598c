#pragma once
// The first start's language: the phone build offers no choice, records
// English in the device setting "lang" and lets the boot go on at once.
//
// The list of languages stays in the code but no code makes its selector
// clip, so it is never shown: `buildList` fills the selector's "container"
// with one row per language (art MobileDialogs_SelectLanguage_cl_languageRow,
// named by its code), a press on an allowed row selects it, and
// `languageDefined` takes the choice and goes on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/vector/DisplayObject.h"

class MobileLanguageSelector {
public:
    static constexpr const char* ROW_ART = "MobileDialogs_SelectLanguage_cl_languageRow";

    // Settles the language and calls `callback` within the call.
    static void show(std::function<void()> callback);

    static inline std::vector<std::string> allowedLanguages{"en"};
    // The languages of the list; in this product the allowed ones.
    static inline std::vector<std::string> languages{"en"};
    // The rows: the allowed languages, then the listed ones that are not allowed.
    static std::vector<std::string> rows();
    static const std::string& selectedLanguage();
    static const rt::vector::DisplayObjectPtr& selector();

    // The dormant list: builds the rows into the clip's "container" and keeps the clip.
    static void buildList(const rt::vector::DisplayObjectPtr& selectorClip, std::function<void()> callback);
    // The row of the code: its check mark alone shows; the same row again changes nothing.
    static void selectRow(const std::string& code);
    // Takes the selected language: the clip leaves, the device setting is written and the boot goes on.
    static void languageDefined();

    static void reset();
};
