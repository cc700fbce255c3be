/*
 * Prints one PDF over IPP on a detached thread, so the thread that asked stays free. Start()
 * registers the conversation and launches Run(), in which Converse() finds the printer, learns its
 * paper, waits for the page, creates the job and sends the document. Stage, paper, page and
 * failure are shared under mutex_; progress is signalled through wake_, and the page arrives
 * through Send(). One deadline covers the conversation, Abandon() and EndAll() cut it short, and
 * cancelling a failed job has a limit of its own.
 */
#include "PrintConversation.h"

#include "DestinationSettings.h"
#include "Forms.h"
#include "PrintConnection.h"
#include "ShortText.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <optional>
#include <pthread.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A job that could not be finished is cancelled within this, after the failure.
constexpr auto kCancelLimit = std::chrono::milliseconds(3000);

const char* const kNoDefault = "There is no default printer currently selected";

// Counts threads from just before they start until the last step of Run(), so it includes a cancel
// still in progress.
std::atomic<int> underWay{0};

// Every conversation started, for the end of the program; never destroyed, as a thread may
// outlive the program's static objects.
struct Registry {
    // Guards the list alone. The entries are weak, so being listed does not keep a finished
    // conversation alive.
    std::mutex mutex;
    std::vector<std::weak_ptr<PrintConversation>> conversations;
};
Registry& Conversations() {
    static auto* registry = new Registry;
    return *registry;
}

// libcups would otherwise ask for a password on the terminal the program was started from.
const char* DeclinePassword(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

// A missing attribute and one without text both give an empty string, which callers treat as not
// supplied.
std::string Text(const Cups& cups, ipp_t* ipp, const char* name, ipp_tag_t tag) {
    ipp_attribute_t* attribute = cups.ippFindAttribute(ipp, name, tag);
    const char* text = attribute ? cups.ippGetString(attribute, 0, nullptr) : nullptr;
    return text ? text : "";
}

void ThrowIfRefused(const PrintConnection& connection, const Ipp& answer) {
    if (std::string refusal = connection.Refusal(answer); !refusal.empty())
        throw Exception(refusal);
}

// On a connection of its own, with its own limit.
void CancelJob(const Cups& cups, int job, const std::string& printerUri,
               const std::string& resource) {
    // The conversation's own watchdog may already have run out or been told to give up, which is
    // often why a cancel is needed.
    Watchdog own(std::chrono::steady_clock::now() + kCancelLimit);
    try {
        PrintConnection connection(cups, own, int(kCancelLimit.count()));
        const Ipp request = connection.Request(IPP_OP_CANCEL_JOB, printerUri);
        cups.ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        connection.Exchange(request, resource.c_str());
    } catch (const std::exception&) {
        // Nothing more can be done for it, and the failure that led here is what the user sees.
    }
}

} // namespace

std::shared_ptr<PrintConversation> PrintConversation::Start(const Cups& cups,
                                                            const std::string& title,
                                                            std::chrono::milliseconds limit) {
    std::shared_ptr<PrintConversation> conversation(
        new PrintConversation(cups, title, std::chrono::steady_clock::now() + limit));
    {
        Registry& registry = Conversations();
        const std::lock_guard lock(registry.mutex);
        // Drops finished conversations, so the list does not grow with every print.
        std::erase_if(registry.conversations, [](const auto& c) { return c.expired(); });
        registry.conversations.push_back(conversation);
    }
    // Terminating signals go to the user-interface thread, which ends the print first.
    sigset_t terminating, previous;
    sigemptyset(&terminating);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&terminating, signal);
    // A new thread inherits the signal mask of its creator, so the signals are blocked before it
    // starts and the old mask is restored on both ways out.
    pthread_sigmask(SIG_BLOCK, &terminating, &previous);
    ++underWay;
    try {
        // The lambda's shared pointer keeps the conversation alive until Run() returns, even if
        // the caller has let go of its own.
        std::thread([conversation] { conversation->Run(); }).detach();
    } catch (const std::system_error& error) {
        // No thread exists to lower the count, so it is undone here.
        --underWay;
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        throw Exception(std::string("The print could not be started: ") + error.what());
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return conversation;
}

PrintConversation::PrintConversation(const Cups& cups, std::string title,
                                     std::chrono::steady_clock::time_point deadline)
    : cups_(cups), title_(std::move(title)), deadline_(deadline), watchdog_(deadline),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake_ < 0) throw Exception("The print could not be started: no event descriptor.");
}

PrintConversation::~PrintConversation() { close(wake_); }

PrintConversation::Stage PrintConversation::CurrentStage() const {
    const std::lock_guard lock(mutex_);
    return stage_;
}

Paper PrintConversation::PaperToPrintOn() const {
    const std::lock_guard lock(mutex_);
    return paper_;
}

std::string PrintConversation::Failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

// Hands the page over to the thread waiting in AwaitPage(). The flag, not the content, marks it as
// given, so an empty page also ends the wait.
void PrintConversation::Send(std::string page) {
    {
        const std::lock_guard lock(mutex_);
        page_ = std::move(page);
        pageGiven_ = true;
    }
    changed_.notify_all();
}

void PrintConversation::Abandon() {
    watchdog_.GiveUp();
    // Taken, so that a thread about to wait for the page sees the give-up.
    { const std::lock_guard lock(mutex_); }
    changed_.notify_all();
}

// Abandons every live conversation first, so that they wind down side by side, then waits for each
// against one common end time: three conversations and a wait of 2 seconds take about 2 seconds in
// all, not 6. The registry is unlocked before the waiting starts, and the shared pointers in live
// keep the objects in place.
void PrintConversation::EndAll(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    std::vector<std::shared_ptr<PrintConversation>> live;
    {
        Registry& registry = Conversations();
        const std::lock_guard lock(registry.mutex);
        for (const auto& weak : registry.conversations)
            if (auto conversation = weak.lock()) live.push_back(std::move(conversation));
    }
    for (const auto& conversation : live) conversation->Abandon();
    for (const auto& conversation : live) {
        std::unique_lock lock(conversation->mutex_);
        conversation->changed_.wait_until(lock, until, [&] { return conversation->ended_; });
    }
}

bool PrintConversation::AnyUnderWay() { return underWay > 0; }

void PrintConversation::Run() {
    // libcups keeps this callback per thread, so it has to be set here and not in Start().
    cups_.cupsSetPasswordCB2(&DeclinePassword, nullptr);
    // Lives outside the try block and is filled in by Converse(), so the job's id and address are
    // still known after an exception.
    Job job;
    std::string failure;
    {
        std::optional<PrintConnection> connection;
        try {
            connection.emplace(cups_, watchdog_, RemainingMs());
            Converse(*connection, job);
        } catch (const std::exception& error) {
            // No exception may leave this function: on a detached thread it would end the whole
            // program.
            failure = error.what();
        } catch (...) {
            failure = "The print failed.";
        }
        // The failed connection closes before the cancel: the server may refuse to cancel a
        // job whose document is still arriving.
    }
    // An id above 0 means the server did create a job; a failure before that leaves nothing to
    // cancel.
    if (!failure.empty() && job.id > 0) CancelJob(cups_, job.id, job.printerUri, job.resource);
    {
        const std::lock_guard lock(mutex_);
        if (!failure.empty()) {
            stage_ = Stage::Failed;
            failure_ = failure;
        }
        // Set on success and failure alike, and only after any cancel, because EndAll() waits for
        // it.
        ended_ = true;
    }
    // changed_ wakes threads waiting in EndAll(), while Wake() signals whoever watches the
    // descriptor.
    changed_.notify_all();
    Wake();
    --underWay;
}

void PrintConversation::Converse(PrintConnection& connection, Job& job) {
    // The user's settings come first; the server is asked for its default only when they name no
    // printer.
    DestinationName destination = DefaultDestinationName();
    if (destination.name.empty()) {
        const Ipp request = connection.Request(IPP_OP_CUPS_GET_DEFAULT);
        cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD,
                           "requested-attributes", nullptr, "printer-name");
        const Ipp answer = connection.Exchange(request, "/");
        // Tested before the general refusal so that a server without a default gives the plain
        // message.
        if (cups_.ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
            throw Exception(kNoDefault);
        ThrowIfRefused(connection, answer);
        destination.name = Text(cups_, answer.get(), "printer-name", IPP_TAG_NAME);
        if (destination.name.empty()) throw Exception(kNoDefault);
    }
    // Built once the name is settled, so the server's default printer gets its saved options too.
    const DestinationOptions options(cups_, destination);

    char uri[HTTP_MAX_URI];
    // The coding flag escapes characters a URI cannot hold: a printer "lab 1" becomes
    // /printers/lab%201. A status below OK means no usable address was built.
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
        const Ipp answer = connection.Exchange(request, "/");
        // When a setting supplied the name, the message says which one, so the user knows what to
        // correct.
        if (cups_.ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
            throw Exception(destination.origin.empty()
                                ? connection.Refusal(answer)
                                : destination.origin + " names the printer \"" +
                                      Shortened(destination.name) +
                                      "\", which the print server does not have.");
        ThrowIfRefused(connection, answer);
        job.printerUri = Text(cups_, answer.get(), "printer-uri-supported", IPP_TAG_URI);
        // Without an address of its own from the server, the one just used for asking serves for
        // the job as well.
        if (job.printerUri.empty()) job.printerUri = uri;
        char scheme[32], user[256], host[256], resource[1024];
        int port = 0;
        job.resource = cups_.httpSeparateURI(HTTP_URI_CODING_ALL, job.printerUri.c_str(), scheme,
                                             sizeof scheme, user, sizeof user, host, sizeof host,
                                             &port, resource, sizeof resource) >= HTTP_URI_STATUS_OK
                           ? resource
                           : "/printers/" + destination.name;
        const Paper paper = PaperFrom(cups_, answer.get(), options.Get("media"));
        // The paper is worked out before locking. The lock must end with this block, since
        // Publish() takes the same mutex, which is not recursive.
        const std::lock_guard lock(mutex_);
        paper_ = paper;
    }
    // Comes after paper_ is stored, so anyone who sees this stage can read the right paper.
    Publish(Stage::PaperKnown);

    std::string page;
    // The connection stays open during this wait, and no job exists yet, so giving up here leaves
    // nothing on the server.
    if (!AwaitPage(page)) throw Exception("The print was abandoned.");
    {
        const Ipp request = connection.Request(IPP_OP_CREATE_JOB, job.printerUri);
        cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                           title_.c_str());
        // Follows job-name because these options can open the job group, and operation attributes
        // belong ahead of it.
        options.AddTo(request.get());
        const Ipp answer = connection.Exchange(request, job.resource.c_str());
        ThrowIfRefused(connection, answer);
        ipp_attribute_t* id = cups_.ippFindAttribute(answer.get(), "job-id", IPP_TAG_INTEGER);
        // A missing id becomes 0 and is refused below, as job ids start at 1.
        job.id = id ? cups_.ippGetInteger(id, 0) : 0;
        if (job.id <= 0) throw Exception("The print server created no job for the page.");
    }
    {
        const Ipp request = connection.Request(IPP_OP_SEND_DOCUMENT, job.printerUri);
        cups_.ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
        cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                           title_.c_str());
        cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format",
                           nullptr, CUPS_FORMAT_PDF);
        // Tells the server that no more documents follow, so the job can be closed and printed.
        cups_.ippAddBoolean(request.get(), IPP_TAG_OPERATION, "last-document", 1);
        const Ipp answer = connection.Exchange(request, job.resource.c_str(), page);
        ThrowIfRefused(connection, answer);
    }
    Publish(Stage::Printed);
}

void PrintConversation::Publish(Stage stage) {
    {
        const std::lock_guard lock(mutex_);
        stage_ = stage;
    }
    Wake();
}

void PrintConversation::Wake() {
    // An eventfd takes writes of exactly eight bytes and adds them to its counter. The write can
    // be ignored if it fails for a full counter, as the descriptor is then already readable.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
}

bool PrintConversation::AwaitPage(std::string& page) {
    std::unique_lock lock(mutex_);
    // The condition is checked before sleeping too, so a page or a give-up that came earlier is
    // not missed.
    changed_.wait_until(lock, deadline_, [&] { return pageGiven_ || watchdog_.GivenUp(); });
    // Giving up wins over a page that has arrived; at the deadline without a page this is false as
    // well.
    if (!pageGiven_ || watchdog_.GivenUp()) return false;
    page = std::move(page_);
    return true;
}

int PrintConversation::RemainingMs() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline_ - std::chrono::steady_clock::now());
    // Never below 1, so a deadline already 250 ms past gives 1 and not a negative time limit.
    return int(std::max<long long>(1, left.count()));
}
