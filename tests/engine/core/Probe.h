/*
 * Probe appends one line to a process-wide list from each hook it overrides, so a test can compare
 * the whole list to check the order of hooks across objects. The list outlives engines and tests,
 * so a test that compares all of it clears it first.
 */
#pragma once
// Test components that record their hooks into one shared journal.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace enginetest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Probe : public engine::Component {
 public:
  std::string label = "p";
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> peer;
  int value = 0;
  bool throwInUpdate = false;

  static void Describe(engine::FieldList<Probe>& f) {
    f.Field("label", &Probe::label);
    f.Field("target", &Probe::target);
    f.Field("peer", &Probe::peer);
    f.Field("value", &Probe::value);
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom in update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The label is read at each call: "canvas" gives "canvas.Awake", and lines written before a
  // relabel keep the old label.
  void Note(const char* hook) { Journal().push_back(label + "." + hook); }
};

// A component with no hooks of its own, for tasks.
class Host : public engine::Component {};

}  // namespace enginetest
