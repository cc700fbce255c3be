// The runtime folder Qt falls back on when the session names none, named before Qt starts.
#pragma once

// With XDG_RUNTIME_DIR unset or empty (su, a bare ssh or cron session), Qt warns on standard
// error at every start, then uses a folder runtime-USER in the temporary folder of its own.
// That same folder is made (mode 0700) and named in XDG_RUNTIME_DIR beforehand, so Qt has
// nothing to say; a folder there that is not the user's own, of mode 0700, is left as it is,
// and Qt then warns about it as it should. Call it before Qt starts.
void NameQtsRuntimeFolder();
