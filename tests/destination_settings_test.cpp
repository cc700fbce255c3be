// Where a print's destination and its saved options come from: the environment, the user's
// and the system's lpoptions files, the print server's default; instances as libcups reads them.
#include "PlatformTesting.h"
#include "PrintServer.h"
#include "ResidentMemory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

using Options = std::map<std::string, std::string>;

// Both readers are held to these names, so other options never enter a comparison.
const std::vector<std::string> kOptionNames = {"media", "sides"};

// A user's home and a system settings folder of their own, each with the lpoptions given (none
// for an empty text), and the environment pointed at them.
class Settings {
public:
    // The folder is deleted together with the object, so the object has to live until the lookups
    // that use it are done. The variables are set for the whole process, and programs started from
    // it inherit them. Failures are noted with EXPECT because a constructor cannot use the ASSERT
    // forms, which need a function returning void.
    Settings(const char* user, const char* system) {
        EXPECT_TRUE(dir_.isValid());
        QDir().mkpath(Home() + "/.cups");
        QDir().mkpath(Root());
        Write(Home() + "/.cups/lpoptions", user);
        Write(Root() + "/lpoptions", system);
        setenv("HOME", Home().toLocal8Bit().constData(), 1);
        setenv("CUPS_SERVERROOT", Root().toLocal8Bit().constData(), 1);
    }
    QString Home() const { return dir_.path() + "/home"; }
    QString Root() const { return dir_.path() + "/etc"; }

private:
    static void Write(const QString& path, const char* text) {
        // An empty text leaves the file out altogether, so those cases test a missing file, not an
        // empty one.
        if (!*text) return;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), qint64(strlen(text)));
    }
    QTemporaryDir dir_;
};

// A null value means that the variable does not exist, which is not the same as one set to an
// empty text.
void SetOrUnset(const char* variable, const char* value) {
    if (value)
        setenv(variable, value, 1);
    else
        unsetenv(variable);
}

// The order is LPDEST, then PRINTER unless it is "lp", then the Default line of the user's file,
// then that of the system's file, and last the server's own default. The options are looked up
// separately, for whichever destination was chosen, and are merged name by name with the user's
// value winning.
TEST(DestinationSettings, TheDefaultAndItsOptionsComeFromTheFirstPlaceThatNamesOne) {
    struct Case {
        const char* name;
        const char* lpdest;
        const char* printer;
        const char* user;        // ~/.cups/lpoptions
        const char* system;      // $CUPS_SERVERROOT/lpoptions
        std::string destination; // "name/instance"; "/" for the server's default
        std::string origin;      // the start of what named it
        Options options;
    };
    // Each file has a line for both printers but makes a different one the default, so a wrong
    // order shows in the name as well as in the options. For "mine" the user's file gives
    // media=Letter and the system's gives A3 and one-sided; merged, that is Letter and one-sided.
    const char* const user = "Default mine media=Letter\nDest theirs media=A5\n";
    const char* const system = "Default theirs media=A4 sides=two-sided-long-edge\n"
                               "Dest mine media=A3 sides=one-sided\n";
    const Case cases[] = {
        {"nothing names one", nullptr, nullptr, "", "", "/", "", {}},
        {"the system's file",
         nullptr,
         nullptr,
         "",
         system,
         "theirs/",
         "The settings file",
         {{"media", "A4"}, {"sides", "two-sided-long-edge"}}},
        {"the user's over the system's",
         nullptr,
         nullptr,
         user,
         system,
         "mine/",
         "The settings file",
         {{"media", "Letter"}, {"sides", "one-sided"}}},
        {"the user's options over the system's",
         nullptr,
         "theirs",
         user,
         system,
         "theirs/",
         "The PRINTER",
         {{"media", "A5"}, {"sides", "two-sided-long-edge"}}},
        {"PRINTER over the files",
         nullptr,
         "elsewhere/draft",
         user,
         system,
         "elsewhere/draft",
         "The PRINTER",
         {}},
        {"PRINTER lp counts as none",
         nullptr,
         "lp",
         user,
         system,
         "mine/",
         "The settings file",
         {{"media", "Letter"}, {"sides", "one-sided"}}},
        {"LPDEST over PRINTER",
         "theirs/",
         "mine",
         user,
         system,
         "theirs/",
         "The LPDEST",
         {{"media", "A5"}, {"sides", "two-sided-long-edge"}}},
        {"LPDEST alone", "mine", nullptr, "", "", "mine/", "The LPDEST", {}},
    };
    for (const Case& c : cases) {
        const Settings settings(c.user, c.system);
        // Both variables are set or removed in each pass, so neither the previous case nor the
        // environment the tests were started in can decide the result.
        SetOrUnset("LPDEST", c.lpdest);
        SetOrUnset("PRINTER", c.printer);
        const PlatformTesting::SavedDestination found =
            PlatformTesting::SavedDefaultDestination(kOptionNames);
        EXPECT_EQ(found.name + "/" + found.instance, c.destination) << c.name;
        // Only the start is compared, because the full text goes on to say more, such as the path
        // checked below.
        EXPECT_EQ(found.origin.substr(0, c.origin.size()), c.origin) << c.name;
        // A file can be named in full only now, as its folder is made anew for each case. "mine"
        // is the default of the user's file and "theirs" that of the system's.
        if (c.origin == "The settings file") {
            const QString file =
                (c.destination == "mine/" ? settings.Home() + "/.cups" : settings.Root()) +
                "/lpoptions";
            EXPECT_NE(found.origin.find(file.toStdString()), std::string::npos)
                << c.name << ": " << found.origin;
        }
        EXPECT_EQ(found.options, c.options) << c.name;
    }
    // The environment belongs to the whole process, and the last case leaves LPDEST set, which
    // would choose the destination for later tests.
    unsetenv("LPDEST");
    unsetenv("PRINTER");
}

// A settings file is read up to 1 MiB and no further, to the byte: at the bound it still
// names the default, one byte past it counts as absent and the system's file names it.
TEST(DestinationSettings, AFileOfOneMebibyteIsReadAndOneByteMoreIsNot) {
    constexpr qsizetype kBound = 1 << 20;
    const std::string line = "Default mine media=Letter\n";
    for (const qsizetype size : {kBound - 1, kBound, kBound + 1}) {
        std::string text = line + "#";
        text.append(size_t(size) - text.size() - 1, 'x');
        text += '\n';
        ASSERT_EQ(qsizetype(text.size()), size);
        const Settings settings(text.c_str(), "Default theirs\n");
        unsetenv("LPDEST");
        unsetenv("PRINTER");
        EXPECT_EQ(PlatformTesting::SavedDefaultDestination(kOptionNames).name,
                  size <= kBound ? "mine" : "theirs")
            << size << " bytes";
    }
}

// A file that says it is empty and never ends (the kernel's page map of the reading process)
// is refused once it has passed the bound, with little memory spent: the read is bounded while
// it reads, not by the size the file gives.
TEST(DestinationSettings, AFileThatReportsNoSizeAndNeverEndsIsRefusedWhileItIsRead) {
    const Settings settings("", "Default theirs\n");
    const QString user = settings.Home() + "/.cups/lpoptions";
    ASSERT_TRUE(QFile::link("/proc/self/pagemap", user));
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    const long before = ResidentBytes();
    std::atomic<bool> done{false};
    std::string found;
    std::thread reading([&] {
        found = PlatformTesting::SavedDefaultDestination(kOptionNames).name;
        done = true;
    });
    // Without the bound the read grows by gigabytes: the test ends the process before that.
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000) {
        if (ResidentBytes() - before > (256l << 20)) {
            ADD_FAILURE() << "the read grew past 256 MB";
            std::fflush(nullptr);
            _exit(1);
        }
        QThread::msleep(5);
    }
    if (!done) {
        ADD_FAILURE() << "the read did not end within 10 s";
        std::fflush(nullptr);
        _exit(1);
    }
    reading.join();
    EXPECT_EQ(found, "theirs");
    EXPECT_LT(ResidentBytes() - before, 64l << 20);
}

// The options libcups's own lpoptions command lists for the destination, among names.
Options OptionsLibcupsReads(const std::string& destination) {
    // The command runs as a child process and inherits HOME and CUPS_SERVERROOT, so a Settings
    // object must be alive when this is called.
    QProcess lpoptions;
    lpoptions.start("lpoptions", {"-p", QString::fromStdString(destination)});
    EXPECT_TRUE(lpoptions.waitForFinished(20000));
    EXPECT_EQ(lpoptions.exitCode(), 0) << lpoptions.readAllStandardError().toStdString();
    Options options;
    for (const QString& word :
         QString::fromUtf8(lpoptions.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts)) {
        const std::string name = word.section('=', 0, 0).toStdString();
        // The command also lists options that do not come from the files; those are dropped here.
        // The value is all that follows the first '=', so one that contains '=' stays whole, and
        // trimming takes the line break off the last word.
        if (std::find(kOptionNames.begin(), kOptionNames.end(), name) != kOptionNames.end())
            options[name] = word.section('=', 1).trimmed().toStdString();
    }
    return options;
}

// Against the private print server, which has the printer "worksheets".
TEST(DestinationSettings, AnInstanceTakesItsPrintersOptionsThenItsOwnAsLibcupsReadsThem) {
    // The expected values are checked against the command itself, so without it there is nothing
    // to compare with.
    if (QStandardPaths::findExecutable("lpoptions").isEmpty())
        GTEST_SKIP() << "no lpoptions command (cups-client)";
    UsePrintServer(PrintServerSocket(), nullptr);
    struct Case {
        const char* name;
        const char* user;
        const char* system;
        std::string destination;
        Options options; // what libcups must agree with
    };
    // The system's file is read before the user's, each from top to bottom. The first line that
    // names an instance starts it with a copy of its printer's options as they stand then, and
    // later lines for the printer do not reach it. So "draft" gets Letter when the printer's line
    // comes first, but only its own one-sided when that line comes second. An instance that no
    // line names takes the printer's final options.
    const Case cases[] = {
        {"the printer's, then the instance's",
         "Dest worksheets media=Letter\nDefault worksheets/draft sides=one-sided\n",
         "",
         "worksheets/draft",
         {{"media", "Letter"}, {"sides", "one-sided"}}},
        {"the printer's from the system's file",
         "Dest worksheets/draft sides=one-sided\n",
         "Dest worksheets media=Letter\n",
         "worksheets/draft",
         {{"media", "Letter"}, {"sides", "one-sided"}}},
        {"the instance's own over its printer's",
         "Dest worksheets media=Letter sides=two-sided-long-edge\n"
         "Dest worksheets/draft sides=one-sided\n",
         "",
         "worksheets/draft",
         {{"media", "Letter"}, {"sides", "one-sided"}}},
        {"the printer's as saved before the instance's first line",
         "Dest worksheets/draft sides=one-sided\nDest worksheets media=Letter\n",
         "",
         "worksheets/draft",
         {{"sides", "one-sided"}}},
        {"the system's instance before the user's printer",
         "Dest worksheets media=Letter\n",
         "Dest worksheets/draft media=A4\n",
         "worksheets/draft",
         {{"media", "A4"}}},
        {"an instance no line names",
         "Dest worksheets media=Letter\n",
         "",
         "worksheets/draft",
         {{"media", "Letter"}}},
        {"the printer without its instances",
         "Dest worksheets media=Letter\nDest worksheets/draft sides=one-sided\n",
         "",
         "worksheets",
         {{"media", "Letter"}}},
        {"the user's over the system's",
         "Dest worksheets media=Letter\n",
         "Dest worksheets media=A4 sides=two-sided-long-edge\n",
         "worksheets",
         {{"media", "Letter"}, {"sides", "two-sided-long-edge"}}},
        {"names in any case",
         "Dest WorkSheets/Draft media=Letter\n",
         "",
         "worksheets/draft",
         {{"media", "Letter"}}},
    };
    for (const Case& c : cases) {
        const Settings settings(c.user, c.system);
        // The first check compares the table with libcups, the second compares the program's own
        // reading with libcups. If the first fails, the expectation is off for the installed
        // library; if only the second fails, SavedOptions reads the files differently.
        const Options libcups = OptionsLibcupsReads(c.destination);
        EXPECT_EQ(libcups, c.options) << c.name << ": libcups reads otherwise";
        EXPECT_EQ(PlatformTesting::SavedOptions(c.destination, kOptionNames), libcups) << c.name;
    }
}

} // namespace
