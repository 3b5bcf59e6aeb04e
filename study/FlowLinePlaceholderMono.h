#pragma once
// A named stand-in for a link whose game is not built yet, so that a whole lesson can be walked:
// on its own canvas it shows a title a child can read (`title`; `linkName` is the template's name,
// for logs and lookups) and the current character, and a button "完成" that ends the link the way its game would: the controller uninstalls it and the
// driver gets `finishValue` (none, -1: the link only uninstalls).
//
// Lifecycle: Awake registers with FlowLinePlaceholder (its myMono) and fills the labels; a press
// of "完成" (Methods "OnClickFinish", or Finish from code) reports once. A press after the driver
// swept the link reaches nothing. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class FlowLinePlaceholderMono : public engine::Component {
 public:
  std::u16string linkName;
  std::u16string title;
  int finishValue = -1;

  static void Describe(engine::FieldList<FlowLinePlaceholderMono>& f) {
    f.Field("linkName", &FlowLinePlaceholderMono::linkName)
        .Field("title", &FlowLinePlaceholderMono::title)
        .Field("finishValue", &FlowLinePlaceholderMono::finishValue);
  }
  static void Register();

  // The link's end: true when it reported (or, without a value, uninstalled).
  bool Finish();
  void OnClickFinish() { Finish(); }
  // The labels' texts (title, character).
  void FillLabels();

 protected:
  void Awake() override;
};

}  // namespace zuvo
