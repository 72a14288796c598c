/*
 * Guards the static table of application assets: lookup by path or code, the order of its rows,
 * and the naming rules that loaders depend on. Lookups return pointers to the static rows or null,
 * so the tests compare addresses and not field values. The order matters because the sound rows
 * are recognised here by their index.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/common/ApplicationAssetsConfig.h"

namespace {

using A = ApplicationAssetsConfig;

TEST(ApplicationAssetsConfigTest, LookupsByPathAndCodeFillTheMachineId) {
    struct Case {
        const char* what;
        const ApplicationAsset* found;
        const ApplicationAsset* expected;
    };
    // The machine id is part of the match: "slot_7.zip" is found only when "7" is passed as well.
    // Without an id the placeholder is filled with nothing, which is why "slot_.zip" finds the
    // same row and "slot_7.zip" alone finds none.
    for (const Case& c : {
             Case{"path Lobby.xml", A::getApplicationAssetByPath("Lobby/Lobby.xml"), &A::LOBBY_BINARY_LOBBY},
             Case{"path slot_7 with 7", A::getApplicationAssetByPath("slot_7.zip", "7"), &A::SLOT_BINARY_SLOT_ANIM},
             Case{"path slot_7 alone", A::getApplicationAssetByPath("slot_7.zip"), nullptr},
             Case{"path slot_ alone", A::getApplicationAssetByPath("slot_.zip"), &A::SLOT_BINARY_SLOT_ANIM},
             Case{"path of a sound", A::getApplicationAssetByPath("sounds/sounds_sound/reel_stop_2.mp3"),
                  &A::SOUND_REEL_STOP_2},
             Case{"path unknown", A::getApplicationAssetByPath("Lobby/Nothing.xml"), nullptr},
             Case{"code slot_5 with 5", A::getApplicationAssetByCode("slot_5", "5"), &A::SLOT_BINARY_SLOT_ANIM},
             Case{"code slot_5 alone", A::getApplicationAssetByCode("slot_5"), nullptr},
             Case{"code lobby_music", A::getApplicationAssetByCode("lobby_music"), &A::MUSIC_LOBBY},
             Case{"code unknown", A::getApplicationAssetByCode("nothing"), nullptr},
         }) {
        EXPECT_EQ(c.found, c.expected) << c.what;
    }
    // The description and the picture of an atlas share one code, so either row is a valid answer
    // here.
    const ApplicationAsset* paytable = A::getApplicationAssetByCode("Paytable");
    ASSERT_NE(paytable, nullptr);
    EXPECT_EQ(paytable->type(), "atlas");
    EXPECT_TRUE(paytable == &A::COMMON_BINARY_PAYTABLE || paytable == &A::COMMON_IMAGE_PAYTABLE);
}

TEST(ApplicationAssetsConfigTest, TheTableHoldsItsRowsInOrder) {
    const auto& rows = A::rows();
    ASSERT_EQ(rows.size(), 57u);
    EXPECT_EQ(rows.front(), &A::LOBBY_BINARY_HOURLY_BONUS);
    EXPECT_EQ(rows[22], &A::SLOT_BINARY_SLOT);
    EXPECT_EQ(rows[30], &A::MUSIC_LOBBY);
    EXPECT_EQ(rows.back(), &A::SOUND_INTRIGUE);
    EXPECT_EQ(A::SLOT_BINARY_BIG_WIN.type(), "skeletal");
    EXPECT_EQ(A::SOUND_BIG_WIN.code(), A::SLOT_BINARY_BIG_WIN.code());

    std::set<std::string> xmlAtlases, pngAtlases;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ApplicationAsset& r = *rows[i];
        // An atlas row of any type other than xml goes into the picture set, so the comparison
        // below fails for a code that has only one of the two.
        if (r.type() == "atlas") (r.fileType() == "xml" ? xmlAtlases : pngAtlases).insert(r.code());
        if (i >= 30) {
            // A sound lies where the sound service looks for it: collection, code, ".mp3".
            EXPECT_EQ(r.type(), "sound") << r.code();
            // Index 30 is the music row; the rows from 31 to 56 belong to the other collection.
            // Inserting a row before them shifts these indices.
            std::string collection = i == 30 ? "music_sound" : "sounds_sound";
            EXPECT_EQ(r.path(), "sounds/" + collection + "/" + r.code() + ".mp3");
        }
    }
    // Every atlas has its description and its picture under one code.
    EXPECT_EQ(xmlAtlases, pngAtlases);
    EXPECT_EQ(xmlAtlases.size(), 13u);
}

TEST(ApplicationAssetsConfigTest, SettersChainOnOneRow) {
    ApplicationAsset row;
    ApplicationAsset& same = row.setCode("Reels").setFileType("atf").setType("atlas").setPath("Reels.atf");
    EXPECT_EQ(&same, &row);
    EXPECT_EQ(row.code(), "Reels");
    EXPECT_EQ(row.fileType(), "atf");
    EXPECT_EQ(row.path(), "Reels.atf");
}

}  // namespace
