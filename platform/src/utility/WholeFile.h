// Bytes written to a file whole or not at all, and to standard output with every write checked.
#pragma once

#include <string>
#include <string_view>

// Writes bytes to the file at path. A regular file, or a new one, is replaced only by a whole
// one: the bytes go to a temporary file in the same folder, which is synced and then renamed
// over path; on any failure the temporary file is removed and path is left as it was. A
// symbolic link keeps pointing where it did: its target is replaced. Anything else that
// exists (a device, a FIFO) cannot be replaced by renaming and is written straight. Throws
// Exception with the system's reason; a folder that cannot take the temporary file where the
// file itself could be written is said to need to be writable, since writing the file in place
// would destroy the old one on a failure half-way.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// Writes bytes to standard output, every write checked, a regular file synced. A reader that
// has gone away (a closed pipe) is a failure like any other, with its reason, not a signal.
void WriteToStandardOutput(std::string_view bytes);
