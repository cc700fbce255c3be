// libcups, opened when the first print needs it rather than linked.
#pragma once

#include <cups/cups.h>
#include <cups/pwg.h>
#include <string>

// Every libcups function the print uses. The declarations come from libcups's headers;
// nothing links against the library itself.
#define TAVENIC_CUPS_FUNCTIONS(X)                                                                  \
    X(cupsServer)                                                                                  \
    X(cupsSetServer)                                                                               \
    X(cupsSetEncryption)                                                                           \
    X(cupsSetUser)                                                                                 \
    X(ippPort)                                                                                     \
    X(cupsEncryption)                                                                              \
    X(cupsUser)                                                                                    \
    X(cupsSetPasswordCB2)                                                                          \
    X(cupsDoAuthentication)                                                                        \
    X(httpAddrGetList)                                                                             \
    X(httpAddrFreeList)                                                                            \
    X(httpAddrLength)                                                                              \
    X(httpConnect2)                                                                                \
    X(httpReconnect2)                                                                              \
    X(httpEncryption)                                                                              \
    X(httpClose)                                                                                   \
    X(httpSetTimeout)                                                                              \
    X(httpGetFd)                                                                                   \
    X(httpError)                                                                                   \
    X(httpGetStatus)                                                                               \
    X(httpGetField)                                                                                \
    X(httpStatus)                                                                                  \
    X(httpUpdate)                                                                                  \
    X(httpRead2)                                                                                   \
    X(httpGetState)                                                                                \
    X(httpAssembleURIf)                                                                            \
    X(httpSeparateURI)                                                                             \
    X(cupsLastError)                                                                               \
    X(cupsLastErrorString)                                                                         \
    X(cupsSendRequest)                                                                             \
    X(cupsWriteRequestData)                                                                        \
    X(ippNew)                                                                                      \
    X(ippNewRequest)                                                                               \
    X(ippDelete)                                                                                   \
    X(ippLength)                                                                                   \
    X(ippReadIO)                                                                                   \
    X(ippAddString)                                                                                \
    X(ippAddStrings)                                                                               \
    X(ippAddInteger)                                                                               \
    X(ippAddBoolean)                                                                               \
    X(ippFindAttribute)                                                                            \
    X(ippFirstAttribute)                                                                           \
    X(ippNextAttribute)                                                                            \
    X(ippGetName)                                                                                  \
    X(ippGetString)                                                                                \
    X(ippGetInteger)                                                                               \
    X(ippGetCount)                                                                                 \
    X(ippGetCollection)                                                                            \
    X(ippGetStatusCode)                                                                            \
    X(ippErrorString)                                                                              \
    X(cupsParseOptions)                                                                            \
    X(cupsFreeOptions)                                                                             \
    X(cupsGetOption)                                                                               \
    X(cupsEncodeOptions2)                                                                          \
    X(pwgMediaForPWG)                                                                              \
    X(pwgMediaForLegacy)                                                                           \
    X(pwgMediaForPPD)

// A table of function pointers, one for each name in the list above, so that a call such as
// cups.httpClose(http) reads like a direct call to libcups. A default-made table holds only null
// pointers and must not be called through; the one OpenCups returns has them all set. Copies are
// plain pointer copies into the same library and stay usable as long as it is open, which it
// remains once OpenCups has succeeded.
struct Cups {
// decltype takes the type from libcups's own declaration without using the function, so no
// reference to the symbol is left for the linker, while arguments and results are still checked by
// the compiler. The leading :: names the global function, since the member being declared has the
// same name. A name in the list therefore has to be declared by the headers included here, or this
// line does not compile.
#define TAVENIC_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    // X(httpClose), for example, becomes decltype(&::httpClose) httpClose = nullptr; and OpenCups
    // runs the same list through its own macro to look up "httpClose" and fill that member. A new
    // function thus needs one more line in the list and nothing else. Each entry is also a demand
    // on the machine: if the installed library lacks a single one, OpenCups fails as a whole and
    // nothing can be printed, even by a print that would not have called it.
    TAVENIC_CUPS_FUNCTIONS(TAVENIC_CUPS_POINTER)
#undef TAVENIC_CUPS_POINTER
};

// The library's functions, opened at the first call and kept open, since libcups keeps state
// of its own. A library that cannot be opened, or lacks a function, is remembered: every later
// call throws the same Exception without trying again.
const Cups& OpenCups();

// The shared library OpenCups opens from now on; an empty name means libcups.
void SetPrintLibraryName(const std::string& name);
// Whether OpenCups has tried to open the library since it was named.
bool CupsTried();
