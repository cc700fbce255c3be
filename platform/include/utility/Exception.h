// The platform's own small utility: the error it raises.
#pragma once

#include <stdexcept>

// An error raised by the platform; its message is what the standard error box shows.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
