#pragma once
// A sound button of the system sound table: Play("2-4") plays group 2, item 4 under this object.
// A name of another form plays nothing (logged).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class PlaySound : public engine::Component {
 public:
  static void Describe(engine::FieldList<PlaySound>&) {}
  void Play(std::u16string_view soundName);
  // "g-i" into its two whole numbers; false for any other form.
  static bool Parse(std::u16string_view soundName, int& group, int& item);
};

}  // namespace zuvo
