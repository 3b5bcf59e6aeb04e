#pragma once
// The contact screen: a blocker behind it, "返回按钮" closes both. On devices of the brand vivo
// it shows the feedback field ("Special"), elsewhere "Common"; feedback is only acknowledged.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

namespace zuvo {

class ContactUs : public engine::Component {
 public:
  engine::Ref<engine::InputField> SpeInputField;
  engine::Ref<engine::Button> SpeConfirmBtn;

  static void Describe(engine::FieldList<ContactUs>& f);
  void CloseContactUs();
  void init();
  void FeedBack();

 protected:
  void Start() override;

 private:
  engine::Ref<engine::GameObject> _sheild;
  int _feedbackListener = 0;
};

}  // namespace zuvo
