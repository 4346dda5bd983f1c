#pragma once
#include <functional>
#include <string_view>

namespace plat {

class Clip;

enum class EventType { TapDown, TapUp, Tap, Hover, HoverOut };

std::string_view eventName(EventType t);

struct Event {
  EventType type = EventType::Tap;
  Clip* target = nullptr;         // the innermost object hit
  Clip* currentTarget = nullptr;  // the object whose handler runs
  double stageX = 0, stageY = 0;  // design coordinates
};

using Handler = std::function<void(Event&)>;

}  // namespace plat
