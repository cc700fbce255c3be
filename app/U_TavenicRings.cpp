// The main window's construction from its layout, and its handlers.
#include "U_TavenicRings.h"

#include "Board.h"
#include "Dialogs.h"
#include "DrawPuzzle.h"
#include "FigureDescription.h"
#include "Layout.h"
#include "Translation.h"
#include "UMakeCaption.h"

// Builds the main window from the constants in kMainWindow and connects its buttons and shortcuts
// to solving, printing and closing. The handlers share RegionLabels: the figure is drawn from it,
// and the print look may blank it for the page and then put the letters back. Form1 must point at
// the window before a search starts, because ReportSolution is a free function that reaches the
// window through it.
TForm1* Form1 = nullptr;

namespace {

std::string MainWindowText(const char* text) { return Translate("MainWindow", text); }

void Place(TControl* control, const ControlLayout& layout) {
    control->SetBounds(layout.left, layout.top, layout.width, layout.height);
    control->TabOrder = layout.tabOrder;
}

} // namespace

TForm1::TForm1() {
    const MainWindowLayout& l = kMainWindow;
    SetCaption(l.caption);
    SetColor(l.color);
    SetFont(l.font);
    SetBounds(l.left, l.top, l.width, l.height);

    // The handler stores the form's address and a copy of the member pointer; layout is read only
    // during the call.
    const auto addButton = [this](const ControlLayout& layout, void (TForm1::*click)()) {
        TButton* button = Add<TButton>();
        Place(button, layout);
        button->SetCaption(MainWindowText(layout.caption));
        button->OnClick = [this, click] { (this->*click)(); };
        return button;
    };

    Solvebtn = addButton(l.solveButton, &TForm1::SolvebtnClick);

    Memo1 = Add<TMemo>();
    Place(Memo1, l.memo);
    Memo1->SetColor(l.memoColor);
    Memo1->SetFont(l.memoFont);
    Memo1->SetLines(Lines(MainWindowText(kInstructions)));
    Memo1->SetAccessibleName(MainWindowText(l.memoName));

    PrintBtn = addButton(l.printButton, &TForm1::PrintBtnClick);

    Image1 = Add<TImage>();
    Place(Image1, l.image);
    Image1->SetAccessibleName(MainWindowText(l.imageName));

    AddShortcut(l.printShortcut, [this] { PrintBtn->Click(); });
    AddShortcut(l.closeShortcut, [this] { Close(); });

    // The constructor leaves the figure undrawn: activation draws it, or EnterPrintLook does for a
    // window that is never shown.
    OnActivate = [this] { FormActivate(); };
}

void TForm1::FormActivate() {
    MakeCaption(MainWindowText(kCaptionTitle), MainWindowText(kCaptionNotice), *this);
    RedrawFigure();
}

void TForm1::RedrawFigure() {
    DrawPuzzle(*Image1->Canvas());
    Image1->SetAccessibleDescription(FigureDescription(RegionLabels));
}

void TForm1::SolvebtnClick() {
    // ReportSolution increments before it uses the count, so starting from 0 makes the first
    // solution number 1.
    ReportedSolutions = 0;
    FindSolutions(ReportSolution);
}

void TForm1::PrintBtnClick() {
    EnterPrintLook();
    // The normal look comes back whether or not the page was printed; a failure then goes on
    // to the error box.
    try {
        Print();
    } catch (...) {
        LeavePrintLook();
        throw;
    }
    LeavePrintLook();
}

void TForm1::EnterPrintLook() {
    Memo1->SetColor(clWhite);
    SetColor(clWhite);
    // The first label stands for all of them: 'A' means the letters are still there and are
    // blanked, while a digit means a solution, which stays and is printed. The redraw has to
    // follow, as the figure is drawn from these labels.
    if (RegionLabels[0] == 'A') RegionLabels.fill(' ');
    RedrawFigure();
    Solvebtn->Hide();
    PrintBtn->Hide();
}

void TForm1::LeavePrintLook() {
    Memo1->SetColor(kMainWindow.memoColor);
    SetColor(kMainWindow.color);
    // Only blanked labels get their letters back, so a solution that was printed is still in the
    // figure afterwards.
    if (RegionLabels[0] == ' ')
        for (int k = 0; k < kRegionCount; ++k) RegionLabels[k] = RegionLetter(k);
    RedrawFigure();
    Solvebtn->Show();
    PrintBtn->Show();
}

ReportAnswer ReportSolution() {
    // The figure has to be redrawn before the modal dialog opens, so that the user sees the
    // solution being asked about.
    Form1->RedrawFigure();
    const TPoint at = Form1->ClientToScreen({Form1->Solvebtn->Left(), Form1->Solvebtn->Top()});
    const std::string text = Translate("SolutionDialog", "Solution found.") + '\r' +
                             Translate("SolutionDialog", "Press OK to continue search");
    // The text is as designed; a screen reader learns the solution from the description, as
    // the figure that shows it sits in the blocked main window.
    const std::string spoken = SolutionDescription(++Form1->ReportedSolutions, RegionLabels);
    const int answer = MessageDlgPos(text, mtInformation, mbOK | mbCancel, 0, at.x, at.y, spoken);
    // Any answer other than OK counts as Cancel.
    return answer == mrOk ? ReportAnswer::OK : ReportAnswer::Cancel;
}
