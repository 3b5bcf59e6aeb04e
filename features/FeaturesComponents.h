#pragma once
// Registers the component types and scene-callable methods of the features screen and its pages
// (the character library first) with the engine, once at boot.
namespace zuvo {

class FeaturesComponents {
 public:
  static void Register();
};

// The executable's registration calls this.
inline void RegisterFeaturesComponents() {
  FeaturesComponents::Register();
}

}  // namespace zuvo
