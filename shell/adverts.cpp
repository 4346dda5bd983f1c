// Full-screen adverts: shown when the service has one ready, else asked for.
#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace shell {

void Mainclass::interAdFun() {
  auto& ads = plat::rt().ads();
  if (ads.isInterstitialReady())
    ads.showInterstitial();
  else
    ads.cacheInterstitial(fullID);
}

}  // namespace shell
