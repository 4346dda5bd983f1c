#include "frontend/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "frontend/audio.h"
#include "frontend/renderer.h"
#include "frontend/x11_display.h"
#include "platform/quoted_text.h"

namespace frontend {

namespace {

// The most game time one turn runs: after a stall (the window dragged, the machine asleep)
// the game goes on from where it was instead of racing through what it missed.
constexpr plat::Ms kMaxCatchUpMs = 250;
// The longest sleep between turns when nothing is due.
constexpr long long kMaxWaitMs = 100;

// Where no GL driver but a software one can run, SDL's own software renderer draws faster and
// starts sooner. Without a DRI device, or on an X server without direct rendering, Mesa has
// only its software drivers; an explicit SDL_RENDER_DRIVER or LIBGL_ALWAYS_SOFTWARE decides by
// itself.
bool onlySoftwareGl(SDL_Window* window) {
  if (const char* driver = std::getenv("SDL_RENDER_DRIVER"))
    return std::string_view(driver) == "software";
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && *soft != '0')
    return true;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    auto name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card"))
      return onX11WithoutDirectRendering(window);
  }
  return true;
}

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Window::Window(plat::Runtime& rt) : rt_(rt) {
  // A desktop without a reachable display must fail here (the game then plays its demo) rather
  // than fall back to an off-screen driver nobody can see.
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("cannot start the display");
  const auto& s = rt.settings();
  window_ = SDL_CreateWindow("Plonvik Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             s.designWidth, s.designHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    SDL_Quit();
    fail("cannot open a window");
  }
  if (onlySoftwareGl(window_)) openSoftware();
  if (!renderer_)
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    SDL_Quit();
    fail("cannot draw in the window");
  }
  try {
    drawing_ = std::make_unique<Renderer>(renderer_, surface_);
    drawing_->showNameTags(s.nameTags);
  } catch (...) {  // no fonts to draw with
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw;
  }
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  rt.setSound(std::make_unique<MixerSound>());
  // Links has already refused everything but plain http and https addresses.
  rt.links().launcher = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
      std::cerr << "links: cannot open " << url << ": " << SDL_GetError() << "\n";
  };
}

Window::~Window() {
  // The runtime outlives the window: it keeps services that no longer need SDL.
  rt_.links().launcher = nullptr;
  if (dynamic_cast<MixerSound*>(&rt_.sound())) rt_.setSound(std::make_unique<plat::SoundService>());
  drawing_.reset();  // its textures belong to the renderer
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

int Window::run(const WindowOptions& options) {
  auto ticks = [] { return static_cast<long long>(SDL_GetTicks64()); };
  const long long began = ticks();
  long long offset = rt_.clock().now() - began;  // game time = ticks + offset
  bool shot = false;
  int result = 0;
  auto& life = rt_.lifecycle();
  while (!life.exitRequested) {
    SDL_Event e;
    bool open = true;
    while (open && SDL_PollEvent(&e)) open = handle(e);
    if (!open || life.exitRequested) break;
    long long target = ticks() + offset;
    if (target - rt_.clock().now() > kMaxCatchUpMs) {
      offset -= target - rt_.clock().now() - kMaxCatchUpMs;
      target = rt_.clock().now() + kMaxCatchUpMs;
    }
    if (!options.holdClock) rt_.advanceTo(target);
    if (life.exitRequested) break;
    updateCursor();
    if (life.keepAwake) SDL_DisableScreenSaver();
    long long played = ticks() - began;
    if (!options.screenshot.empty() && !shot && played >= options.screenshotAfterMs) {
      shot = true;
      if (!saveScreenshot(options.screenshot)) result = 1;
      if (!options.quitAfterMs) break;
    } else if (mustDraw_ || drawing_->changed(rt_)) {
      drawAndPresent();
    }
    if (!soundOpened_) {  // once the first frame is up
      soundOpened_ = true;
      if (auto* sound = dynamic_cast<MixerSound*>(&rt_.sound())) sound->openDevice();
    }
    if (options.quitAfterMs && played >= *options.quitAfterMs) break;
    // Nothing happens before the next display frame or timer unless an event comes: sleep
    // until then, so that a still page costs next to nothing.
    plat::Ms next = rt_.nextFrameTime();
    if (auto due = rt_.clock().nextDue()) next = std::min(next, *due);
    long long wait = next - offset - ticks();
    if (options.quitAfterMs) wait = std::min(wait, *options.quitAfterMs - played);
    if (!options.screenshot.empty() && !shot)
      wait = std::min(wait, options.screenshotAfterMs - played);
    if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(wait, kMaxWaitMs)));
  }
  return result;
}

bool Window::handle(const SDL_Event& e) {
  auto& input = rt_.input();
  const auto& s = rt_.settings();
  switch (e.type) {
    case SDL_QUIT:
      return false;
    // Touches come as finger events; the mouse events SDL makes from them are left out.
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) input.pointerMove(toDesign(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.pointerDown(toDesign(e.button.x, e.button.y));
      else
        input.pointerUp(toDesign(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // One finger is the pointer; others are ignored until it lifts.
      plat::Point p{e.tfinger.x * s.designWidth, e.tfinger.y * s.designHeight};
      if (e.type == SDL_FINGERDOWN && !finger_) {
        finger_ = e.tfinger.fingerId;
        input.pointerDown(p);
      } else if (finger_ && *finger_ == e.tfinger.fingerId) {
        if (e.type == SDL_FINGERMOTION) {
          input.pointerMove(p);
        } else if (e.type == SDL_FINGERUP) {
          input.pointerUp(p);
          input.pointerLeave();  // a lifted finger hovers nothing
          finger_.reset();
        }
      }
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      rt_.lifecycle().keyPress(e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK
                                   ? plat::Key::Back
                                   : plat::Key::Other);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
          mustDraw_ = true;  // what the window showed is gone
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          mustDraw_ = resized_ = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          input.pointerLeave();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (rt_.lifecycle().active) rt_.lifecycle().deactivate();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!rt_.lifecycle().active) rt_.lifecycle().activate();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return true;
}

plat::Point Window::toDesign(double windowX, double windowY) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const auto& s = rt_.settings();
  if (w <= 0 || h <= 0) return {windowX, windowY};
  return {windowX * s.designWidth / w, windowY * s.designHeight / h};
}

// Draws into the window's own surface with SDL's software renderer: the surface keeps its
// pixels, so a changed frame redraws and sends only the rectangles that changed.
void Window::openSoftware() {
  // Else SDL puts the window's surface on a GL texture, which is itself software here.
  if (!std::getenv("SDL_FRAMEBUFFER_ACCELERATION"))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  surface_ = SDL_GetWindowSurface(window_);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer_) surface_ = nullptr;
}

// A resized window has a new surface: a new renderer draws on it.
void Window::followSurface() {
  SDL_Surface* now = SDL_GetWindowSurface(window_);
  if (!now) return;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(now);
  if (!renderer) return;
  drawing_->retarget(renderer, now);  // drops the old renderer's textures first
  SDL_DestroyRenderer(renderer_);
  renderer_ = renderer, surface_ = now;
}

void Window::drawAndPresent() {
  if (surface_ && resized_) followSurface();
  if (!surface_ && mustDraw_) drawing_->redrawAll();
  const auto& drawn = drawing_->draw(rt_);
  if (surface_) {
    if (mustDraw_ || resized_)
      SDL_UpdateWindowSurface(window_);
    else if (!drawn.empty())
      SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
  } else if (mustDraw_ || !drawn.empty()) {
    SDL_RenderPresent(renderer_);
  }
  mustDraw_ = resized_ = false;
}

void Window::updateCursor() {
  bool hand = rt_.input().handCursor();
  if (hand == handShown_) return;
  handShown_ = hand;
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

bool Window::saveScreenshot(const std::filesystem::path& file) {
  // The window's surface holds what was drawn; a GL back buffer holds nothing after a present.
  if (!surface_) mustDraw_ = true;
  if (surface_ && resized_) followSurface();
  if (!surface_) drawing_->redrawAll();
  drawing_->draw(rt_);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // No alpha: the picture is the window as seen, whatever the back buffer keeps in alpha.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  bool ok = shot &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                                 shot->pitch) == 0 &&
            IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok)
    std::cerr << "screenshot: cannot save " << plat::quotePath(file) << ": " << SDL_GetError()
              << "\n";
  if (shot) SDL_FreeSurface(shot);
  if (surface_)
    SDL_UpdateWindowSurface(window_);
  else
    SDL_RenderPresent(renderer_);
  mustDraw_ = resized_ = false;
  return ok;
}

}  // namespace frontend
