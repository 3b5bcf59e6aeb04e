#pragma once
// One slot of a hook struct: the way a lower layer calls work that a higher one fills in at boot.
// Hook structs live per engine (Engine::Local), so a new engine starts with every slot empty.
// Asking an empty slot (testing it, or calling it) logs "hook not wired: NAME" once per slot
// object; calling an empty slot returns the result type's default.
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

void NoteHookNotWired(const char* name);

// Logged: an empty slot is a wiring fault. Quiet: empty is the normal case (a slot only a test
// fills, with a default that is the product's behaviour).
enum class HookEmpty { Logged, Quiet };

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  explicit Hook(const char* name, HookEmpty empty = HookEmpty::Logged)
      : name_(name), noted_(empty == HookEmpty::Quiet) {}
  Hook(const Hook&) = default;
  Hook& operator=(const Hook&) = default;
  // Fills (or, with nullptr or {}, empties) the slot; its name stays.
  Hook& operator=(Function fn) {
    fn_ = std::move(fn);
    return *this;
  }

  explicit operator bool() const {
    if (!fn_) Note();
    return static_cast<bool>(fn_);
  }
  // Whether it is filled, without the log line.
  bool Wired() const { return static_cast<bool>(fn_); }
  const char* Name() const { return name_; }
  const Function& function() const { return fn_; }
  operator const Function&() const { return fn_; }

  R operator()(Args... args) const {
    if (!fn_) {
      Note();
      if constexpr (std::is_void_v<R>) {
        return;
      } else if constexpr (std::is_default_constructible_v<R>) {
        return R();
      } else {
        throw std::bad_function_call();
      }
    }
    return fn_(std::forward<Args>(args)...);
  }

 private:
  void Note() const {
    if (noted_) return;
    noted_ = true;
    NoteHookNotWired(name_);
  }

  const char* name_;
  Function fn_;
  mutable bool noted_;
};

}  // namespace engine
