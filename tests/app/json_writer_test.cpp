/*
 * Checks the JSON text made for strings, numbers and a whole settings store. The first two helpers
 * append to a string passed in, so each case starts with an empty one; the store test compares
 * complete documents, line breaks included.
 */
#include "app/json_writer.h"

#include <gtest/gtest.h>

namespace fen::app {
namespace {

TEST(JsonWriterTest, StringsAreEscapedAndAlwaysValidUtf8) {
    // Broken UTF-8 is replaced byte by byte: ED A0 80 becomes three U+FFFD marks (EF BF BD), not
    // one. The input is a std::string so that the NUL case, built with its length 5, is not cut
    // short.
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\path", "\"C:\\\\path\""},
        {"two\nlines\ttab\r", "\"two\\nlines\\ttab\\r\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        // A lone continuation byte, a cut sequence, an overlong '/' and a surrogate.
        {"a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"\xC3", "\"\xEF\xBF\xBD\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        std::string out;
        appendJsonString(out, c.in);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

// Values are rounded to two decimals and trailing zeros go: 299.999 becomes 300.00, then 300.
// -0.001 rounds to zero and must lose its minus sign.
TEST(JsonWriterTest, NumbersHaveAtMostTwoDecimals) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {{0, "0"},         {512, "512"},        {512.5, "512.5"},
                 {-0.25, "-0.25"}, {1.0 / 3.0, "0.33"}, {-0.001, "0"},
                 {299.999, "300"}};
    for (const auto& c : cases) {
        std::string out;
        appendJsonNumber(out, c.in);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(JsonWriterTest, StoreListsEveryTypeInKeyOrder) {
    SettingsStore store;
    store.openInMemory();
    store.setString("name_1", "Ann \"A\"");
    store.setBool("flag", true);
    store.setInteger("noOfusers_4", 3);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(storeToJson(store),
              "{\n  \"flag\": true,\n  \"name_1\": \"Ann \\\"A\\\"\",\n  \"noOfusers_4\": 3\n}\n");
    // What is held in memory only is named, so a script never takes it for kept.
    store.setInteger("noOfusers_4", 4);
    // Both changes are listed in key order, not in the order made; name_1 is unchanged since the
    // flush and stays out.
    store.setBool("flag", false);
    EXPECT_EQ(storeToJson(store),
              "{\n  \"flag\": false,\n  \"name_1\": \"Ann \\\"A\\\"\",\n  \"noOfusers_4\": 4,\n"
              "  \"(not saved)\": [\"flag\", \"noOfusers_4\"]\n}\n");
    SettingsStore empty;
    empty.openInMemory();
    EXPECT_EQ(storeToJson(empty), "{}\n");
}

}  // namespace
}  // namespace fen::app
