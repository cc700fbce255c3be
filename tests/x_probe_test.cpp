// The X server probe against a server that closes every connection as it takes it.
#include "PlatformTesting.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The handshake's write then meets a closed connection, now and then: that must fail the
// probe, never end the program.
TEST(XProbe, AServerThatClosesEveryConnectionIsNoServer) {
    int number = 3200;
    const auto socketOf = [](int n) { return "/tmp/.X11-unix/X" + std::to_string(n); };
    const auto lockOf = [](int n) { return "/tmp/.X" + std::to_string(n) + "-lock"; };
    std::filesystem::create_directories("/tmp/.X11-unix");
    while (std::filesystem::exists(socketOf(number)) || std::filesystem::exists(lockOf(number)))
        ++number;
    std::ofstream(lockOf(number)) << getpid() << "\n"; // as an X server holds its display
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socketOf(number);
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 64), 0);
    std::atomic<bool> stop{false};
    std::thread closer([&] {
        while (!stop) {
            pollfd ready{listener, POLLIN, 0};
            if (poll(&ready, 1, 20) == 1) close(accept(listener, nullptr, nullptr));
        }
    });
    // One handshake in a hundred or so meets the closed connection. The platform is named on
    // the command line, as a user may: QT_QPA_PLATFORM (offscreen in a package build) would
    // otherwise be taken as it is, and no X server asked.
    const std::vector<std::string> arguments{"-platform", "xcb", "-display",
                                             ":" + std::to_string(number)};
    int refused = 0;
    for (int attempt = 0; attempt < 500; ++attempt)
        refused += PlatformTesting::ChoosePlatformHere(arguments).failure.empty() ? 0 : 1;
    EXPECT_EQ(refused, 500);
    stop = true;
    closer.join();
    close(listener);
    unlink(path.c_str());
    unlink(lockOf(number).c_str());
}
