#pragma once
// Registers the component types and scene-callable methods of the poetry screens (the poetry
// screen and its links, the read-along page, levelled reading) with the engine, once at boot.
namespace zuvo {

class PoetryComponents {
 public:
  static void Register();
};

// The executable's registration calls this.
inline void RegisterPoetryComponents() {
  PoetryComponents::Register();
}

}  // namespace zuvo
