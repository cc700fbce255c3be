// A job's cancel, retried while the server is away, and the look-up of a job by its name.
#include "JobFate.h"

#include "CancelToken.h"
#include "Exception.h"
#include "PrintConnection.h"
#include "PrintLimits.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string_view>
#include <thread>

namespace {

// The user's unfinished job of this name on the printer: its number, 0 when there is none.
int FindJobNamed(const Cups& cups, PrintConnection& connection, const std::string& printerUri,
                 const std::string& name) {
    const Ipp request = connection.Request(IPP_OP_GET_JOBS, printerUri);
    cups.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr,
                      "not-completed");
    cups.ippAddBoolean(request.get(), IPP_TAG_OPERATION, "my-jobs", 1);
    const char* wanted[] = {"job-id", "job-name"};
    cups.ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       int(std::size(wanted)), nullptr, wanted);
    const Ipp answer = connection.Exchange(request, "/");
    const ipp_status_t status = cups.ippGetStatusCode(answer.get());
    if (status == IPP_STATUS_ERROR_NOT_FOUND) return 0;
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) throw Exception(connection.Refusal(answer));
    // Each job's attributes form a group of their own, in the server's order.
    int id = 0;
    bool named = false;
    for (ipp_attribute_t* attribute = cups.ippFirstAttribute(answer.get()); attribute;
         attribute = cups.ippNextAttribute(answer.get())) {
        const char* attributeName = cups.ippGetName(attribute);
        if (!attributeName) {
            id = 0;
            named = false;
        } else if (std::string_view(attributeName) == "job-id") {
            id = cups.ippGetInteger(attribute, 0);
        } else if (std::string_view(attributeName) == "job-name") {
            const char* jobName = cups.ippGetString(attribute, 0, nullptr);
            named = jobName && jobName == name;
        }
        if (named && id > 0) return id;
    }
    return 0;
}

} // namespace

Cancel CancelJob(const Cups& cups, int job, const std::string& name, const std::string& printerUri,
                 const std::string& resource) {
    const auto until = std::chrono::steady_clock::now() + PrintLimits::kCancel;
    for (;;) {
        CancelToken own(until);
        try {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            PrintConnection connection(cups, own, int(std::max<long long>(1, left.count())));
            if (job == 0) job = FindJobNamed(cups, connection, printerUri, name);
            if (job == 0) return Cancel::AlreadyEnded;
            const Ipp request = connection.Request(IPP_OP_CANCEL_JOB, printerUri);
            cups.ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
            const Ipp answer = connection.Exchange(request, resource.c_str());
            const ipp_status_t status = cups.ippGetStatusCode(answer.get());
            if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return Cancel::Done;
            if (status == IPP_STATUS_ERROR_NOT_POSSIBLE || status == IPP_STATUS_ERROR_NOT_FOUND)
                return Cancel::AlreadyEnded;
            // Any other refusal but a passing one is final.
            if (!Passing(status)) return Cancel::NotReached;
        } catch (const std::exception&) {
            // The server is away or busy: it may be back in a moment.
        }
        if (std::chrono::steady_clock::now() + PrintLimits::kCancelRetryGap >= until)
            return Cancel::NotReached;
        std::this_thread::sleep_for(PrintLimits::kCancelRetryGap);
    }
}
