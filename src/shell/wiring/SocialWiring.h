#pragma once
// The social side: the mail box and the server notifications, the virality
// queue, the friends dialogs, the gift center and the profile's pages, the
// album's permission, the game services' boards and achievements.

#include "rt/core/Value.h"

class SocialWiring {
public:
    static void wire();
    // The mail box and the server notifications behind the application's
    // mail seams and the lobby's counter and entries (ApplicationLinks::mail, LobbyPanelLinks).
    static void mail();
    // The game data installer's built-in viral texts, the chunked sending's
    // app request and the daily bonus's publication (GameData, MessageSender, BonusDialogsLinks).
    static void virality();
    // The web menu's invitation and screenshot, the gift center's openers
    // (ApplicationLinks::mail, LobbyPanelLinks, InformationPopupTandrimo).
    static void friendsDialogs();
    // The profile's pages: gifts, the cashiers and the spotters' dialog (ProfileLinks).
    static void profile();
    // The friends' rows: photos and the halls they play in (FriendsPopupLinks).
    static void friendRows();
    // The album's permission request, the settings panel's boards and the
    // earned achievements (PhotoAlbum, PanelSettings, AchievementsManager).
    static void gameServices();
    // The record of a hall of the registry for the friends' rows and their
    // join; null when the registry is empty.
    static rt::Value hallRecord(int hallId);
};
