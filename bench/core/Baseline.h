#pragma once
// The baselines: the same work done the plain way (a vector of objects with a virtual update, a
// flat list of bare coroutines, a flat array copy of a tree).
#include <coroutine>
#include <memory>
#include <string>
#include <vector>

namespace baseline {

struct Behaviour {
  virtual ~Behaviour() = default;
  virtual void Update() = 0;
};
std::unique_ptr<Behaviour> MakeSpinner();

struct Co {
  struct promise_type {
    double due = 0;
    Co get_return_object() { return Co{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> h;
};
Co Ticker(double* now, double period, int* counter);

struct FlatNode {
  char name[16];
  float pos[3], rot[3], scale[3];
  int parent;
  float a, b;
  int ref;
};
void CopyTree(const std::vector<FlatNode>& from, std::vector<FlatNode>& to);

}  // namespace baseline
