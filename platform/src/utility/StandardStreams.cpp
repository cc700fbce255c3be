// Standard streams that a run was started without stay missing, instead of being taken over.
#include "StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

void HoldClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor, the streams below it being open by now: this one. A
        // system without /dev/null keeps the stream closed.
        const int held = open("/dev/null", (stream == STDIN_FILENO ? O_WRONLY : O_RDONLY));
        if (held >= 0 && held != stream) close(held);
    }
}
