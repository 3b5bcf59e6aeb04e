/*
 * Dresses a character from a list of renderers with two looks each, and keeps the choice in the
 * preferences. The public changes all end in Dress, which stores the gender, goes through the list
 * and then updates `_isBoy`. The field traits above the class code load and save the list entries
 * as flat JSON objects.
 */
#include "study/MakeupBoyAndGirl.h"

#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool FieldTraits<zuvo::MakeupEntry>::Read(const nlohmann::json& j, zuvo::MakeupEntry& out,
                                          RefContext& ctx) {
  // A key that is absent leaves the field as it was; a key that is present but unreadable fails
  // the whole entry, with the fields before it already written to `out`.
  if (!j.is_object()) return false;
  using R = FieldTraits<Ref<SpriteRenderer>>;
  using S = FieldTraits<std::shared_ptr<Sprite>>;
  using C = FieldTraits<Color>;
  if (j.contains("renderer") && !R::Read(j["renderer"], out.renderer, ctx)) return false;
  if (j.contains("forBoy") && !S::Read(j["forBoy"], out.makeup.forBoy, ctx)) return false;
  if (j.contains("forBoyColor") && !C::Read(j["forBoyColor"], out.makeup.forBoyColor, ctx))
    return false;
  if (j.contains("forGirl") && !S::Read(j["forGirl"], out.makeup.forGirl, ctx)) return false;
  if (j.contains("forGirlColor") && !C::Read(j["forGirlColor"], out.makeup.forGirlColor, ctx))
    return false;
  return true;
}

nlohmann::json FieldTraits<zuvo::MakeupEntry>::Write(const zuvo::MakeupEntry& v) {
  // Uses the same five keys as Read, without a nested object for `makeup`; a key changed here must
  // change there too.
  return {{"renderer", FieldTraits<Ref<SpriteRenderer>>::Write(v.renderer)},
          {"forBoy", FieldTraits<std::shared_ptr<Sprite>>::Write(v.makeup.forBoy)},
          {"forBoyColor", FieldTraits<Color>::Write(v.makeup.forBoyColor)},
          {"forGirl", FieldTraits<std::shared_ptr<Sprite>>::Write(v.makeup.forGirl)},
          {"forGirlColor", FieldTraits<Color>::Write(v.makeup.forGirlColor)}};
}

void FieldTraits<zuvo::MakeupEntry>::Remap(zuvo::MakeupEntry& v, RefContext& ctx) {
  // The renderer is the entry's only object reference; sprites and colours need no remapping.
  FieldTraits<Ref<SpriteRenderer>>::Remap(v.renderer, ctx);
}

}  // namespace engine

namespace zuvo {

namespace {
// Where the two torso pieces sit in each dress.
constexpr engine::Vec3 kGirlChest{-0.001f, 0.133f, 0}, kGirlBody{0.024f, 0.14f, 0};
constexpr engine::Vec3 kBoyChest{-0.026f, 0.145f, 0}, kBoyBody{-0.017f, 0.16f, 0};
// A colour with alpha at or below this counts as not given, as the default of all zeros does.
constexpr float kColourAlphaMin = 0.1f;
}  // namespace

void MakeupBoyAndGirl::Describe(engine::FieldList<MakeupBoyAndGirl>& f) {
  f.Field("makeups", &MakeupBoyAndGirl::makeups);
}

void MakeupBoyAndGirl::Register() {
  engine::ComponentType::Register<MakeupBoyAndGirl>("MakeupBoyAndGirl");
}

// Sets only the flag and changes no renderer; the stored dress is put on by ApplyStoredGender.
void MakeupBoyAndGirl::Awake() { _isBoy = HPrefs::Me().PlayerGender() == kBoy; }

void MakeupBoyAndGirl::SwitchGender() {
  // Goes by the component's own flag, not by the preference.
  if (_isBoy)
    ChangeToGirl();
  else
    ChangeToBoy();
}

void MakeupBoyAndGirl::ChangeToBoy() { Dress(true); }
void MakeupBoyAndGirl::ChangeToGirl() { Dress(false); }

void MakeupBoyAndGirl::ApplyStoredGender() {
  // Any stored value other than kBoy dresses as a girl, and Dress then writes kGirl back.
  if (HPrefs::Me().PlayerGender() == kBoy)
    ChangeToBoy();
  else
    ChangeToGirl();
}

void MakeupBoyAndGirl::Dress(bool boy) {
  HPrefs::Me().SetPlayerGender(boy ? kBoy : kGirl);
  for (MakeupEntry& e : makeups) {
    engine::SpriteRenderer* r = e.renderer.Get();
    if (!r) continue;
    const auto& sprite = boy ? e.makeup.forBoy : e.makeup.forGirl;
    const engine::Color& colour = boy ? e.makeup.forBoyColor : e.makeup.forGirlColor;
    // Assigned even when null, unlike the colour: an entry with no sprite for this dress leaves
    // the renderer without one.
    r->sprite = sprite;
    // A colour not given keeps the one the renderer has. To undo a boy's tint, the girl's colour
    // must therefore be listed as well.
    if (colour.a > kColourAlphaMin) r->color = colour;
    const std::u16string& name = r->gameObject()->Name();
    // The two torso pieces are found by object name, so renaming them in the scene stops their
    // shift.
    if (name == kChestSprite) r->gameObject()->SetLocalPosition(boy ? kBoyChest : kGirlChest);
    if (name == kBodySprite) r->gameObject()->SetLocalPosition(boy ? kBoyBody : kGirlBody);
  }
  _isBoy = boy;
}

}  // namespace zuvo
