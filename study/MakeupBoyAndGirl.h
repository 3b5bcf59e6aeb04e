#pragma once
// The character's dress: for every listed sprite renderer, a boy's and a girl's sprite and
// colour. The dress is a preference ("性别", "男" or "女"): read when the component is created,
// written by every change. Two renderers also move a little with the dress ("chest sprite",
// "body sprite").
//
// Lifecycle: the renderers are Refs (one gone is skipped). Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace zuvo {

struct Makeup {
  std::shared_ptr<engine::Sprite> forBoy;
  engine::Color forBoyColor{0, 0, 0, 0};
  std::shared_ptr<engine::Sprite> forGirl;
  engine::Color forGirlColor{0, 0, 0, 0};
};

// One entry of the dress list: a renderer of the character and its two looks.
struct MakeupEntry {
  engine::Ref<engine::SpriteRenderer> renderer;
  Makeup makeup;
};

class MakeupBoyAndGirl : public engine::Component {
 public:
  static constexpr std::u16string_view kGenderPref = u"性别";
  static constexpr std::u16string_view kBoy = u"男";
  static constexpr std::u16string_view kGirl = u"女";
  static constexpr std::u16string_view kChestSprite = u"chest sprite";
  static constexpr std::u16string_view kBodySprite = u"body sprite";

  std::vector<MakeupEntry> makeups;

  static void Describe(engine::FieldList<MakeupBoyAndGirl>& f);
  static void Register();

  bool IsBoy() const { return _isBoy; }
  void SwitchGender();
  void ChangeToBoy();
  void ChangeToGirl();
  // The stored dress, put on (the study scene does this when it is created).
  void ApplyStoredGender();

 protected:
  void Awake() override;

 private:
  void Dress(bool boy);

  bool _isBoy = true;
};

}  // namespace zuvo

namespace engine {
template <>
struct FieldTraits<zuvo::MakeupEntry> {
  static bool Read(const nlohmann::json& j, zuvo::MakeupEntry& out, RefContext& ctx);
  static nlohmann::json Write(const zuvo::MakeupEntry& v);
  static void Remap(zuvo::MakeupEntry& v, RefContext& ctx);
};
}  // namespace engine
