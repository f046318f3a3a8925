/*
 * Checks the numbered-text lookup and the table-file parser behind it: with LanguageOffset at 0,
 * Text(n) gives the entry numbered n and LoadString reads by absolute number, numbers with no
 * entry read as empty text, and ParseStringTable turns tab-separated lines into numbered strings.
 */
#include "platform/Textes.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

TEST(Textes, LookupByLanguageOffsetPlusBaseNumber) {
    LanguageOffset = 0;
    EXPECT_EQ(Text(119), "ORBITSCAN");
    EXPECT_EQ(Text(250), "Warning");
    EXPECT_EQ(Text(257), "The file has changed.\n\nDo you want to save current changes?");
    EXPECT_EQ(Text(262), "Communication failure.\n\nRestart the Data Acquisition Interface "
                         "module.\nMake sure that the module is connected to proper port of the "
                         "computer.\n");
    EXPECT_EQ(Text(165), "Kor-Wave model : \t\t");
    // The degree sign checks that non-ASCII entries come back intact once compared as UTF-8.
    EXPECT_EQ(Text(153), QString::fromUtf8("MSP (°)"));
    EXPECT_EQ(LoadString(411), "USB");
}

// Gaps in the numbering, number 0 and numbers far past the table all read as empty text; none of
// them fails.
TEST(Textes, AMissingNumberGivesAnEmptyText) {
    LanguageOffset = 0;
    EXPECT_TRUE(Text(45).isEmpty());
    EXPECT_TRUE(Text(0).isEmpty());
    EXPECT_TRUE(LoadString(99999).isEmpty());
}

TEST(Textes, TableFileParsing) {
    const StringTable table = ParseStringTable("# comment\n"
                                               "1\tone\\ntwo\r\n"
                                               "2\ttab\\there \n"
                                               "3\tback\\\\slash \\q\n"
                                               "x\tnot a number\n"
                                               "4\n");
    EXPECT_EQ(table.size(), 3);
    EXPECT_EQ(table.value(1), "one\ntwo");
    EXPECT_EQ(table.value(2), "tab\there ");
    EXPECT_EQ(table.value(3), "back\\slash \\q");
}
