// The print server's answers read within a bound on their size.
//
// libcups's own reading of an answer keeps all of it in memory, however long, and gives up on
// a server that pauses longer than the connection's wait interval in the middle of one: the
// answers are read here instead, through a reader that counts what it holds.
#include "PrintConnection.h"

#include <cerrno>

namespace {

// Feeds libcups's IPP parser from the connection, counting what it takes.
struct BoundedReader {
    const Cups& cups;
    http_t* http;
    size_t left = kAnswerLimit;
    AnswerEnd end = AnswerEnd::Whole;

    static ssize_t Read(void* context, ipp_uchar_t* buffer, size_t length) {
        auto& self = *static_cast<BoundedReader*>(context);
        if (length > self.left) {
            self.end = AnswerEnd::TooLong;
            return -1;
        }
        size_t got = 0;
        while (got < length) {
            if (self.cups.httpGetState(self.http) == HTTP_STATE_WAITING) {
                self.end = AnswerEnd::Cut;
                break;
            }
            const ssize_t n =
                self.cups.httpRead2(self.http, reinterpret_cast<char*>(buffer) + got, length - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                self.end = AnswerEnd::Lost;
                break;
            }
            got += size_t(n);
        }
        self.left -= got;
        return got == 0 && length > 0 ? -1 : ssize_t(got);
    }
};

} // namespace

AnswerEnd ReadBoundedAnswer(const Cups& cups, http_t* http, ipp_t* answer) {
    BoundedReader reader{cups, http};
    ipp_state_t state;
    do state = cups.ippReadIO(&reader, &BoundedReader::Read, 1, nullptr, answer);
    while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
    if (state == IPP_STATE_DATA) return AnswerEnd::Whole;
    return reader.end == AnswerEnd::Whole ? AnswerEnd::NotAnAnswer : reader.end;
}
