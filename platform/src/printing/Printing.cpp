// Printing a form: its client area rendered into a PDF page in memory, streamed to the default
// print queue.
//
// Qt's own print path reports success even when the server refuses a job, so the page goes
// through libcups here, whose refusals carry the server's own message. The conversation with
// the server runs on a thread of its own with libcups's ordinary waits; this thread keeps the
// windows painted meanwhile and alone decides when the print has taken too long.
// (PrintLimits.h says how long, and what happens to a job the server may have then.)
#include "Printing.h"

#include "CupsLibrary.h"
#include "InputBlockingWait.h"
#include "PageRendering.h"
#include "PrintConversation.h"
#include "PrintLimits.h"
#include "QtString.h"

#include <QDeadlineTimer>

namespace {

using Stage = PrintConversation::Stage;

// Leaving PrintWindow by any road (a failure, the time limit, an exception) before the page
// printed abandons the conversation: nothing waits for it any more.
struct AbandonOnLeavingUnlessPrinted {
    PrintConversation& conversation;
    ~AbandonOnLeavingUnlessPrinted() {
        if (conversation.CurrentStage() != Stage::Printed) conversation.Abandon();
    }
};

} // namespace

void PrintWindow(QWidget& window, const std::string& title) {
    const Cups& cups = OpenCups();
    EndPrintsBeforeTermination();
    const auto limit = std::chrono::steady_clock::now() + PrintLimits::kWindow;
    InputBlockingWait wait;
    // Looked up only now: asking the print server can take seconds.
    const auto conversation = PrintConversation::Start(cups, title, limit);
    const AbandonOnLeavingUnlessPrinted abandon{*conversation};
    const auto reach = [&](Stage stage) {
        const auto reached = [&] { return conversation->CurrentStage() >= stage; };
        if (!wait.Until(conversation->WakeFd(), QDeadlineTimer(limit, Qt::PreciseTimer), reached)) {
            // The limit decides; a job the server may have is asked after first.
            if (conversation->GiveUpAtLimit())
                wait.Until(conversation->WakeFd(),
                           QDeadlineTimer(limit + PrintLimits::kJobLookUp, Qt::PreciseTimer),
                           [&] { return conversation->CurrentStage() >= Stage::Printed; });
            if (conversation->CurrentStage() != Stage::Printed) conversation->Abandon();
        }
        if (conversation->CurrentStage() == Stage::Failed) throw PrintFailure(conversation);
    };
    reach(Stage::PaperKnown);
    // Both the document and the job carry the program's title.
    const QByteArray page =
        KeptPrintPage().Render(window, conversation->PaperToPrintOn(), ToQString(title)).pdf;
    conversation->Send(page.toStdString());
    reach(Stage::Printed);
}
