// Every limit of a print, in one place.
//
// The window waits kWindow for the page to be accepted and decides, on a precise timer, when
// that has passed. If the page's own answer is still outstanding then, the server may have the
// page all the same: it is asked what it did with the job, within kJobLookUp after the limit,
// so that the box never calls a printed page failed. Should the server not tell by then, the box
// says so and the fate is asked kLateVerdict longer, while the box is up: the box's words then
// change to the truth, and only a page the server does not print is cancelled. The conversation's
// own limit comes after both (kConversation), a backstop should the window never give up, so that
// every time-out is the window's to report. A give-up ends the conversation's waits at once (the
// socket is shut, a connect is cancelled); libcups's wait check (kWaitCheckSeconds) only enforces
// that backstop and catches a wait the shutdown could not reach. A job that a failed print leaves
// is cancelled within kCancel, retried while the server is away, and the program's end waits kExit,
// a little more than the cancel, for conversations that hold a job; the others hold nothing.
#pragma once

#include <chrono>

namespace PrintLimits {

using std::chrono::milliseconds;

inline constexpr milliseconds kWindow{10000};
inline constexpr milliseconds kJobLookUp{1500};
inline constexpr milliseconds kLateVerdict{3000};
inline constexpr milliseconds kConversation = kWindow + kJobLookUp + milliseconds{500};
inline constexpr double kWaitCheckSeconds = 0.5;
inline constexpr milliseconds kCancel{3000};
// Between two tries of a cancel that found the server away.
inline constexpr milliseconds kCancelRetryGap{150};
inline constexpr milliseconds kExit = kCancel + milliseconds{250};

} // namespace PrintLimits
