// What the print server did with a job: its state read, and asked again while the server is away.
#include "JobFate.h"

#include "CancelToken.h"
#include "CupsLibrary.h"
#include "PrintConnection.h"
#include "PrintLimits.h"

#include <iterator>
#include <string_view>
#include <thread>

// Gets a job's state from the server and turns it into yes, no or not known. AskJobFate builds a
// new connection each round, so a broken one is not reused; it stops at the first successful
// answer, at a refusal that Passing does not accept, or once the token has given up. The last two
// return a JobFate with state 0, which Prints leaves empty. The incoming flag weighs only on
// pending and held jobs: held with its page is yes, held without it is not known.
std::optional<bool> Prints(const JobFate& fate) {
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

JobFate AskJobFate(const Cups& cups, CancelToken& token, int job, const std::string& printerUri) {
    for (;;) {
        try {
            PrintConnection connection(cups, token, int(PrintLimits::kJobLookUp.count()));
            const Ipp request = connection.Request(IPP_OP_GET_JOB_ATTRIBUTES, printerUri);
            cups.ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
            const char* wanted[] = {"job-state", "job-state-reasons", "number-of-documents"};
            cups.ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD,
                               "requested-attributes", int(std::size(wanted)), nullptr, wanted);
            const Ipp answer = connection.Exchange(request, "/");
            if (connection.Refusal(answer).empty()) {
                ipp_attribute_t* state =
                    cups.ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM);
                // An answer without job-state still counts as an answer: the state stays 0 and the
                // loop ends.
                JobFate fate{state ? cups.ippGetInteger(state, 0) : 0};
                ipp_attribute_t* reasons =
                    cups.ippFindAttribute(answer.get(), "job-state-reasons", IPP_TAG_KEYWORD);
                for (int i = 0; reasons && i < cups.ippGetCount(reasons); ++i) {
                    const char* reason = cups.ippGetString(reasons, i, nullptr);
                    fate.incoming |= reason && std::string_view(reason) == "job-incoming";
                }
                // A server restarted or reloaded meanwhile holds the job without that reason,
                // and without the page it never had whole.
                ipp_attribute_t* documents =
                    cups.ippFindAttribute(answer.get(), "number-of-documents", IPP_TAG_INTEGER);
                // Only a count of 0 sets the flag; a missing count leaves it as the reasons set
                // it.
                fate.incoming |= documents && cups.ippGetInteger(documents, 0) == 0;
                return fate;
            }
            if (!Passing(cups.ippGetStatusCode(answer.get()))) return {};
        } catch (const std::exception&) {
            // The server is away: it may be back in a moment.
        }
        // Looked at after the attempt, so a give-up during the sleep below is noticed only after
        // one more try.
        if (token.GivenUp()) return {};
        std::this_thread::sleep_for(PrintLimits::kCancelRetryGap);
    }
}
