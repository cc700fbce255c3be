// A failed print whose words may still change while they are shown: the page's fate, learnt late.
#pragma once

#include "Exception.h"

#include <memory>
#include <string>

class PrintConversation;

// What PrintWindow throws once its conversation has been given up: what() is the words at that
// moment; the conversation goes on asking what became of the page for a while (PrintLimits.h).
class PrintFailure : public Exception {
public:
    explicit PrintFailure(std::shared_ptr<PrintConversation> conversation);
    // Readable whenever the words may have changed.
    int WakeFd() const;
    // The words now.
    std::string Words() const;

private:
    std::shared_ptr<PrintConversation> conversation_;
};
