#pragma once
// Reading one manifest file into the clip classes it defines; the library adds them
// (library.h), as it adds those of the pack made from the files (manifest_pack.h).
#include <filesystem>
#include <functional>

#include "platform/clip_class.h"

namespace plat {

// Hands each class of the file to take, in the file's order. Throws ManifestError (library.h)
// naming the file, the clip and the field.
void readManifest(const std::filesystem::path& file, const std::function<void(ClipClass)>& take);

}  // namespace plat
