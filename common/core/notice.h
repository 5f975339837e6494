// A message box as plain data: its text, title and style number. Calculation code that must say
// something returns or hands over Notices; the window shows them through the service layer.
#pragma once

#include <string>

namespace kovalt {

/// Message box style numbers: 0 OK without icon, 16 critical, 32 question, 48 exclamation,
/// 64 information; plus 4 for Yes/No, 256 for the second button as default (292 = question).
enum MessageStyle : int {
    kMsgOk = 0,
    kMsgYesNo = 4,
    kMsgCritical = 16,
    kMsgQuestion = 32,
    kMsgExclamation = 48,
    kMsgInformation = 64,
    kMsgDefaultSecond = 256,
    kMsgAskYesNo = kMsgYesNo + kMsgQuestion + kMsgDefaultSecond,
};

/// One message box: text, title (both UTF-8) and style number.
struct Notice {
    std::string text;
    std::string title;
    int style = kMsgOk;
    bool operator==(const Notice&) const = default;
};

} // namespace kovalt
