// The words of a failed print, read from its conversation as they change.
#include "Printing.h"

#include "PrintConversation.h"

PrintFailure::PrintFailure(std::shared_ptr<PrintConversation> conversation)
    : Exception(conversation->Failure()), conversation_(std::move(conversation)) {}

int PrintFailure::WakeFd() const { return conversation_->WakeFd(); }

std::string PrintFailure::Words() const { return conversation_->Failure(); }
