// libcups's own settings file, client.conf: when the other one is not a small regular file and
// is held back, the print gives libcups the same server, encryption and user as libcups itself
// reads from the one that is left.
#include "PlatformTesting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(ClientSettings, WithOneHeldBackTheOtherGivesWhatLibcupsReadsFromIt) {
    struct Case {
        const char* name;
        const char* text;             // the user's client.conf
        const char* server = nullptr; // CUPS_SERVER, when set
    };
    const Case cases[] = {
        {"a server and its port", "ServerName printhost.example.org:8631\n"},
        {"blanks, any case and a comment", "  servername \t /run/other.sock   # not this\n"},
        {"the later line", "ServerName first.example.org\nServerName second.example.org\n"},
        {"an escaped hash", "ServerName host\\#1.example.org\n"},
        {"a commented line and nothing else", "# ServerName hidden.example.org\n"},
        {"encryption and user", "Encryption Required\nUser someone\n"},
        {"encryption in other words", "Encryption never\n"},
        {"an encryption libcups does not know", "Encryption sometimes\n"},
        {"an empty file", ""},
        {"the environment over the file", "ServerName file.example.org\n", "env.example.org"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString home = dir.path() + "/home", root = dir.path() + "/etc";
        ASSERT_TRUE(QDir().mkpath(home + "/.cups") && QDir().mkpath(root));
        QFile user(home + "/.cups/client.conf");
        ASSERT_TRUE(user.open(QIODevice::WriteOnly));
        ASSERT_EQ(user.write(c.text), qint64(strlen(c.text)));
        user.close();
        setenv("HOME", home.toLocal8Bit().constData(), 1);
        setenv("CUPS_SERVERROOT", root.toLocal8Bit().constData(), 1);
        unsetenv("CUPS_ENCRYPTION");
        unsetenv("CUPS_USER");
        if (c.server)
            setenv("CUPS_SERVER", c.server, 1);
        else
            unsetenv("CUPS_SERVER");
        const PlatformTesting::ClientValues libcups = PlatformTesting::PrintClientValues();
        // A FIFO libcups would wait on for good, were it let open it.
        const QString fifo = root + "/client.conf";
        ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0) << c.name;
        const PlatformTesting::ClientValues given = PlatformTesting::PrintClientValues();
        EXPECT_EQ(given.server, libcups.server) << c.name;
        EXPECT_EQ(given.encryption, libcups.encryption) << c.name;
        EXPECT_EQ(given.user, libcups.user) << c.name;
    }
}

} // namespace
