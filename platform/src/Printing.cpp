// Printing a form: its client area rendered into a PDF page in memory, streamed to the default
// print queue.
//
// Qt's own print path reports success even when the server refuses a job, so the page goes
// through libcups here, whose refusals carry the server's own message. The conversation with
// the server runs on a thread of its own with libcups's ordinary waits; this thread keeps the
// windows painted meanwhile and alone decides when the print has taken too long.
#include "Printing.h"

#include "CupsLibrary.h"
#include "Forms.h"
#include "PageRendering.h"
#include "PageReuse.h"
#include "PaintOnlyWait.h"
#include "PrintConnection.h"
#include "PrintConversation.h"
#include "PrintTermination.h"
#include "QtConvert.h"

#include <QDeadlineTimer>

namespace {

// The whole print, from the first request to the page accepted, ends within this.
constexpr auto kPrintTimeLimit = std::chrono::milliseconds(10000);

// The conversation's own limit comes later, so that a time-out is always this thread's to report.
constexpr auto kConversationMargin = std::chrono::milliseconds(2000);

using Stage = PrintConversation::Stage;

// However the print ends here, the conversation is no longer waited for.
struct AbandonUnlessPrinted {
    PrintConversation& conversation;
    ~AbandonUnlessPrinted() {
        if (conversation.CurrentStage() != Stage::Printed) conversation.Abandon();
    }
};

} // namespace

void PrintWindow(QWidget& window, const std::string& title) {
    const Cups& cups = OpenCups();
    EndPrintsBeforeTermination();
    const QDeadlineTimer limit(kPrintTimeLimit);
    PaintOnlyWait wait;
    // Looked up only now: asking the print server can take seconds.
    const auto conversation =
        PrintConversation::Start(cups, title, kPrintTimeLimit + kConversationMargin);
    const AbandonUnlessPrinted abandon{*conversation};
    const auto reach = [&](Stage stage) {
        if (!wait.Until(conversation->WakeFd(), limit,
                        [&] { return conversation->CurrentStage() >= stage; }))
            throw Exception(kPrintTimedOut);
        if (conversation->CurrentStage() == Stage::Failed) throw Exception(conversation->Failure());
    };
    reach(Stage::PaperKnown);
    // Both the document and the job carry the program's title.
    const QByteArray page =
        KeptPrintPage().Render(window, conversation->PaperToPrintOn(), ToQString(title)).pdf;
    conversation->Send(page.toStdString());
    reach(Stage::Printed);
}

QByteArray RenderPageOnA4(QWidget& window, const std::string& title) {
    return RenderPage(window, Paper(), ToQString(title));
}
