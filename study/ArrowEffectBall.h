#pragma once
// A five-element ball on the road, named after its element: it shows that element's effect and
// the text "五行属性：" + the element (in the element's colour), and goes when the character
// touches it (with its sound). Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace zuvo {

class ArrowEffectBall : public engine::Component {
 public:
  static constexpr std::u16string_view kCaption = u"五行属性：";

  std::vector<engine::Ref<engine::GameObject>> _ballEffectList;

  static void Describe(engine::FieldList<ArrowEffectBall>& f);
  static void Register();

  // The element's colour ("FFFF45" for 金 …), empty for any other name.
  static std::u16string_view ElementColor(std::u16string_view element);
  // The caption for a ball named `element`.
  static std::u16string Caption(std::u16string_view element);

 protected:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace zuvo
