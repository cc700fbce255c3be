// Modal message dialogs at a chosen screen position.
#pragma once

#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum TMsgDlgBtn : unsigned { mbOK = 1, mbCancel = 2 };
using TMsgDlgButtons = unsigned; // a set of TMsgDlgBtn bits

// Modal results.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// Shows a modal message over the main form and returns the button pressed: mrOk, or mrCancel
// for Cancel, Esc or the close button. A carriage return in msg breaks the line. The dialog is
// centred on the screen, then its left edge moved to x if x >= 0 and its top edge to y if
// y >= 0. OK is the default button and Cancel the escape button. helpContext is not used.
// accessibleDescription, when given, is what assistive technology reads out beyond the text.
int MessageDlgPos(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                  int x, int y, const std::string& accessibleDescription = {});
