#include "levels/registry.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels/level7/level7.h"
#include "levels/level8/level8.h"

namespace levels {

void registerLevels(plat::Library& library) {
  level1::registerClasses(library);
  level2::registerClasses(library);
  level3::registerClasses(library);
  level4::registerClasses(library);
  level5::registerClasses(library);
  level6::registerClasses(library);
  level7::registerClasses(library);
  level8::registerClasses(library);
}

}  // namespace levels
