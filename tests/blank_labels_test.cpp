// An unsolved worksheet's page carries only the faces it shows: its blank labels bring no face.
#include "AppFixture.h"

#include <QByteArray>

namespace {

using BlankLabels = AppFixture;

int EmbeddedFaces(const QByteArray& pdf) { return int(pdf.count("/FontFile2")); }

} // namespace

TEST_F(BlankLabels, BringNoFaceOfTheirOwnIntoThePage) {
    // The labels' bold face is in the page while they show letters, beside the instructions'.
    const int withLetters = EmbeddedFaces(PlatformTesting::PrintPageOnA4(*Form1));
    ASSERT_GE(withLetters, 2);
    Form1->EnterPrintLook();
    EXPECT_EQ(EmbeddedFaces(PlatformTesting::PrintPageOnA4(*Form1)), withLetters - 1);
}
