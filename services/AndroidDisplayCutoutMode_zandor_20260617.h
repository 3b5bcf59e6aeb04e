#pragma once
// Lets the app draw into the display cut-out (the notch) from Android 9 on: the window's cut-out
// mode becomes "short edges" at launch and again after every scene load. The call goes to the
// device services; below API 28 nothing is asked, and a failure is only a warning.
namespace zuvo {

class AndroidDisplayCutoutMode_zandor_20260617 {
 public:
  AndroidDisplayCutoutMode_zandor_20260617() = delete;

  static constexpr int ANDROID_API_P_20260617 = 28;
  static constexpr int LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES_20260617 = 1;

  // At launch: applies once, then after every scene load (subscribed once however often called).
  static void Init_zandor_20260617();
  static void Apply_zandor_20260617();
  // Drops the scene-load subscription (tests, shutdown).
  static void Reset_zandor_20260617();
};

}  // namespace zuvo
