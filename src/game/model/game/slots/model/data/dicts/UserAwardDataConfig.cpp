/*
 * Describes the award fields, all at the top level of the answer. Numbers start at 0, while the
 * list and the text start at null.
 */
#include "model/game/slots/model/data/dicts/UserAwardDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

void UserAwardDataConfig::fill() {
    addNewType(CREDITS, "credits", "credits", DataImpl::Integer, DataImpl::Integer, rt::Value(0),
               DataParserType::SIMPLE);
    addNewType(COINS, "coins", "coins", DataImpl::Integer, DataImpl::Integer, rt::Value(0), DataParserType::SIMPLE);
    addNewType(RATING, "rating", "rating", DataImpl::Integer, DataImpl::Integer, rt::Value(0), DataParserType::SIMPLE);
    // The one field here whose received and kept types differ: text comes in and the LIST parser
    // must deliver an array.
    addNewType(PLACES, "places", "places", DataImpl::Text, DataImpl::List, rt::Value::null(), DataParserType::LIST);
    addNewType(COLLECTION_ITEM_ID, "collectionItemId", "collectionItemId", DataImpl::Integer, DataImpl::Integer,
               rt::Value(0), DataParserType::SIMPLE);
    // The null default shows up as the text "null" when UserAwardData reads it.
    addNewType(COLLECTION_CODE, "collectionCode", "collectionCode", DataImpl::Text, DataImpl::Text, rt::Value::null(),
               DataParserType::SIMPLE);
    addNewType(ACHIEVEMENT_ITEM_ID, "achievementItemId", "achievementItemId", DataImpl::Integer, DataImpl::Integer,
               rt::Value(0), DataParserType::SIMPLE);
}
