// Whether a peer on a Unix socket answers at all, within a limit.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Connects to the socket at path (in the abstract namespace when abstract), sends greeting and
// waits for the first byte of any reply, all of it within limit: nothing blocks. A peer that
// accepts the connection and then says nothing counts as not answering, as do one whose listen
// queue stays full and one that cannot be reached.
bool UnixSocketAnswers(const std::string& path, bool abstract, std::string_view greeting,
                       std::chrono::milliseconds limit);
