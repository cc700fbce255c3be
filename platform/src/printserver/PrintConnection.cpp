// One connection to the print server: connect, requests, bounded answers, failures in words.
#include "PrintConnection.h"

#include "CancelToken.h"
#include "DescriptorIo.h"
#include "Exception.h"
#include "PrintLimits.h"
#include "PrintSettings.h"
#include "ShortText.h"
#include "Translation.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// The page goes out in pieces of this size.
constexpr size_t kWriteChunk = 16384;

// These texts stay untranslated here; each throw passes its own through Translate.
const char* const kConnectionLost =
    Translatable("Printing", "The connection to the print server was lost.");
const char* const kNotUnderstood =
    Translatable("Printing", "The print server's answer could not be understood.");
const char* const kTooLong =
    Translatable("Printing", "The print server's answer was far longer than any print needs.");
const char* const kPassword = Translatable(
    "Printing", "The print server asks for a password, which this program cannot give.");
const char* const kEncryption = Translatable(
    "Printing",
    "The print server accepts only encrypted connections, and encryption could not be set up.");

// libcups calls this each time its timeout on the connection runs out: 1 waits for another period,
// 0 ends the wait with an error. The pointer is the CancelToken the constructor hands to
// httpSetTimeout.
int KeepWaiting(http_t*, void* token) {
    return static_cast<const CancelToken*>(token)->GivenUp() ? 0 : 1;
}

// Why connecting to the first address fails right now: libcups reports only a stale error.
int ConnectError(const Cups& cups, http_addrlist_t* addresses) {
    // Makes a connection attempt of its own just to read the error, at most 200 ms long and
    // without blocking. The list must not be null, which ServerAddresses ensures by throwing
    // instead.
    const int fd =
        socket(addresses->addr.addr.sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return errno;
    const int error =
        ConnectBefore(fd, &addresses->addr.addr, socklen_t(cups.httpAddrLength(&addresses->addr)),
                      std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    close(fd);
    return error;
}

// ENOENT means a missing server only for a socket's path, so a host name with that error falls
// through to the general text at the end.
std::string Unreachable(const std::string& where, int error) {
    if (where.starts_with('/') && error == ENOENT)
        return Fill(Translate("Printing", "There is no print server at %1."), {where});
    if (error == ECONNREFUSED)
        return Fill(Translate("Printing", "The print server at %1 refused the connection."),
                    {where});
    if (error == ETIMEDOUT) return Translate("Printing", kPrintTimedOut);
    if (error == 0)
        return Fill(Translate("Printing", "The print server at %1 could not be connected to, "
                                          "and the system gave no reason."),
                    {where});
    // strerror's text may be shared by every thread.
    char words[256];
    // The returned pointer is used rather than the buffer, because GNU strerror_r may answer with
    // a fixed string and leave the buffer untouched.
    return Fill(Translate("Printing", "The print server at %1 cannot be reached: %2."),
                {where, strerror_r(error, words, sizeof words)});
}

// A name the system answers without asking anyone: a socket's path, libcups's own localhost,
// an address in digits.
bool AnsweredAtOnce(const std::string& host) {
    if (host.starts_with('/') || strcasecmp(host.c_str(), "localhost") == 0) return true;
    // inet_pton takes no brackets, so "[::1]" is cut to "::1" before it is tried; a name without
    // both brackets is tried as it stands.
    const std::string bare =
        host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
    // Sixteen bytes hold an IPv6 address, and an IPv4 one needs only four. The bytes are not used,
    // only whether the parse succeeded.
    unsigned char address[16];
    return inet_pton(AF_INET, bare.c_str(), address) == 1 ||
           inet_pton(AF_INET6, bare.c_str(), address) == 1;
}

// The look-up's answer, shared by the helper and whoever waits for it; freed by the last.
struct LookUp {
    // A copy of the function pointer, so that a helper finishing after its print was given up can
    // free the list without reaching for the Cups object.
    decltype(&::httpAddrFreeList) free;
    http_addrlist_t* addresses = nullptr;
    ~LookUp() {
        if (addresses) free(addresses);
    }
};

// One flag for the whole process, shared by every connection. It has to outlive any print, because
// RunOffThread's helper clears it through a reference, possibly long after the caller has gone.
std::atomic<bool> lookUpBusy{false};

// The server's addresses, looked up on a helper thread: nothing can end a look-up early, and
// one that never ends holds only its helper. While it has not ended, every later look-up is
// refused at once.
http_addrlist_t* ServerAddresses(const Cups& cups, CancelToken& token, const std::string& host,
                                 int port) {
    const std::string notFound = Fill(
        Translate("Printing", "The print server's name \"%1\" could not be looked up."), {host});
    // These hosts skip the helper, so they still work while an earlier look-up keeps lookUpBusy
    // set.
    if (AnsweredAtOnce(host)) {
        http_addrlist_t* addresses =
            cups.httpAddrGetList(host.c_str(), AF_UNSPEC, std::to_string(port).c_str());
        if (!addresses) throw Exception(notFound);
        return addresses;
    }
    const auto lookUp = std::make_shared<LookUp>(LookUp{cups.httpAddrFreeList});
    const std::string late = Fill(
        Translate("Printing", "The print server's name \"%1\" could not be looked up in time."),
        {host});
    // Names the look-up as what the print is waiting for, which PrintConversation::Abandon reads.
    // After a give-up the text is left in place; it is cleared only when the look-up ended or was
    // refused.
    token.SetWaitingOn([late] { return late; });
    const OffThreadEnd end =
        RunOffThread(lookUpBusy, token,
                     [lookUp, get = cups.httpAddrGetList, host, service = std::to_string(port)] {
                         // Written without a lock: the caller reads the field only after
                         // RunOffThread reports Done, which it learns under the mutex the helper
                         // took after this write. After a give-up the caller leaves the field
                         // alone.
                         lookUp->addresses = get(host.c_str(), AF_UNSPEC, service.c_str());
                     });
    if (end == OffThreadEnd::GivenUp) throw Exception(late);
    token.SetWaitingOn({});
    if (end == OffThreadEnd::EarlierStillBusy || !lookUp->addresses) throw Exception(notFound);
    // Takes the list out of the shared object, so that ~LookUp does not free it as well. The
    // caller now owns it and must pass it to httpAddrFreeList.
    return std::exchange(lookUp->addresses, nullptr);
}

} // namespace

// A const at namespace scope would be private to this file; the extern declaration in the header
// is what lets other files use it.
const char* const kPrintTimedOut =
    Translatable("Printing", "The print server did not answer in time.");

PrintConnection::PrintConnection(const Cups& cups, CancelToken& token, int connectMs)
    : cups_(cups), token_(token), connectMs_(connectMs) {
    const std::string host = cups.cupsServer();
    const int port = cups.ippPort();
    // For messages only: a socket's path stands alone, while a host gets its port, as in
    // "localhost:631".
    where_ = host.starts_with('/') ? host : host + ":" + std::to_string(port);
    http_addrlist_t* addresses = ServerAddresses(cups, token_, host, port);
    // Unencrypted first, so that a TLS handshake happens on a socket the token holds.
    http_ = cups.httpConnect2(host.c_str(), port, addresses, AF_UNSPEC,
                              HTTP_ENCRYPTION_IF_REQUESTED, 1, connectMs, token_.CancelFlag());
    // The reason is sought only for a real failure, not for a give-up, and before the list it
    // needs is freed.
    const int error = http_ || token_.GivenUp() ? 0 : ConnectError(cups, addresses);
    cups.httpAddrFreeList(addresses);
    if (!http_ && token_.GivenUp()) throw Exception(Translate("Printing", kPrintTimedOut));
    if (!http_) throw Exception(Unreachable(where_, error));
    // The destructor does not run for an object whose constructor throws, so the connection has to
    // be closed here before the exception goes on.
    try {
        cups.httpSetTimeout(http_, PrintLimits::kWaitCheckSeconds, &KeepWaiting, &token_);
        WatchSocket();
        const http_encryption_t encryption = cups.cupsEncryption();
        if (encryption == HTTP_ENCRYPTION_REQUIRED || encryption == HTTP_ENCRYPTION_ALWAYS) {
            if (!HeldBackClientSettings().empty())
                throw Exception(Fill(
                    Translate("Printing",
                              "The print system's settings ask for encryption, which could not "
                              "be set up with the print server at %1: the settings file %2 is "
                              "not a small regular file."),
                    {where_, HeldBackClientSettings()}));
            // The result is kept until the token has been looked at: a give-up also makes the
            // handshake fail, and must be reported as a timeout rather than as an encryption
            // problem.
            const bool secured = cups.httpEncryption(http_, encryption) == 0;
            WatchSocket();
            if (token_.GivenUp()) ThrowTransportFailure();
            if (!secured)
                throw Exception(Fill(Translate("Printing", "The print system's settings ask for "
                                                           "encryption, which could not be set up "
                                                           "with the print server at %1: %2"),
                                     {where_, cups.cupsLastErrorString()}));
        }
    } catch (...) {
        Close();
        throw;
    }
}

PrintConnection::~PrintConnection() { Close(); }

void PrintConnection::Close() {
    cups_.httpClose(http_);
    http_ = nullptr;
    // The duplicate goes too, so that the server sees the connection end now.
    token_.Watch(-1);
}

// An empty printerUri leaves the target out, as for the question about the default printer.
// Callers append their own attributes after the user's name.
Ipp PrintConnection::Request(ipp_op_t operation, const std::string& printerUri) const {
    Ipp request(cups_.ippNewRequest(operation), IppDelete{cups_.ippDelete});
    // The target comes right after the character set and language.
    if (!printerUri.empty())
        cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                           printerUri.c_str());
    cups_.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
                       nullptr, cups_.cupsUser());
    return request;
}

Ipp PrintConnection::Exchange(const Ipp& request, const char* resource, std::string_view body) {
    // A refusal that credentials found without a prompt, or encryption, can answer is tried
    // once more, as libcups itself would.
    for (int attempt = 0;; ++attempt) {
        // The length covers the IPP message and the page together, since both travel as one HTTP
        // body: 300 bytes of attributes and a page of 40000 are announced as 40300.
        http_status_t status = cups_.cupsSendRequest(http_, request.get(), resource,
                                                     cups_.ippLength(request.get()) + body.size());
        // Sending may have made libcups reconnect, so the token is given the present socket before
        // the long writes and waits.
        WatchSocket();
        // A page of 40000 bytes goes as 16384, 16384 and 7232. Any status but CONTINUE stops the
        // writing, so a server that refuses early is not sent the rest.
        for (size_t at = 0; status == HTTP_STATUS_CONTINUE && at < body.size(); at += kWriteChunk)
            status = cups_.cupsWriteRequestData(http_, body.data() + at,
                                                std::min(kWriteChunk, body.size() - at));
        if (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK) do
                status = cups_.httpUpdate(http_);
            while (status == HTTP_STATUS_CONTINUE);
        // The token comes into it first because a give-up can surface as any status, not just as
        // an error.
        if (token_.GivenUp() || status == HTTP_STATUS_ERROR) ThrowTransportFailure();
        if (status == HTTP_STATUS_OK) break;
        // Both would have libcups read its settings files, one of which may be held back.
        const bool again = attempt == 0 && HeldBackClientSettings().empty() && [&] {
            // cupsDoAuthentication returns 0 when it has found credentials; the reconnection then
            // gives the second attempt a fresh connection to send them on.
            if (status == HTTP_STATUS_UNAUTHORIZED)
                return cups_.cupsDoAuthentication(http_, "POST", resource) == 0 &&
                       cups_.httpReconnect2(http_, connectMs_, token_.CancelFlag()) == 0;
            if (status == HTTP_STATUS_UPGRADE_REQUIRED)
                return cups_.httpReconnect2(http_, connectMs_, token_.CancelFlag()) == 0 &&
                       cups_.httpEncryption(http_, HTTP_ENCRYPTION_REQUIRED) == 0;
            return false;
        }();
        WatchSocket();
        // On the second attempt this is bound to throw, so a request goes out at most twice.
        if (!again) ThrowHttpRefusal(status);
    }
    Ipp answer(cups_.ippNew(), IppDelete{cups_.ippDelete});
    switch (ReadBoundedAnswer(cups_, http_, answer.get())) {
    case AnswerEnd::Whole:
        break;
    case AnswerEnd::TooLong:
        throw Exception(Translate("Printing", kTooLong));
    case AnswerEnd::Lost:
        // Does not return, so a lost connection cannot run on into the cases below.
        ThrowTransportFailure();
    case AnswerEnd::Cut:
    case AnswerEnd::NotAnAnswer:
        // A give-up can also end the message halfway, and then the server's answer is not to
        // blame.
        if (token_.GivenUp()) ThrowTransportFailure();
        throw Exception(Translate("Printing", kNotUnderstood));
    }
    return answer;
}

Ipp PrintConnection::Ask(const Ipp& request, const char* resource, std::string_view body,
                         ipp_status_t tolerated) {
    Ipp answer = Exchange(request, resource, body);
    // With the default of IPP_STATUS_OK nothing extra is tolerated, since a success has no refusal
    // to throw anyway.
    if (cups_.ippGetStatusCode(answer.get()) != tolerated)
        if (std::string refusal = Refusal(answer); !refusal.empty()) throw Exception(refusal);
    return answer;
}

std::string PrintConnection::Refusal(const Ipp& answer) const {
    const ipp_status_t status = cups_.ippGetStatusCode(answer.get());
    // IPP numbers its successes lowest, and this is the last of them, so everything above it is a
    // refusal.
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
    ipp_attribute_t* message = cups_.ippFindAttribute(answer.get(), "status-message", IPP_TAG_TEXT);
    const char* text = message ? cups_.ippGetString(message, 0, nullptr) : nullptr;
    // A missing or empty message gives way to libcups's own words for the status. Ask and
    // AskJobFate take an empty string to mean success, so a refusal must not come back empty.
    return text && *text ? text : cups_.ippErrorString(status);
}

void PrintConnection::ThrowTransportFailure() const {
    if (token_.GivenUp()) throw Exception(Translate("Printing", kPrintTimedOut));
    // 0 stands for a connection that ended without an error code. Errors outside this list, such
    // as EINVAL, are reported as an answer that could not be understood.
    const int error = cups_.httpError(http_);
    const bool lost = error == 0 || error == EPIPE || error == ECONNRESET || error == ENOTCONN ||
                      error == ECONNABORTED;
    throw Exception(Translate("Printing", lost ? kConnectionLost : kNotUnderstood));
}

void PrintConnection::ThrowHttpRefusal(http_status_t status) const {
    if (status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED)
        throw Exception(Translate("Printing", kPassword));
    // libcups answers a failed reconnection or upgrade to encryption in the server's name.
    const bool ours = status == HTTP_STATUS_SERVICE_UNAVAILABLE;
    if (status == HTTP_STATUS_UPGRADE_REQUIRED ||
        (ours && cups_.cupsLastError() == IPP_STATUS_ERROR_CUPS_PKI))
        throw Exception(Translate("Printing", kEncryption));
    // Tells libcups's own 503 from the server's: if the connection itself is in error the
    // transport is blamed, while a 503 the server really sent goes on to the general refusal at
    // the end.
    if (ours && cups_.httpGetStatus(http_) == HTTP_STATUS_ERROR) ThrowTransportFailure();
    // A print is sent to the server the settings name, never on to another one.
    if (status >= HTTP_STATUS_MULTIPLE_CHOICES && status < HTTP_STATUS_BAD_REQUEST) {
        // The target is the server's text and may be of any length, so it is shortened for the
        // message; without one only the code is given, such as 302.
        const char* target = cups_.httpGetField(http_, HTTP_FIELD_LOCATION);
        const std::string code = std::to_string(int(status));
        throw Exception(
            target && *target
                ? Fill(Translate("Printing",
                                 "The print server sent the request elsewhere (HTTP %1 to %2)."),
                       {code, Shortened(target)})
                : Fill(Translate("Printing",
                                 "The print server sent the request elsewhere (HTTP %1)."),
                       {code}));
    }
    throw Exception(
        Fill(Translate("Printing", "The print server refused the request: %1 (HTTP %2)."),
             {cups_.httpStatus(status), std::to_string(int(status))}));
}

// Has to be called again after any libcups call that may open a new socket, or the token would go
// on watching the old one.
void PrintConnection::WatchSocket() { token_.Watch(cups_.httpGetFd(http_)); }

// AskJobFate and CancelJob go round again only for these. A job the server does not know is not
// among them, so asking about one ends at once.
bool Passing(ipp_status_t status) {
    return status == IPP_STATUS_ERROR_BUSY || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
           status == IPP_STATUS_ERROR_INTERNAL;
}
