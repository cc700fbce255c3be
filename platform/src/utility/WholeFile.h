// Bytes written to a file whole or not at all, and to standard output with every write checked.
#pragma once

#include <string>
#include <string_view>

// Writes bytes to the file at path. A regular file, or a new one, is replaced only by a whole
// one: the bytes go to a temporary file with a short name in the same folder, which is synced
// and then renamed over path; on any failure, and when SIGTERM, SIGINT or SIGHUP ends the
// program meanwhile, the temporary file is removed and path is left as it was. Symbolic links
// are followed as a shell's redirection follows them and keep pointing where they did: their
// target is replaced, or created when it does not exist; a link that another user put in a
// folder everyone may write (sticky, as /tmp) is refused, unless that user owns the folder. An
// existing file the user may not write is refused, as the shell would refuse it. Anything else
// that exists (a device, a FIFO) cannot be replaced by renaming and is written straight.
// Throws Exception with the system's reason; a folder that cannot take the temporary file
// where the file itself could be written is said to need to be writable, since writing the
// file in place would destroy the old one on a failure half-way. One call at a time.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// Writes bytes to standard output, every write checked, a regular file synced. A reader that
// has gone away (a closed pipe) is a failure like any other, with its reason, not a signal;
// so is a file past the user's size limit. A non-blocking output is waited on.
void WriteToStandardOutput(std::string_view bytes);
