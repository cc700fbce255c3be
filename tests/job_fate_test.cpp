// Which of the print server's job states count as a page that prints.
#include "PlatformTesting.h"

#include <cups/ipp.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(JobFate, EachStateCountsAsTheServerMeansIt) {
    const struct {
        int state;
        bool incoming;
        std::optional<bool> prints;
    } rows[] = {
        {0, false, std::nullopt},
        {IPP_JSTATE_PENDING, false, true},
        {IPP_JSTATE_PENDING, true, std::nullopt},
        {IPP_JSTATE_HELD, false, true},
        {IPP_JSTATE_HELD, true, std::nullopt},
        {IPP_JSTATE_PROCESSING, false, true},
        // Stopped with the printer: the server holds the whole page and goes on later.
        {IPP_JSTATE_STOPPED, false, true},
        {IPP_JSTATE_COMPLETED, false, true},
        {IPP_JSTATE_CANCELED, false, false},
        {IPP_JSTATE_ABORTED, false, false},
        {42, false, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Prints(JobFate{row.state, row.incoming}), row.prints)
            << "state " << row.state << (row.incoming ? ", incoming" : "");
}

} // namespace
