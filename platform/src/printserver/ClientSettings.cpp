// libcups's client.conf held to the settings files' rule, read as libcups reads it.
#include "PrintSettings.h"

#include <strings.h>
#include <unistd.h>

namespace {

// Where libcups finds its server when nothing names one: its own socket, if it may be read.
constexpr const char* kLocalSocket = "/run/cups/cups.sock";

thread_local std::string heldBack;

struct ClientValues {
    std::string server, encryption, user;
};

// The directives libcups takes from a client.conf, as it reads each line: a '#' not after a
// backslash starts a comment, blanks around the directive and its value do not count, and a
// later line wins.
void Take(const std::string& text, ClientValues& values) {
    const char* const blanks = " \t\r\f\v";
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        for (size_t i = start; i < end; ++i) {
            if (text[i] == '\\' && i + 1 < end && text[i + 1] == '#') {
                line += '#';
                ++i;
            } else if (text[i] == '#') {
                break;
            } else {
                line += text[i];
            }
        }
        start = end + 1;
        const size_t keyStart = line.find_first_not_of(blanks);
        if (keyStart == std::string::npos) continue;
        const size_t keyEnd = std::min(line.find_first_of(blanks, keyStart), line.size());
        const size_t valueStart = line.find_first_not_of(blanks, keyEnd);
        if (valueStart == std::string::npos) continue;
        const std::string key = line.substr(keyStart, keyEnd - keyStart);
        const std::string value =
            line.substr(valueStart, line.find_last_not_of(blanks) + 1 - valueStart);
        if (strcasecmp(key.c_str(), "ServerName") == 0) values.server = value;
        if (strcasecmp(key.c_str(), "Encryption") == 0) values.encryption = value;
        if (strcasecmp(key.c_str(), "User") == 0) values.user = value;
    }
}

http_encryption_t Encryption(const std::string& value) {
    if (strcasecmp(value.c_str(), "never") == 0) return HTTP_ENCRYPTION_NEVER;
    if (strcasecmp(value.c_str(), "always") == 0) return HTTP_ENCRYPTION_ALWAYS;
    if (strcasecmp(value.c_str(), "required") == 0) return HTTP_ENCRYPTION_REQUIRED;
    return HTTP_ENCRYPTION_IF_REQUESTED;
}

} // namespace

void UseClientSettings(const Cups& cups, const PrintEnvironment& environment,
                       const PrintSettings& settings) {
    heldBack.clear();
    ClientValues values;
    for (const SettingsFile* file : {&settings.systemClientConf, &settings.userClientConf}) {
        if (file->kind == SettingsFile::Kind::Unusable && heldBack.empty()) heldBack = file->path;
        if (file->kind == SettingsFile::Kind::Text) Take(file->text, values);
    }
    if (heldBack.empty()) return;
    // The environment over the files, as libcups has it.
    if (environment.cupsServer) values.server = *environment.cupsServer;
    if (environment.cupsEncryption) values.encryption = *environment.cupsEncryption;
    if (environment.cupsUser) values.user = *environment.cupsUser;
    if (values.server.empty())
        values.server = access(kLocalSocket, R_OK) == 0 ? kLocalSocket : "localhost";
    if (values.user.empty()) values.user = AccountName(environment);
    cups.cupsSetServer(values.server.c_str());
    cups.cupsSetEncryption(Encryption(values.encryption));
    cups.cupsSetUser(values.user.c_str());
}

const std::string& HeldBackClientSettings() { return heldBack; }
