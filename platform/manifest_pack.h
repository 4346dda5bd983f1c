#pragma once
// The clip manifests converted at build time: the classes of every manifest file, already read
// and checked, in a compact binary form the game loads in a fraction of the time the JSON takes.
// The pack holds a fingerprint of the files it was made from; a game whose manifest folder does
// not match it (files edited since the build, another asset folder) reads the JSON instead.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip_class.h"

namespace plat {

// The manifest files of an asset folder: every *.json below dir/manifest, in name order.
// Throws ManifestError when the folder cannot be listed.
std::vector<std::filesystem::path> manifestFiles(const std::filesystem::path& dir);

// A fingerprint of the files' names and bytes; nothing when one of them cannot be read.
std::optional<std::uint64_t> manifestFingerprint(const std::vector<std::filesystem::path>& files);

// The pack of the classes, each with the manifest file it came from.
std::string writeManifestPack(std::uint64_t fingerprint,
                              const std::vector<const ClipClass*>& classes);

// The classes of a pack made from files of this fingerprint, their file names set below dir;
// nothing for a pack of other files or one that is damaged.
std::optional<std::vector<ClipClass>> readManifestPack(const std::string& bytes,
                                                       std::uint64_t fingerprint,
                                                       const std::filesystem::path& dir);

}  // namespace plat
