#pragma once
// Registers the component types and scene-callable methods of the start-up and home pages (and
// the mini player they open) with the engine, once at boot.
namespace zuvo {

class HomeComponents {
 public:
  static void Register();
};

// The executable's registration calls this.
inline void RegisterHomeComponents() {
  HomeComponents::Register();
}

}  // namespace zuvo
