#include "tests/window/tool_checks.h"

#include <iostream>

namespace wintools {

namespace {
int failures = 0;
}

bool check(bool ok, const std::string& what) {
  if (!ok) {
    ++failures;
    std::cerr << "FAIL: " << what << "\n";
  }
  return ok;
}

int failureCount() {
  return failures;
}

}  // namespace wintools
