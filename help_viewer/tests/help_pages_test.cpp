// The ring of help pages and the table of pages.
#include "help_viewer/core/help_pages.h"

#include <gtest/gtest.h>

using namespace kovalt::manovi;

TEST(HelpPageRing, Placeholder) {
    EXPECT_EQ(NextHelpPage(1), 6);
}
