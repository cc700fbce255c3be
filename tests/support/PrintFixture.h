// The window of the program, printing to the private print server's queue "worksheets" with
// every queue emptied first.
#pragma once

#include "AppFixture.h"
#include "PrintServer.h"

#include <QFile>

// Where the print server's queue "worksheets" writes each job.
inline QString JobFile() { return PrintServerDir() + "/out/worksheets.pdf"; }

class PrintFixture : public AppFixture {
protected:
    void SetUp() override {
        UsePrintServer(PrintServerSocket(), "worksheets");
        AppFixture::SetUp();
        ASSERT_EQ(EmptyQueues(), "") << "jobs of earlier tests";
        QFile::remove(JobFile());
    }
};
