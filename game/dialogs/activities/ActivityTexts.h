#pragma once

#include <cstdint>
#include <string>

// The texts of the server's activity information: a time expression split
// into its parts and written as a Chinese date and time, and an activity's
// requirement with its values in red. Every text is GBK. Main thread only
// (the texts are formatted in the shared buffer).

// The parts of a time expression ("A", "NS", "TTP y-m-d h:m:s", "PTP m-d
// h:m:s", "PTP d h:m:s", "PTP h:m:s"); a part the expression does not give
// is -1, and any other text gives -1 for all six. A number reads as far as
// its leading digits (0 for none).
void ParseActivityTimeExpr(std::string expr, int& year, int& month, int& day, int& hour, int& minute, int& second);
// The display text of the expression: a year replaces the starting text,
// the other parts are appended to it; no parts leave it as it is.
void GetActivityTimeText(std::string& text, const std::string& expr);
// The requirement text of a kind (0 none, 1 items, 2 level, 3 ingots, 4 VIP
// level; empty above 4) from the required and the current text.
std::string GetActivityConditionText(uint8_t kind, const std::string& need, const std::string& current, bool met);
