// Whether a peer on a stream socket answers at all, within a limit.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <sys/socket.h>

// How a peer took a connection and a greeting.
enum class SocketReply {
    Unreachable, // nothing listens there, or it refused: a client moves on at once
    Silent,      // connected, or its listen queue stayed full, and nothing came back in time
    Answered,    // the first byte of a reply came
};

// Connects to address, sends greeting and waits for the first byte of any reply, all of it
// before deadline: nothing blocks. A full listen queue is tried again until then.
SocketReply AskSocket(const sockaddr* address, socklen_t length, std::string_view greeting,
                      std::chrono::steady_clock::time_point deadline);

// The same at the Unix socket at path, in the abstract namespace when abstract.
SocketReply AskUnixSocket(const std::string& path, bool abstract, std::string_view greeting,
                          std::chrono::steady_clock::time_point deadline);

// Whether the peer at path answers within limit; one that accepts the connection and then says
// nothing counts as not answering, as do one whose listen queue stays full and one that cannot
// be reached.
bool UnixSocketAnswers(const std::string& path, bool abstract, std::string_view greeting,
                       std::chrono::milliseconds limit);
