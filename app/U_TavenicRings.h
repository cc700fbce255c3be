// The main window: the instructions, the ring figure and the Solve and Print buttons.
#pragma once

#include "FindSolutions.h"
#include "Forms.h"

class TForm1 : public TForm {
public:
    TForm1();

    TImage* Image1;
    TMemo* Memo1;
    TButton* Solvebtn;
    TButton* PrintBtn;

    // Rewrites the caption and redraws the figure from RegionLabels; never changes them.
    void FormActivate();
    // Runs the search, showing each solution until the user cancels or all are shown.
    void SolvebtnClick();
    // Prints the window as a worksheet, then restores its look.
    void PrintBtnClick();
    // The look the window is printed in (white, no buttons, empty regions while unsolved),
    // and back.
    void EnterPrintLook();
    void LeavePrintLook();

    // Draws the figure from RegionLabels and tells assistive technology what it shows.
    void RedrawFigure();

    // How many solutions the running search has reported so far; each Solve starts at 0.
    int ReportedSolutions = 0;
};

extern TForm1* Form1;

// The search's report step: shows the solution in RegionLabels in the figure and asks, in a
// modal dialog at the Solve button, whether to go on.
ReportAnswer ReportSolution();
