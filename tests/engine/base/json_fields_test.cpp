/*
 * Checks the JSON field readers from both sides: good, null and missing fields must give a value
 * or the default, and damaged ones must throw a JsonFieldError whose text starts with the field's
 * place, such as "box.w".
 */
#include "engine/base/json_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace eng {
namespace {

using JsonFields::Json;

TEST(JsonFields, AbsentOrNullFieldsGiveTheDefaultAndPresentOnesTheirValue) {
    const Json obj = Json::parse(R"({"w":2.5,"n":3,"s":"hi","f":true,"one":1,"gone":null,"at":[1,2]})");
    EXPECT_EQ(JsonFields::Number(obj, "w", 7, "box"), 2.5f);
    EXPECT_EQ(JsonFields::Number(obj, "gone", 7, "box"), 7);
    EXPECT_EQ(JsonFields::Number(obj, "missing", 7, "box"), 7);
    EXPECT_EQ(JsonFields::Whole(obj, "n", 0, 0, 10, "box"), 3);
    EXPECT_EQ(JsonFields::Text(obj, "s", "", "box"), "hi");
    EXPECT_TRUE(JsonFields::Flag(obj, "f", false, "box"));
    EXPECT_TRUE(JsonFields::Flag(obj, "one", false, "box")); // some exporters write 1 / 0
    EXPECT_EQ(JsonFields::Pair(obj["at"], "box.at").y, 2);
    // Looking up a member in something that is not an object gives null instead of throwing.
    EXPECT_EQ(JsonFields::Member(Json::array(), "w"), nullptr);
}

TEST(JsonFields, DamagedFieldsThrowNamingTheirPlace) {
    // 1e40 is a valid double but lies beyond float's limit of about 3.4e38, so it parses here and
    // is refused only when read.
    const Json obj = Json::parse(R"({"w":"wide","n":2.5,"big":1e40,"far":40,"at":[1],"list":[1,2,3],"t":"long"})");
    // Each read is wrapped in a lambda so that it throws inside the try below, not while this
    // table is built.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { JsonFields::Number(obj, "w", 0, "box"); }, "box.w: must be a number"},
        {[&] { JsonFields::Number(obj, "big", 0, "box"); }, "box.big: is not a usable number"},
        {[&] { JsonFields::Whole(obj, "n", 0, 0, 9, "box"); }, "box.n: must be a whole number"},
        {[&] { JsonFields::Whole(obj, "far", 0, 0, 9, "box"); }, "box.far: is out of range (0..9)"},
        {[&] { JsonFields::Pair(obj["at"], "box.at"); }, "box.at: must be a pair of numbers"},
        {[&] { JsonFields::Array(obj["list"], "box.list", 2); }, "box.list: has more than 2 entries"},
        {[&] { JsonFields::Text(obj["t"], "box.t", 3); }, "box.t: is longer than 3 bytes"},
        {[&] { JsonFields::Object(obj["list"], "box.list"); }, "box.list: must be an object"},
    };
    for (const auto& [read, message] : cases) {
        try {
            read();
            ADD_FAILURE() << "no error for " << message;
        } catch (const JsonFieldError& e) {
            // The std::string makes this compare the text; two const char pointers would be
            // compared by address.
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

} // namespace
} // namespace eng
