// Fontconfig's configuration, read on a second thread while Qt starts.
#pragma once

#include <thread>

// Qt reads fontconfig's configuration when it first needs a font, on the thread that builds
// the window: several milliseconds of parsing before the window can map. Started before Qt
// and waited for once Qt is up, the same reading overlaps Qt's connection to the display.
// With one usable CPU nothing can overlap, and the thread would only add its own cost: then
// it is not started, and Qt reads the configuration itself as it would without this.
// Start it only after the environment is final: the reading looks at it.
class FontConfigLoad {
public:
    FontConfigLoad();
    // Returns once the configuration is read, and whether it was read on the second thread
    // (false: none was started, and Qt reads it itself); the destructor waits too.
    bool Wait();

private:
    std::jthread reader_;
};
