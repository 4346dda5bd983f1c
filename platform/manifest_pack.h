#pragma once
// The clip manifests converted at build time: the classes of every manifest file, already read
// and checked, in a compact binary form the game loads in a fraction of the time the JSON takes.
// The pack holds a fingerprint of the files it was made from; a game whose manifest folder does
// not match it (files edited since the build, another asset folder) reads the JSON instead, as
// it does for a pack that is damaged: the pack ends in a checksum of its bytes, and its values
// are checked as the JSON reader checks a manifest's.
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

// The pack of the classes, each with the manifest file it came from, sealed.
std::string writeManifestPack(std::uint64_t fingerprint,
                              const std::vector<const ClipClass*>& classes);
// The bytes of a pack with the checksum its reader checks them by appended, as writeManifestPack
// ends.
std::string sealManifestPack(std::string body);

// What a pack came to.
struct PackReading {
  std::optional<std::vector<ClipClass>> classes;  // when the pack is to be used
  // Why a pack is not used when the fault is the pack's: "is damaged: ...", "is not a manifest
  // pack of this version of the game". Empty for a sound pack of other files (manifests edited
  // since the build, another asset folder): passing it over is no fault.
  std::string fault;
};

// The classes of a pack made from files of this fingerprint, each with the file of `files` (the
// folder's manifestFiles) it names. A pack that was changed since it was written, or holds what
// no manifest file can (a value the JSON reader refuses, a clip twice, a file not in the folder),
// is not used. The library checks what needs the other classes (Library::loadManifests).
PackReading readManifestPack(std::string_view bytes, std::uint64_t fingerprint,
                             const std::vector<std::filesystem::path>& files);

}  // namespace plat
