// One print's conversation with the print server, step by step: the settings, the printer and
// its paper, the job and its page, and what became of a page whose answer did not come.
#include "PrintConversation.h"

#include "Exception.h"
#include "JobFate.h"
#include "PrintConnection.h"
#include "PrintLimits.h"
#include "PrintSettings.h"
#include "ShortText.h"
#include "Translation.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <sys/eventfd.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

const char* const kNoDefault =
    Translatable("Printing", "There is no default printer currently selected");
const char* const kFateUnknown =
    Translatable("Printing", "Whether the page prints could not be found out; the program "
                             "has asked the print server to cancel it.");
const char* const kNeverWhole = Translatable(
    "Printing", "The page did not reach the print server whole, so it will not print.");
const char* const kCancelNotReached =
    Translatable("Printing", "Whether the page prints could not be found out, and the "
                             "print server could not be reached to cancel it.");
const char* const kPrintedAfterAll = Translatable("Printing", "The page has printed after all.");
const char* const kWillNotPrint = Translatable("Printing", "The page will not print.");

// What a verdict that comes late begins with: the window's timeout once it has given up on
// the print, else the failure itself.
std::string CauseSaid(bool abandoned, const std::string& failure) {
    return abandoned ? Translate("Printing", kPrintTimedOut) : failure;
}

// libcups would otherwise ask for a password on the terminal the program was started from.
const char* DeclinePassword(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

std::string Text(const Cups& cups, ipp_t* ipp, const char* name, ipp_tag_t tag) {
    ipp_attribute_t* attribute = cups.ippFindAttribute(ipp, name, tag);
    const char* text = attribute ? cups.ippGetString(attribute, 0, nullptr) : nullptr;
    return text ? text : "";
}

// A token no other job's name has, from the system's random source.
std::string UniqueToken() {
    unsigned char bytes[6] = {};
    if (getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) {
        // Never short for so few bytes once the system has started; the time then stands in.
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        std::memcpy(bytes, &now, sizeof bytes);
    }
    std::string token;
    for (const unsigned char byte : bytes) {
        const char* const digits = "0123456789abcdef";
        token += digits[byte >> 4];
        token += digits[byte & 15];
    }
    return token;
}

} // namespace

PrintConversation::PrintConversation(const Cups& cups, std::string title,
                                     std::chrono::steady_clock::time_point windowLimit)
    : cups_(cups), title_(std::move(title)), jobName_(title_ + " (" + UniqueToken() + ")"),
      environment_(PrintEnvironment::Now()),
      deadline_(windowLimit - PrintLimits::kWindow + PrintLimits::kConversation), token_(deadline_),
      lookUpToken_(windowLimit + PrintLimits::kJobLookUp + PrintLimits::kLateVerdict),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake_ < 0)
        throw Exception(Fill(Translate("Printing", "The print could not be started: %1"),
                             {Translate("Printing", "no event descriptor.")}));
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

void PrintConversation::Send(std::string page) {
    {
        const std::lock_guard lock(mutex_);
        page_ = std::move(page);
        pageGiven_ = true;
    }
    changed_.notify_all();
}

bool PrintConversation::GiveUpAtLimit() {
    bool holdsJob;
    {
        const std::lock_guard lock(mutex_);
        windowGaveUp_ = true;
        holdsJob = mayHoldJob_;
    }
    token_.GiveUp();
    changed_.notify_all();
    return holdsJob;
}

void PrintConversation::Abandon() {
    // A settings file or a name look-up that did not answer is named, not the print server.
    const std::string stalled = token_.WaitingOn();
    {
        const std::lock_guard lock(mutex_);
        abandoned_ = true;
        if (stage_ < Stage::Printed) {
            stage_ = Stage::Failed;
            // A job whose page never went cannot print, whatever the server does with it.
            doubtSaid_ = pageGoing_;
            const std::string timedOut = Translate("Printing", kPrintTimedOut);
            failure_ = !stalled.empty() ? stalled
                       : pageGoing_     ? timedOut + " " + Translate("Printing", kFateUnknown)
                       : mayHoldJob_    ? timedOut + " " + Translate("Printing", kNeverWhole)
                                        : timedOut;
        }
    }
    // The job's fate is still asked after, so that the box can be corrected.
    token_.GiveUp();
    changed_.notify_all();
}

void PrintConversation::Run() {
    cups_.cupsSetPasswordCB2(&DeclinePassword, nullptr);
    Job job;
    std::string failure;
    {
        std::optional<PrintConnection> connection;
        try {
            settings_ = ReadPrintSettings(environment_, token_);
            UseClientSettings(cups_, environment_, settings_);
            connection.emplace(cups_, token_, RemainingMs());
            Converse(*connection, job);
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = Translate("Printing", "The print failed.");
        }
        // The failed connection closes before the cancel: the server may refuse to cancel a
        // job whose document is still arriving.
    }
    if (!failure.empty() && job.pageSent) {
        FindOutWhatBecameOf(job, failure);
    } else if (!failure.empty() && job.createAsked) {
        // The page never went, so it cannot print; the job, found by its name when its number
        // never came, must not wait for it.
        const Cancel cancel = CancelJob(cups_, job.id, jobName_, job.printerUri, job.resource);
        Publish(Stage::Failed, cancel == Cancel::NotReached
                                   ? failure + " " + Translate("Printing", kNeverWhole)
                                   : failure);
    } else if (!failure.empty()) {
        Publish(Stage::Failed, failure);
    }
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
    Wake();
}

// The page's answer did not come: the server may have the page all the same. Its fate is asked
// until the look-up's token gives up (the program's end, or kLateVerdict after the window's
// give-up); a page the server does not print is cancelled, and one it prints is not.
void PrintConversation::FindOutWhatBecameOf(const Job& job, const std::string& failure) {
    const JobFate fate = AskJobFate(cups_, lookUpToken_, job.id, job.printerUri);
    if (const auto prints = Prints(fate)) return Decide(*prints, failure);
    if (fate.state == 0) {
        // Said before the cancel, which may take the server's whole limit; corrected once known.
        const std::lock_guard lock(mutex_);
        if (!abandoned_) {
            stage_ = Stage::Failed;
            failure_ = failure + " " + Translate("Printing", kFateUnknown);
            doubtSaid_ = true;
            Wake();
        }
    }
    // Unknown, or still waiting for its page, which must not print later.
    const auto cancelFrom = std::chrono::steady_clock::now();
    switch (CancelJob(cups_, job.id, {}, job.printerUri, job.resource)) {
    case Cancel::Done:
        return Decide(false, failure);
    case Cancel::AlreadyEnded: {
        // The page may have arrived whole meanwhile: asked again within the cancel's limit,
        // unless the program is ending.
        CancelToken again(cancelFrom + PrintLimits::kCancel);
        if (ProgramEnds()) again.GiveUp();
        if (const auto prints = Prints(AskJobFate(cups_, again, job.id, job.printerUri)))
            return Decide(*prints, failure);
        break;
    }
    case Cancel::NotReached:
        break;
    }
    const std::lock_guard lock(mutex_);
    if (fate.state != 0) {
        // The server said it was still waiting for the page, which goes no more.
        failure_ = CauseSaid(abandoned_, failure) + " " + Translate("Printing", kNeverWhole);
    } else if (doubtSaid_) {
        failure_ = CauseSaid(abandoned_, failure) + " " + Translate("Printing", kCancelNotReached);
    }
    stage_ = Stage::Failed;
    Wake();
}

void PrintConversation::Decide(bool prints, const std::string& failure) {
    {
        const std::lock_guard lock(mutex_);
        if (!abandoned_ && !doubtSaid_) {
            stage_ = prints ? Stage::Printed : Stage::Failed;
            if (!prints) failure_ = failure;
        } else if (doubtSaid_) {
            // The box may be up with words of doubt: they give way to the truth.
            failure_ = CauseSaid(abandoned_, failure) + " " +
                       Translate("Printing", prints ? kPrintedAfterAll : kWillNotPrint);
        }
    }
    Wake();
}

bool PrintConversation::ProgramEnds() const {
    const std::lock_guard lock(mutex_);
    return programEnds_;
}

bool PrintConversation::MayCreateJob() {
    const std::lock_guard lock(mutex_);
    if (windowGaveUp_ || abandoned_ || token_.GivenUp()) return false;
    mayHoldJob_ = true;
    return true;
}

void PrintConversation::Converse(PrintConnection& connection, Job& job) {
    const DestinationName destination = FindDestination(connection);
    const DestinationOptions options(cups_, settings_, destination);
    AskPrinter(connection, destination, options.Get("media"), job);
    Publish(Stage::PaperKnown);
    std::string page;
    if (!AwaitPage(page) || !MayCreateJob()) throw Exception(Translate("Printing", kPrintTimedOut));
    CreateJob(connection, options, job);
    SendPage(connection, job, page);
    // Too late once the window has decided: the page must not print against its word.
    if (!Publish(Stage::Printed)) throw Exception(Translate("Printing", kPrintTimedOut));
}

DestinationName PrintConversation::FindDestination(PrintConnection& connection) {
    DestinationName destination = DefaultDestinationName(environment_, settings_);
    if (!destination.name.empty()) return destination;
    const Ipp request = connection.Request(IPP_OP_CUPS_GET_DEFAULT);
    cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       nullptr, "printer-name");
    const Ipp answer = connection.Ask(request, "/", {}, IPP_STATUS_ERROR_NOT_FOUND);
    if (cups_.ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        throw Exception(Translate("Printing", kNoDefault));
    destination.name = Text(cups_, answer.get(), "printer-name", IPP_TAG_NAME);
    if (destination.name.empty()) throw Exception(Translate("Printing", kNoDefault));
    return destination;
}

void PrintConversation::AskPrinter(PrintConnection& connection, const DestinationName& destination,
                                   const char* savedMedia, Job& job) {
    char uri[HTTP_MAX_URI];
    if (cups_.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                               cups_.ippPort(), "/printers/%s",
                               destination.name.c_str()) < HTTP_URI_STATUS_OK)
        throw Exception(
            Fill(Translate("Printing", "%1 names a printer of %2 bytes, longer than "
                                       "any printer's name: \"%3\"."),
                 {destination.origin.empty() ? Translate("Printing", "The print server")
                                             : destination.origin,
                  std::to_string(destination.name.size()), Shortened(destination.name)}));
    const Ipp request = connection.Request(IPP_OP_GET_PRINTER_ATTRIBUTES, uri);
    const char* wanted[] = {"printer-uri-supported", kPaperAttributes[0], kPaperAttributes[1]};
    cups_.ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        int(std::size(wanted)), nullptr, wanted);
    // A printer that the user's settings name and the server lacks is said in their words.
    const bool named = !destination.origin.empty();
    const Ipp answer =
        connection.Ask(request, "/", {}, named ? IPP_STATUS_ERROR_NOT_FOUND : IPP_STATUS_OK);
    if (named && cups_.ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        throw Exception(Fill(Translate("Printing", "%1 names the printer \"%2\", which the "
                                                   "print server does not have."),
                             {destination.origin, Shortened(destination.name)}));
    job.printerUri = Text(cups_, answer.get(), "printer-uri-supported", IPP_TAG_URI);
    if (job.printerUri.empty()) job.printerUri = uri;
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    job.resource = cups_.httpSeparateURI(HTTP_URI_CODING_ALL, job.printerUri.c_str(), scheme,
                                         sizeof scheme, user, sizeof user, host, sizeof host, &port,
                                         resource, sizeof resource) >= HTTP_URI_STATUS_OK
                       ? resource
                       : "/printers/" + destination.name;
    const Paper paper = PaperFrom(cups_, answer.get(), savedMedia);
    const std::lock_guard lock(mutex_);
    paper_ = paper;
}

void PrintConversation::CreateJob(PrintConnection& connection, const DestinationOptions& options,
                                  Job& job) {
    const Ipp request = connection.Request(IPP_OP_CREATE_JOB, job.printerUri);
    cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                       jobName_.c_str());
    options.AddTo(request.get());
    job.createAsked = true;
    const Ipp answer = connection.Ask(request, job.resource.c_str());
    ipp_attribute_t* id = cups_.ippFindAttribute(answer.get(), "job-id", IPP_TAG_INTEGER);
    job.id = id ? cups_.ippGetInteger(id, 0) : 0;
    if (job.id <= 0)
        throw Exception(Translate("Printing", "The print server created no job for the page."));
}

void PrintConversation::SendPage(PrintConnection& connection, Job& job, const std::string& page) {
    job.pageSent = true;
    {
        const std::lock_guard lock(mutex_);
        pageGoing_ = true;
    }
    const Ipp request = connection.Request(IPP_OP_SEND_DOCUMENT, job.printerUri);
    cups_.ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
    cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                       title_.c_str());
    cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format",
                       nullptr, CUPS_FORMAT_PDF);
    cups_.ippAddBoolean(request.get(), IPP_TAG_OPERATION, "last-document", 1);
    connection.Ask(request, job.resource.c_str(), page);
}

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

void PrintConversation::Wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
}

bool PrintConversation::AwaitPage(std::string& page) {
    std::unique_lock lock(mutex_);
    // The give-ups are set under the lock and read here under it, so that none can fall between
    // the check and the wait.
    const auto givenUp = [&] { return windowGaveUp_ || abandoned_; };
    changed_.wait_until(lock, deadline_, [&] { return pageGiven_ || givenUp(); });
    if (!pageGiven_ || givenUp() || token_.GivenUp()) return false;
    page = std::move(page_);
    return true;
}

int PrintConversation::RemainingMs() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline_ - std::chrono::steady_clock::now());
    return int(std::max<long long>(1, left.count()));
}
