#pragma once
// Engine-side components for the core benchmarks, in their own source file so the compiler can't
// inline their virtual calls into the benchmark loop.
#include "engine/core/GameObject.h"

namespace bench {

class Spinner : public engine::Component {
 public:
  float angle = 0;
  float speed = 1;
  static void Describe(engine::FieldList<Spinner>& f) {
    f.Field("angle", &Spinner::angle);
    f.Field("speed", &Spinner::speed);
  }

 protected:
  void Update() override;
};

class Linker : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  int weight = 0;
  static void Describe(engine::FieldList<Linker>& f) {
    f.Field("target", &Linker::target);
    f.Field("weight", &Linker::weight);
  }
};

// 500 tasks that each wake every `period` frames, staggered so about a tenth are due each frame.
engine::Task Ticker(double periodSeconds, int* counter);

}  // namespace bench
