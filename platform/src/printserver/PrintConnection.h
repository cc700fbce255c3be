// One connection to the print server, and its requests, each answer held to a bounded size.
#pragma once

#include "CupsLibrary.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CancelToken;

// What a print says when the server has not finished its part in time.
extern const char* const kPrintTimedOut;

struct IppDelete {
    decltype(&::ippDelete) remove;
    void operator()(ipp_t* ipp) const {
        if (ipp) remove(ipp);
    }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// Every failure throws Exception with words that say what happened: the server could not be
// found or reached, refused the request at the HTTP level (a password, encryption, access),
// broke the connection, or sent an answer that is not one. libcups's waits are its own; the
// cancel token is what ends them early.
class PrintConnection {
public:
    // Looks the server up and connects, within connectMs for the connection itself (a name
    // look-up has its own waits, on a helper given up with the token: while one that never
    // ends goes on, every other name is refused at once), with the encryption the print
    // system's settings ask for: none when a client.conf was held back (ClientSettings.h).
    PrintConnection(const Cups& cups, CancelToken& token, int connectMs);
    ~PrintConnection();
    PrintConnection(const PrintConnection&) = delete;
    PrintConnection& operator=(const PrintConnection&) = delete;

    // A new request for operation on the printer at printerUri (none when empty), from this
    // user, ready for more attributes.
    Ipp Request(ipp_op_t operation, const std::string& printerUri = {}) const;

    // Sends the request with body after it to resource, and returns the answer whatever its
    // IPP status; a refusal at the HTTP level, or no usable answer, throws.
    Ipp Exchange(const Ipp& request, const char* resource, std::string_view body = {});

    // Exchange, and an answer that refuses the request throws the server's message too; one
    // with the status tolerated is returned, for the caller to say in words of its own.
    Ipp Ask(const Ipp& request, const char* resource, std::string_view body = {},
            ipp_status_t tolerated = IPP_STATUS_OK);

    // The IPP status message when the answer is a refusal, empty when it is a success.
    std::string Refusal(const Ipp& answer) const;

private:
    [[noreturn]] void ThrowTransportFailure() const;
    [[noreturn]] void ThrowHttpRefusal(http_status_t status) const;
    void WatchSocket();
    void Close();

    const Cups& cups_;
    CancelToken& token_;
    const int connectMs_;
    std::string where_; // the server as the user's settings name it
    http_t* http_ = nullptr;
};

// A refusal that says only that the server cannot answer right now: worth asking again.
bool Passing(ipp_status_t status);

// One answer of the print server, read through libcups's parser but never held beyond a bound.
// The most of one answer a print holds; the largest a print asks for is a few kB.
constexpr size_t kAnswerLimit = 1 << 20;

enum class AnswerEnd {
    Whole,      // the answer is in
    TooLong,    // it went on past kAnswerLimit bytes
    Cut,        // the body ended inside the message
    Lost,       // the connection ended or failed
    NotAnAnswer // the bytes are no IPP message
};

// Reads one IPP message from http into answer, counting every byte libcups's parser takes:
// an answer of exactly kAnswerLimit bytes is whole, one byte more is too long.
AnswerEnd ReadBoundedAnswer(const Cups& cups, http_t* http, ipp_t* answer);
