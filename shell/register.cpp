#include "shell/register.h"

#include "platform/library.h"
#include "shell/games_panel.h"
#include "shell/label_clip.h"
#include "shell/mainclass.h"
#include "shell/preloader.h"

namespace shell {

void registerClasses(plat::Library& library) {
  library.registerClass<Mainclass>("Mainclass");
  library.registerClass<PreloaderClass>("PreloaderClass");
  library.registerClass<GamesPanel>("sh_GamesPanel");
  registerLabelClips(library);
}

}  // namespace shell
