/*
 * Turns a job's IPP state into whether its page prints; the incoming flag matters just for pending
 * and held jobs, whose document may be missing.
 */
#include "JobFate.h"

#include <cups/ipp.h>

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
