/*
 * Checks that UIParameters can be filled by chained setters or by a map, and read back by name
 * whether a value sits in a field or in the custom map.
 */
#include <gtest/gtest.h>

#include "engine/display/UIParameters.h"

namespace {

TEST(UIParametersTest, FieldsAndCustomValuesByName) {
    UIParameters p;
    EXPECT_EQ(p.scene, "PRIMARY");
    EXPECT_TRUE(p.useOffset);
    rt::Value custom = rt::Value::object({{"listWidth", 897}});
    UIParameters& same = p.setScene("POPUPS").setIndex(13).setCentered(true).setScale(0.7).setCustom(custom);
    EXPECT_EQ(&same, &p);
    EXPECT_TRUE(p.centeredX && p.centeredY);
    // The record shares the map it was given.
    custom.set("later", 1);
    EXPECT_TRUE(p.hasParameter("later"));

    // Keys that match a field set that field. The call adds to what is there: listWidth, index and
    // scale keep their earlier values.
    p.setParameters(rt::Value::object({{"offsetY", 5}, {"fitInScreen", true}, {"tabColor", 0x696FAC}}));
    EXPECT_EQ(p.offsetY, 5);
    EXPECT_TRUE(p.fitInScreen);
    EXPECT_EQ(p.getParameter("tabColor").toNumber(), 0x696FAC);
    EXPECT_EQ(p.getParameter("index").toNumber(), 13);
    EXPECT_EQ(p.getParameter("scale").toNumber(), 0.7);
    EXPECT_EQ(p.getParameter("scene").toString(), "POPUPS");
    EXPECT_EQ(p.getParameter("listWidth").toNumber(), 897);
    EXPECT_TRUE(p.getParameter("missing").isNull());
    // A field's name counts as present even though this test never set it.
    EXPECT_TRUE(p.hasParameter("scaleSmallVertical"));
    EXPECT_FALSE(p.hasParameter("missing"));

    // Every record starts with a map of its own.
    UIParameters a, b;
    // A default map shared between records would make "x" show up in b.
    a.custom.set("x", 1);
    EXPECT_FALSE(b.hasParameter("x"));
}

}  // namespace
