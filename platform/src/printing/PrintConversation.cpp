/*
 * Carries one print through libcups on a detached thread: it finds the printer, publishes the
 * paper, waits for the page, creates the job and sends the document. The threads share the fields
 * under mutex_; changed_ wakes those that wait on them, and the event descriptor wake_ signals a
 * new stage or the end. Run sets the order and, after a failure that leaves a job behind, cancels
 * it or asks the server what became of it. Giving up on the conversation leaves that look-up its
 * own watchdog, and each cancel has one too.
 */
#include "PrintConversation.h"

#include "ClientSettings.h"
#include "DestinationSettings.h"
#include "Exception.h"
#include "PrintConnection.h"
#include "PrintLimits.h"
#include "ShortText.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <optional>
#include <pthread.h>
#include <string_view>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char* const kNoDefault = "There is no default printer currently selected";
const char* const kFateUnknown = "Whether the page prints could not be found out; the program "
                                 "has asked the print server to cancel it.";

std::atomic<int> underWay{0};

// Every conversation started, for the end of the program; never destroyed, as a thread may
// outlive the program's static objects.
struct Registry {
    std::mutex mutex;
    // Weak, so that the list keeps no ended conversation alive; Start drops the expired entries.
    std::vector<std::weak_ptr<PrintConversation>> conversations;
};
Registry& Conversations() {
    static auto* registry = new Registry;
    return *registry;
}

// libcups would otherwise ask for a password on the terminal the program was started from.
const char* DeclinePassword(const char*, http_t*, const char*, const char*, void*) {
    // A null answer makes libcups give up the authentication instead of asking again.
    return nullptr;
}

// An attribute that is absent and one without a text both come back empty, so callers test for one
// case.
std::string Text(const Cups& cups, ipp_t* ipp, const char* name, ipp_tag_t tag) {
    ipp_attribute_t* attribute = cups.ippFindAttribute(ipp, name, tag);
    const char* text = attribute ? cups.ippGetString(attribute, 0, nullptr) : nullptr;
    return text ? text : "";
}

// The job's state and whether the server still waits for its document.
struct JobFate {
    int state = 0; // 0: unknown
    bool incoming = false;
};

// A failed connection, a refusal and a missing job-state all come back as state 0, unknown.
// Exceptions are caught here because Run asks for the fate outside its own try block, where one
// would end the program.
JobFate AskJobFate(const Cups& cups, Watchdog& watchdog, int job, const std::string& printerUri) {
    try {
        PrintConnection connection(cups, watchdog, int(PrintLimits::kJobLookUp.count()));
        const Ipp request = connection.Request(IPP_OP_GET_JOB_ATTRIBUTES, printerUri);
        cups.ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        const char* wanted[] = {"job-state", "job-state-reasons"};
        cups.ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD,
                           "requested-attributes", int(std::size(wanted)), nullptr, wanted);
        const Ipp answer = connection.Exchange(request, "/");
        if (!connection.Refusal(answer).empty()) return {};
        ipp_attribute_t* state = cups.ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM);
        JobFate fate{state ? cups.ippGetInteger(state, 0) : 0};
        ipp_attribute_t* reasons =
            cups.ippFindAttribute(answer.get(), "job-state-reasons", IPP_TAG_KEYWORD);
        // The attribute may hold several keywords, and job-incoming counts wherever it stands
        // among them.
        for (int i = 0; reasons && i < cups.ippGetCount(reasons); ++i) {
            const char* reason = cups.ippGetString(reasons, i, nullptr);
            fate.incoming |= reason && std::string_view(reason) == "job-incoming";
        }
        return fate;
    } catch (const std::exception&) {
        return {};
    }
}

// Whether a job in this state prints or has printed, as the window counts it: waiting to print
// counts, still waiting for its page does not. Empty when the state does not tell.
std::optional<bool> Prints(const JobFate& fate) {
    // A pending job gives true once its document is in, but no answer while incoming is set, which
    // leads FindOutWhatBecameOf to cancel it. State 0 falls to the default and gives no answer
    // either.
    switch (fate.state) {
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
        return fate.incoming ? std::nullopt : std::optional(true);
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_COMPLETED:
        return true;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        return false;
    default:
        return std::nullopt;
    }
}

// NotReached also stands for a refusal that trying again would not change, not just for a server
// that stayed away.
enum class Cancel { Done, AlreadyEnded, NotReached };

// Cancels the job on a connection of its own, trying again while the server is away or busy
// (restarting, reloading), within the cancel's limit.
Cancel CancelJob(const Cups& cups, int job, const std::string& printerUri,
                 const std::string& resource) {
    // One limit for all tries together: each new connection gets only the time that is left.
    const auto until = std::chrono::steady_clock::now() + PrintLimits::kCancel;
    for (;;) {
        // The conversation's watchdog may have given up already when a cancel is needed, so the
        // cancel is timed by one of its own.
        Watchdog own(until);
        try {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            // Keeps the time-out positive: with 0.4 ms left the cast gives 0, which becomes 1.
            PrintConnection connection(cups, own, int(std::max<long long>(1, left.count())));
            const Ipp request = connection.Request(IPP_OP_CANCEL_JOB, printerUri);
            cups.ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
            const Ipp answer = connection.Exchange(request, resource.c_str());
            const ipp_status_t status = cups.ippGetStatusCode(answer.get());
            // Takes in the whole range of successful statuses, such as the one for ignored or
            // substituted attributes, not plain OK alone.
            if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return Cancel::Done;
            if (status == IPP_STATUS_ERROR_NOT_POSSIBLE || status == IPP_STATUS_ERROR_NOT_FOUND)
                return Cancel::AlreadyEnded;
            // Any other refusal but a passing one is final.
            if (status != IPP_STATUS_ERROR_BUSY && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
                status != IPP_STATUS_ERROR_INTERNAL)
                return Cancel::NotReached;
        } catch (const std::exception&) {
            // The server is away: it may be back in a moment.
        }
        // Ends now when the pause would use up the time left: with a gap of 500 ms and 300 ms to
        // go, sleeping would only delay the same answer.
        if (std::chrono::steady_clock::now() + PrintLimits::kCancelRetryGap >= until)
            return Cancel::NotReached;
        std::this_thread::sleep_for(PrintLimits::kCancelRetryGap);
    }
}

} // namespace

// The thread holds a shared_ptr of its own, so the conversation lives on when the caller lets go
// of it. When the descriptor or the thread cannot be had, this throws and nothing stays counted as
// under way.
std::shared_ptr<PrintConversation>
PrintConversation::Start(const Cups& cups, const std::string& title,
                         std::chrono::steady_clock::time_point windowLimit) {
    std::shared_ptr<PrintConversation> conversation(
        new PrintConversation(cups, title, windowLimit));
    {
        Registry& registry = Conversations();
        const std::lock_guard lock(registry.mutex);
        std::erase_if(registry.conversations, [](const auto& c) { return c.expired(); });
        registry.conversations.push_back(conversation);
    }
    // Terminating signals go to the user-interface thread, which ends the print first.
    sigset_t terminating, previous;
    sigemptyset(&terminating);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&terminating, signal);
    // A new thread inherits the mask of the one that starts it. Blocking the signals around the
    // start leaves no moment in which the new thread could take one; the caller's mask is put back
    // on success and on failure alike.
    pthread_sigmask(SIG_BLOCK, &terminating, &previous);
    // Counted before the thread exists, so that AnyUnderWay sees it from the start and a quick Run
    // cannot lower the count first.
    ++underWay;
    try {
        std::thread([conversation] { conversation->Run(); }).detach();
    } catch (const std::system_error& error) {
        --underWay;
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        throw Exception(std::string("The print could not be started: ") + error.what());
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return conversation;
}

// The deadline counts back kWindow from windowLimit and then forward kConversation: were these 30
// s and 25 s, it would fall 5 s before windowLimit, while the look-up watchdog runs on kJobLookUp
// past it. watchdog_ is built from deadline_, so the class must declare deadline_ first. The
// environment is captured here, on the caller's thread.
PrintConversation::PrintConversation(const Cups& cups, std::string title,
                                     std::chrono::steady_clock::time_point windowLimit)
    : cups_(cups), title_(std::move(title)), environment_(PrintEnvironment::Now()),
      deadline_(windowLimit - PrintLimits::kWindow + PrintLimits::kConversation),
      watchdog_(deadline_), lookUpWatchdog_(windowLimit + PrintLimits::kJobLookUp),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    // Thrown from the constructor, so the destructor never runs on the bad descriptor.
    if (wake_ < 0) throw Exception("The print could not be started: no event descriptor.");
}

// The running thread is an owner too, so wake_ stays open through its last Wake.
PrintConversation::~PrintConversation() { close(wake_); }

PrintConversation::Stage PrintConversation::CurrentStage() const {
    const std::lock_guard lock(mutex_);
    return stage_;
}

// Holds the printer's paper once the stage is PaperKnown, as Converse stores it before publishing
// that stage.
Paper PrintConversation::PaperToPrintOn() const {
    const std::lock_guard lock(mutex_);
    return paper_;
}

// Publish and Abandon write this text under the same lock as Stage::Failed, so a reader that sees
// the stage finds its reason.
std::string PrintConversation::Failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

void PrintConversation::Send(std::string page) {
    {
        const std::lock_guard lock(mutex_);
        page_ = std::move(page);
        // The flag, not the text, tells AwaitPage that the page came, so an empty page counts as
        // given too.
        pageGiven_ = true;
    }
    changed_.notify_all();
}

// Tells whether the server may hold a job. Setting windowGaveUp_ and reading mayHoldJob_ under one
// lock pairs with MayCreateJob: either the thread claimed its job first and this returns true, or
// it returns false and no job is created afterwards. lookUpWatchdog_ is left alone, so that Run
// can still find out the job's fate.
bool PrintConversation::GiveUpAtLimit() {
    bool holdsJob;
    {
        const std::lock_guard lock(mutex_);
        windowGaveUp_ = true;
        holdsJob = mayHoldJob_;
    }
    watchdog_.GiveUp();
    changed_.notify_all();
    return holdsJob;
}

// Fixes the outcome for good, as Publish is refused from here on. Unlike GiveUpAtLimit, this stops
// the look-up of the job's fate as well; a cancel still runs, on its own watchdog.
void PrintConversation::Abandon() {
    // A settings file or a name look-up that did not answer is named, not the print server.
    const std::string stalled = watchdog_.WaitingOn();
    {
        const std::lock_guard lock(mutex_);
        abandoned_ = true;
        // Depends on the order of the Stage enumerators: a stage from Printed on is a result
        // already reached and is kept.
        if (stage_ < Stage::Printed) {
            stage_ = Stage::Failed;
            failure_ = !stalled.empty() ? stalled
                       : mayHoldJob_    ? std::string(kPrintTimedOut) + " " + kFateUnknown
                                        : kPrintTimedOut;
        }
    }
    watchdog_.GiveUp();
    lookUpWatchdog_.GiveUp();
    changed_.notify_all();
}

// Abandons all conversations before waiting for the first, and waits against one common moment:
// three of them with a wait of 2 s take about 2 s together, not 6.
void PrintConversation::EndAll(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    // Strong pointers keep the conversations alive through the wait and let the registry's lock go
    // before any of them is abandoned.
    std::vector<std::shared_ptr<PrintConversation>> live;
    {
        Registry& registry = Conversations();
        const std::lock_guard lock(registry.mutex);
        for (const auto& weak : registry.conversations)
            if (auto conversation = weak.lock()) live.push_back(std::move(conversation));
    }
    for (const auto& conversation : live) conversation->Abandon();
    // One without a job (a name look-up that cannot be interrupted) holds nothing to wait for.
    for (const auto& conversation : live) {
        std::unique_lock lock(conversation->mutex_);
        conversation->changed_.wait_until(
            lock, until, [&] { return conversation->ended_ || !conversation->mayHoldJob_; });
    }
}

bool PrintConversation::AnyUnderWay() { return underWay > 0; }

// Whatever the conversation throws becomes the failure text, and the job then decides what
// follows: without an id there is nothing to undo, with one the job is cancelled or its fate
// looked up. ended_ comes after all of that.
void PrintConversation::Run() {
    // libcups keeps this callback per thread, so it has to be set here and not in Start.
    cups_.cupsSetPasswordCB2(&DeclinePassword, nullptr);
    Job job;
    std::string failure;
    {
        std::optional<PrintConnection> connection;
        try {
            settings_ = ReadPrintSettings(environment_, watchdog_);
            // Comes before the connection is made, as setting that up could make libcups read its
            // settings files itself.
            UseClientSettings(cups_, environment_, settings_);
            connection.emplace(cups_, watchdog_, RemainingMs());
            Converse(*connection, job);
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "The print failed.";
        }
        // The failed connection closes before the cancel: the server may refuse to cancel a
        // job whose document is still arriving.
    }
    if (!failure.empty() && job.id > 0) {
        // pageSent turns true before the first byte of the page goes out, so while it is false
        // nothing can have printed and a cancel is enough. Otherwise the server is asked, as a
        // lost answer does not mean a lost page.
        if (!job.pageSent) {
            CancelJob(cups_, job.id, job.printerUri, job.resource);
            Publish(Stage::Failed, failure);
        } else if (const Stage stage = FindOutWhatBecameOf(job, failure);
                   !Publish(stage, failure) && stage == Stage::Printed) {
            // The window said the page may not print, and asked for it not to.
            CancelJob(cups_, job.id, job.printerUri, job.resource);
        }
    } else if (!failure.empty()) {
        Publish(Stage::Failed, failure);
    }
    {
        const std::lock_guard lock(mutex_);
        // Set after any cancel above has run its course, which is what EndAll waits for when there
        // may be a job.
        ended_ = true;
    }
    changed_.notify_all();
    // Signals the end even when Abandon made the last Publish change nothing.
    Wake();
    --underWay;
}

// The page's answer did not come: the server may have the page all the same.
PrintConversation::Stage PrintConversation::FindOutWhatBecameOf(const Job& job,
                                                                std::string& failure) {
    // A state that tells settles the matter at once. State 0 means that the server gave none;
    // otherwise the job still waits for its document or is in a state Prints does not know. Where
    // the outcome stays open, failure is extended in place, and Run publishes that text.
    const JobFate fate = AskJobFate(cups_, lookUpWatchdog_, job.id, job.printerUri);
    if (const auto prints = Prints(fate)) return *prints ? Stage::Printed : Stage::Failed;
    if (fate.state == 0) {
        // Said before the cancel, which may take the server's whole limit.
        failure += std::string(" ") + kFateUnknown;
        // Run publishes the same text once more after the return, which changes nothing but wakes
        // the reader again.
        Publish(Stage::Failed, failure);
        CancelJob(cups_, job.id, job.printerUri, job.resource);
        return Stage::Failed;
    }
    // Still waiting for its page, which must not print later.
    switch (CancelJob(cups_, job.id, job.printerUri, job.resource)) {
    // The job is gone without having printed, so the failure needs no word of doubt.
    case Cancel::Done:
        return Stage::Failed;
    case Cancel::AlreadyEnded: // the page may have arrived whole meanwhile
        // A job that was pending with job-incoming at the first look may be completed when the
        // cancel arrives, which is then refused as not possible; this second look finds it
        // completed and gives Printed.
        if (const auto prints = Prints(AskJobFate(cups_, lookUpWatchdog_, job.id, job.printerUri)))
            return *prints ? Stage::Printed : Stage::Failed;
        break;
    case Cancel::NotReached:
        break;
    }
    failure += std::string(" ") + kFateUnknown;
    return Stage::Failed;
}

// The last gate before a job can exist. mayHoldJob_ is set before the request goes out, because
// the server may create the job and its answer still get lost; nothing sets it back, so a refused
// creation counts as a possible job too.
bool PrintConversation::MayCreateJob() {
    const std::lock_guard lock(mutex_);
    if (windowGaveUp_ || abandoned_ || watchdog_.GivenUp()) return false;
    mayHoldJob_ = true;
    return true;
}

// Ends by throwing on any failure. By then job holds what Run needs to clean up: the id, the
// address to send a cancel to, and whether the page was on its way.
void PrintConversation::Converse(PrintConnection& connection, Job& job) {
    DestinationName destination = DefaultDestinationName(environment_, settings_);
    if (destination.name.empty()) {
        const Ipp request = connection.Request(IPP_OP_CUPS_GET_DEFAULT);
        cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD,
                           "requested-attributes", nullptr, "printer-name");
        const Ipp answer = connection.Ask(request, "/", {}, IPP_STATUS_ERROR_NOT_FOUND);
        // Ask is told to let this status through, so that a server without a default printer gets
        // a message of its own.
        if (cups_.ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
            throw Exception(kNoDefault);
        destination.name = Text(cups_, answer.get(), "printer-name", IPP_TAG_NAME);
        if (destination.name.empty()) throw Exception(kNoDefault);
    }
    const DestinationOptions options(cups_, settings_, destination);

    char uri[HTTP_MAX_URI];
    // Escapes the name, so that a printer called "a b" gives /printers/a%20b, and fails when the
    // result does not fit the buffer. This address serves for the first question; the server's own
    // replaces it below.
    if (cups_.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                               cups_.ippPort(), "/printers/%s",
                               destination.name.c_str()) < HTTP_URI_STATUS_OK)
        throw Exception((destination.origin.empty() ? "The print server" : destination.origin) +
                        " names a printer of " + std::to_string(destination.name.size()) +
                        " bytes, longer than any printer's name: \"" + Shortened(destination.name) +
                        "\".");
    {
        const Ipp request = connection.Request(IPP_OP_GET_PRINTER_ATTRIBUTES, uri);
        const char* wanted[] = {"printer-uri-supported", kPaperAttributes[0], kPaperAttributes[1]};
        cups_.ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD,
                            "requested-attributes", int(std::size(wanted)), nullptr, wanted);
        // A printer that the user's settings name and the server lacks is said in their words.
        const bool named = !destination.origin.empty();
        const Ipp answer =
            connection.Ask(request, "/", {}, named ? IPP_STATUS_ERROR_NOT_FOUND : IPP_STATUS_OK);
        if (named && cups_.ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
            throw Exception(destination.origin + " names the printer \"" +
                            Shortened(destination.name) +
                            "\", which the print server does not have.");
        // The server's address is preferred because the assembled one assumes /printers/, while a
        // class of printers lives under /classes/.
        job.printerUri = Text(cups_, answer.get(), "printer-uri-supported", IPP_TAG_URI);
        if (job.printerUri.empty()) job.printerUri = uri;
        char scheme[32], user[256], host[256], resource[1024];
        int port = 0;
        job.resource = cups_.httpSeparateURI(HTTP_URI_CODING_ALL, job.printerUri.c_str(), scheme,
                                             sizeof scheme, user, sizeof user, host, sizeof host,
                                             &port, resource, sizeof resource) >= HTTP_URI_STATUS_OK
                           ? resource
                           : "/printers/" + destination.name;
        const Paper paper = PaperFrom(cups_, answer.get(), options.Get("media"));
        // Taken after the answer is evaluated and released with this block, as Publish below locks
        // the same mutex.
        const std::lock_guard lock(mutex_);
        paper_ = paper;
    }
    Publish(Stage::PaperKnown);

    std::string page;
    // The order matters: MayCreateJob records a possible job, so it runs only once the page is in
    // hand. A print given up before that leaves nothing to cancel.
    if (!AwaitPage(page) || !MayCreateJob()) throw Exception(kPrintTimedOut);
    {
        const Ipp request = connection.Request(IPP_OP_CREATE_JOB, job.printerUri);
        cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                           title_.c_str());
        options.AddTo(request.get());
        const Ipp answer = connection.Ask(request, job.resource.c_str());
        ipp_attribute_t* id = cups_.ippFindAttribute(answer.get(), "job-id", IPP_TAG_INTEGER);
        // A missing job-id reads as 0 and is treated as no job, since Run cancels only ids above
        // 0.
        job.id = id ? cups_.ippGetInteger(id, 0) : 0;
        if (job.id <= 0) throw Exception("The print server created no job for the page.");
    }
    {
        // Set before the exchange: if it fails halfway or its answer is lost, the server may have
        // the whole page, and Run must ask instead of assuming.
        job.pageSent = true;
        const Ipp request = connection.Request(IPP_OP_SEND_DOCUMENT, job.printerUri);
        cups_.ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
        cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                           title_.c_str());
        cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format",
                           nullptr, CUPS_FORMAT_PDF);
        // Closes the job with this document; without it the server would wait for more.
        cups_.ippAddBoolean(request.get(), IPP_TAG_OPERATION, "last-document", 1);
        connection.Ask(request, job.resource.c_str(), page);
    }
    // Too late once the window has decided: the page must not print against its word.
    if (!Publish(Stage::Printed)) throw Exception(kPrintTimedOut);
}

// Returns false only after Abandon, whose verdict stands; a window that merely gave up at its
// limit still gets the news. The caller must act on false where a page could print against what
// the window said.
bool PrintConversation::Publish(Stage stage, const std::string& failure) {
    {
        const std::lock_guard lock(mutex_);
        if (abandoned_) return false;
        stage_ = stage;
        if (stage == Stage::Failed) failure_ = failure;
    }
    Wake();
    return true;
}

// The descriptor adds up what is written: three calls before a read give one read of 3, so a
// reader has to look at CurrentStage and not count wake-ups. A write can fail for a full counter,
// but the descriptor is readable then anyway, so the result is ignored.
void PrintConversation::Wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
}

// Waits until the page is given, the watchdog gives up or the deadline passes. The second check
// refuses a page that arrived together with a give-up, and a page taken is moved out, so this
// works once.
bool PrintConversation::AwaitPage(std::string& page) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline_, [&] { return pageGiven_ || watchdog_.GivenUp(); });
    if (!pageGiven_ || watchdog_.GivenUp()) return false;
    page = std::move(page_);
    return true;
}

// At least 1, so that a deadline already past still gives a positive time-out.
int PrintConversation::RemainingMs() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline_ - std::chrono::steady_clock::now());
    return int(std::max<long long>(1, left.count()));
}
