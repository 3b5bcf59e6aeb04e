/*
 * Turns a colour group number or a fruit name into a sprite from the loaded lists. Group maps the
 * number to one of six lists and At checks the index within it, so the lookups by number and by
 * name share both steps. SetFruitSprite builds on the number lookup and writes the result to a
 * scene object.
 */
#include "data/DataGameXXL.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/SpriteRenderer.h"

namespace zuvo {

// Keys are matched exactly, so the capital G of GreenParticles must appear in the data too;
// greenParticles would fail the read as an undeclared key.
void DataGameXXL::Describe(ContentReader& r) {
  r.Field("orangeFruitSprite", orangeFruitSprite)
      .Field("purpleFruitSprite", purpleFruitSprite)
      .Field("redFruitSprite", redFruitSprite)
      .Field("greenFruitSprite", greenFruitSprite)
      .Field("blueFruitSprite", blueFruitSprite)
      .Field("yellowFruitSprite", yellowFruitSprite)
      .Field("orangeParticles", orangeParticles)
      .Field("purpleParticles", purpleParticles)
      .Field("redParticles", redParticles)
      .Field("GreenParticles", GreenParticles)
      .Field("blueParticles", blueParticles)
      .Field("yellowParticles", yellowParticles);
}

// Points at the member list without copying it, so the pointer is good only while this asset
// lives.
const DataGameXXL::Sprites* DataGameXXL::Group(int num) const {
  switch (num) {
    case 0:
      return &orangeFruitSprite;
    case 1:
      return &purpleFruitSprite;
    case 2:
      return &redFruitSprite;
    case 3:
      return &greenFruitSprite;
    case 4:
      return &blueFruitSprite;
    case 5:
      return &yellowFruitSprite;
    default:
      return nullptr;
  }
}

std::shared_ptr<engine::Sprite> DataGameXXL::At(const Sprites& list, int numSprite, int group) {
  // The caller must pass an index inside the group; a wrong one is reported, not read.
  if (numSprite < 0 || static_cast<size_t>(numSprite) >= list.size()) {
    engine::Log::Error("[DataGameXXL] fruit group " + std::to_string(group) + " has no sprite " +
                       std::to_string(numSprite) + " (it holds " + std::to_string(list.size()) +
                       ")");
    return nullptr;
  }
  return list[static_cast<size_t>(numSprite)];
}

std::shared_ptr<engine::Sprite> DataGameXXL::GetSpriteFromFruitColorGroup(int numList,
                                                                          int numSprite) const {
  const Sprites* list = Group(numList);
  return list ? At(*list, numSprite, numList) : nullptr;
}

// Copies the vector, but the sprites in it stay shared with this asset.
DataGameXXL::Sprites DataGameXXL::GetListByIndex(int num) const {
  const Sprites* list = Group(num);
  return list ? *list : Sprites{};
}

std::shared_ptr<engine::Sprite> DataGameXXL::GetSpriteByFruitName(std::u16string_view groupName,
                                                                  int numSprite) const {
  auto has = [&](std::u16string_view word) {
    return groupName.find(word) != std::u16string_view::npos;
  };
  // The order of the tests decides, not the position in the name: 紫红 holds both words and gives
  // group 2, because 红 is tested first.
  int group = 5;
  if (groupName.empty()) {
    group = 5;
  } else if (has(u"红")) {
    group = 2;
  } else if (has(u"紫")) {
    group = 1;
  } else if (has(u"橙")) {
    group = 0;
  } else if (has(u"绿")) {
    group = 3;
  } else if (has(u"蓝")) {
    group = 4;
  }
  // Group cannot return null here, as group is between 0 and 5.
  return At(*Group(group), numSprite, group);
}

void DataGameXXL::SetFruitSprite(engine::GameObject* Fruit, int num, int numSprite) const {
  if (!Fruit) return;
  auto* renderer = Fruit->GetComponent<engine::SpriteRenderer>();
  if (!renderer) {
    engine::Log::Warning("[DataGameXXL] " + engine::ToUtf8(Fruit->Name()) +
                         " has no sprite renderer");
    return;
  }
  // A bad group or index yields null, which replaces the sprite the renderer had.
  renderer->sprite = GetSpriteFromFruitColorGroup(num, numSprite);
}

}  // namespace zuvo
