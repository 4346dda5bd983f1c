#pragma once
// What a class of the manifests may hold, for classes that come in another way than through the
// JSON reader (the pack converted at build time): the values the reader refuses in a file are
// refused here too, so that no way of loading takes a class the other would not.
#include <optional>
#include <string>

#include "platform/clip_class.h"

namespace plat {

// The first value of the class the JSON reader would refuse, as "field 'labels.open': must be a
// state number from 1 to 3"; nothing when every value could have come from a manifest file.
// What needs the other classes (placed classes, placed states) is the library's to check.
std::optional<std::string> clipClassFault(const ClipClass& c);

}  // namespace plat
