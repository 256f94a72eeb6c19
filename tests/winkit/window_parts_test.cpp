// Reading hexadecimal texts as the entry fields hold them: the leading
// digits, whatever follows them.

#include "winkit/window_parts.h"

#include <QString>

#include <gtest/gtest.h>

namespace korvid {
namespace {

TEST(LeadingHexValueTest, ReadsTheLeadingDigitsOnly)
{
    const struct {
        const char* text;
        unsigned value;
    } cases[] = {
        {"", 0},
        {"???", 0},
        {"1A", 0x1A},
        {"beef", 0xBEEF},
        {"1a2G3", 0x1A2},                // up to the first character that is no digit
        {" 12", 0},                      // a leading blank is no digit
        {"\xef\xbc\xa1\xef\xbc\xa2", 0}, // full-width "ＡＢ"
        {"FFFFFF", 0xFFFFFF},
        // A pasted run of digits stops once the value has passed FFFFFFH,
        // never wrapping round.
        {"FFFFFFFFFFFFFFFF", 0xFFFFFFF},
        {"1000000000", 0x1000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingHexValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

} // namespace
} // namespace korvid
