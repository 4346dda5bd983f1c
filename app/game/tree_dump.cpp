/*
 * Prints a clip tree depth first: each clip's line comes before those of its children, and
 * siblings keep the order of children(). The depth argument carries the indent down the recursion.
 */
#include "app/game/tree_dump.h"

#include <string>

#include "platform/value.h"

namespace game {

namespace {
std::string num(double v) {
  return plat::toText(v);
}
}  // namespace

void dumpTree(const plat::Clip& clip, std::ostream& out, int depth) {
  out << std::string(depth * 2, ' ') << (clip.name().empty() ? "(unnamed)" : clip.name()) << " ("
      << clip.className() << ") state " << clip.currentState() << "/" << clip.totalStates();
  // A clip without a current label gets no quoted part, so empty quotes never appear.
  if (std::string label = clip.currentLabel(); !label.empty()) out << " \"" << label << "\"";
  out << (clip.visible ? " visible" : " hidden") << " alpha " << num(clip.alpha) << " at ("
      << num(clip.x) << ", " << num(clip.y) << ")";
  if (clip.textField) out << " text " << plat::toText(clip.textField->text);
  out << "\n";
  for (auto& child : clip.children()) dumpTree(*child, out, depth + 1);
}

}  // namespace game
