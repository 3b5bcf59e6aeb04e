#pragma once
// A JuicyButton that never tints while pressed (its looks change only with its state).
#include "pinyin/JuicyButton.h"

namespace zuvo::pinyin {

class PassiveJuicyButton : public JuicyButton {
 public:
  static void Describe(engine::FieldList<PassiveJuicyButton>& f) { DescribeJuicy(f); }

 protected:
  void Awake() override {
    _highlightOnPress = false;
    JuicyButton::Awake();
  }
  void Start() override {
    JuicyButton::Start();
    _highlightOnPress = false;
  }
};

}  // namespace zuvo::pinyin
