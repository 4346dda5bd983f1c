#pragma once
// The window tools' verdict: every check that does not hold is said on stderr and counted.
#include <string>

namespace wintools {

// ok, after saying "FAIL: what" when it is not.
bool check(bool ok, const std::string& what);
int failureCount();

}  // namespace wintools
