#include "levels/template_b/level_tables.h"

namespace levels::template_b {

void declareFlags(kit::FlagStore& flags, const LevelTables& tables) {
  for (const auto& f : tables.frame.flags) flags.addFamily(f.stem, f.from, f.to, f.skip);
  for (const auto& c : tables.counted) {
    for (int n : c.pieceNumbers) flags.add(c.flagStem + std::to_string(n));
    flags.add(c.fullSetFlag);
  }
  for (const auto& f : tables.extraFlags) flags.add(f);
}

}  // namespace levels::template_b
