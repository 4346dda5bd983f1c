#pragma once
// The outbound links; their targets are settings ("links" in assets/settings.json).
#include <string>

namespace shell {

inline constexpr const char* kStoreLink = "store";  // this game's store page, for rating
inline constexpr const char* kMakerLink = "maker";  // the maker's store page
// "walkthrough1" .. "walkthrough8".
std::string walkthroughLink(int level);
// "moreGames1" .. "moreGames17": the more-games panel's entries.
std::string moreGamesLink(int entry);

// Opens the target of a link setting; a missing or refused target leaves the game as it was.
void openLink(const std::string& setting);

}  // namespace shell
