#pragma once
// The size of the drawing target in pixels, as the display last reported it. Cameras, canvas
// scalers and pointer coordinates read it. Without a display it is the reference resolution
// 2208 by 1242; tests set other sizes with SetSize.
namespace engine {

class Screen {
 public:
  static constexpr int kReferenceWidth = 2208;
  static constexpr int kReferenceHeight = 1242;

  static int Width();
  static int Height();
  // Sizes below 1 are taken as 1.
  static void SetSize(int width, int height);
  static void Reset() { SetSize(kReferenceWidth, kReferenceHeight); }
};

}  // namespace engine
