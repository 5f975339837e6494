// String helpers and the numeric key filter.
#include "common/core/strings.h"

#include <gtest/gtest.h>

namespace kovalt {
namespace {

// The key code is changed in place. Digits, '.', '+', '-' and code 8 pass unchanged, ',' becomes
// '.', and every other key, 'E' among them, becomes 0.
TEST(NumericKeyFilterTest, PassesNumberKeysAndDropsTheRest) {
    struct Case {
        int16_t in, out;
    };
    for (Case c :
         {Case{',', '.'}, Case{'.', '.'}, Case{'+', '+'}, Case{'-', '-'}, Case{8, 8}, Case{'0', '0'},
          Case{'9', '9'}, Case{'a', 0}, Case{'E', 0}, Case{' ', 0}, Case{13, 0}, Case{27, 0}, Case{'/', 0}}) {
        int16_t code = c.in;
        NumericKeyFilter(code);
        EXPECT_EQ(code, c.out) << "key " << c.in;
    }
}

// Rejected characters are dropped from the text. Backspace is dropped here too, although the key
// filter lets code 8 through: "-3e5\t\b" gives "-35".
TEST(NumericKeyFilterTest, FiltersSeveralTypedCharacters) {
    EXPECT_EQ(FilterNumericText("1 2a,5"), "12.5");
    EXPECT_EQ(FilterNumericText("-3e5\t\b"), "-35");
    EXPECT_EQ(FilterNumericText("Länge 7"), "7");
}

// Only blanks go; a tab stays, and an empty text stays empty.
TEST(StringHelpersTest, RemoveSpacesKeepsOtherWhiteSpace) {
    std::string text = " 1 000,5 ";
    RemoveSpaces(text);
    EXPECT_EQ(text, "1000,5");
    text = "a\tb ";
    RemoveSpaces(text);
    EXPECT_EQ(text, "a\tb");
    text.clear();
    RemoveSpaces(text);
    EXPECT_EQ(text, "");
}

// Matching is case-sensitive ("Aab" keeps its "A"). A two-character argument removes nothing from
// "abc", while the two-byte "ä" is removed whole.
TEST(StringHelpersTest, RemoveChar) {
    EXPECT_EQ(RemoveChar("  80 000", " "), "80000");
    EXPECT_EQ(RemoveChar("Aab", "a"), "Ab");
    EXPECT_EQ(RemoveChar("abc", "ab"), "abc");
    EXPECT_EQ(RemoveChar("abc", ""), "abc");
    EXPECT_EQ(RemoveChar("", " "), "");
    EXPECT_EQ(RemoveChar("Stähle", "ä"), "Sthle");
}

// Blanks, the embedded NUL and the ending ".rf" all go: "a b\0c.rf" gives "abc".
TEST(StringHelpersTest, StripFileStem) {
    std::string text = std::string("pds") + " 5";
    StripFileStem(text);
    EXPECT_EQ(text, "pds5");
    text = std::string("a b\0c.rf", 8);
    StripFileStem(text);
    EXPECT_EQ(text, "abc");
}

// The output is overwritten, never appended to. "D:\Daten\" gives "D:", an empty path gives ":",
// and "C:" stays "C:".
TEST(StringHelpersTest, DriveOfPath) {
    struct Case {
        const char* path;
        const char* drive;
    };
    for (Case c : {Case{"D:\\Daten\\", "D:"}, Case{"C:\\Programme\\Balken\\", "C:"}, Case{"abc", "ab:"},
                   Case{"", ":"}, Case{"/home/x/", "/home/x:"}, Case{"C:", "C:"}}) {
        std::string drive = "old";
        DriveOfPath(drive, c.path);
        EXPECT_EQ(drive, c.drive) << c.path;
    }
}

// Position and length count characters, not UTF-8 bytes, so ß counts once. A length past the end
// is cut short, and a start past the end gives "".
TEST(CharacterColumnsTest, CharactersAreCountedNotBytes) {
    EXPECT_EQ(CharactersOf("Grauguß  x", 6, 3), "uß ");
    EXPECT_EQ(CharactersOf("abc", 3, 5), "c");
    EXPECT_EQ(CharactersOf("abc", 4, 1), "");
    EXPECT_EQ(CharactersOf("abc", 0, 2), "a"); // positions count from 1
    EXPECT_EQ(CharacterCount("Temperguß, weiß"), 15u);
    EXPECT_EQ(CharacterCount(""), 0u);
}

// Characters are counted from the end. Asking for more than the text holds returns it whole, and 0
// returns "".
TEST(CharacterColumnsTest, LastCharactersOfAFixedColumnRow) {
    EXPECT_EQ(LastCharacters("Stahl ß   210 000", 7), "210 000");
    EXPECT_EQ(LastCharacters("Weißß", 2), "ßß");
    EXPECT_EQ(LastCharacters("ab", 7), "ab");
    EXPECT_EQ(LastCharacters("ab", 0), "");
}

} // namespace
} // namespace kovalt
