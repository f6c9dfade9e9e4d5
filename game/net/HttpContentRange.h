#pragma once

#include <string_view>

// The first byte position of a Content-Range value "bytes first-last/total"
// (the unit in any case, total a number above last or "*"); -1 when the value
// has another form, a number is not plain decimal or too long, or last is
// below first.
long long HttpContentRangeFirst(std::string_view value);
