#pragma once
// Marks error reports as synthetic (made on purpose to test the report road). Nothing in the app
// sets it; while it is true, the report texts show the flag in every link block.
namespace zuvo {

struct ZuvoReportOrigin_zandor_20260818 {
  ZuvoReportOrigin_zandor_20260818() = delete;
  static inline bool IsSynthetic_zandor_20260818 = false;
};

}  // namespace zuvo
