#pragma once
// What the window needs to skip a frame: whether anything it draws may have changed since it
// last drew. Display properties, states, names, texts, filters and the tree bump one counter
// when they change; the window draws only when the counter moved. Setting a property to the
// value it already has bumps nothing, so code that sets the same place every frame costs no
// frame. A clip's picture, mask and colour come from its class when it is made and are not
// watched: code that changes them on a shown clip calls ChangeMark::mark() itself.
#include <cstdint>

namespace plat {

class ChangeMark {
 public:
  static std::uint64_t count() { return count_; }
  static void mark() { ++count_; }

 private:
  static inline std::uint64_t count_ = 0;
};

// A display property: reads as its value; a write that changes it bumps the mark.
template <class T>
class Marked {
 public:
  constexpr Marked(T v = T{}) : v_(v) {}
  Marked(const Marked&) = default;
  Marked& operator=(const Marked& other) { return *this = other.v_; }
  Marked& operator=(T v) {
    if (!(v == v_)) {
      v_ = v;
      ChangeMark::mark();
    }
    return *this;
  }
  operator T() const { return v_; }
  T get() const { return v_; }
  Marked& operator+=(T d) { return *this = v_ + d; }
  Marked& operator-=(T d) { return *this = v_ - d; }
  Marked& operator*=(T d) { return *this = v_ * d; }

 private:
  T v_;
};

}  // namespace plat
