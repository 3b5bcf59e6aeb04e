#pragma once
// One item of the match-pairs game: a picture (left column) or a pinyin button (right), with the
// option's text, its rectangle, its springy button and, for a picture, its sticker image.
#include <string>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace zuvo::pinyin {

class JuicyButton;

struct MatchableItem {
  MatchableItem(std::u16string text, engine::RectTransform* rect, bool isLeft,
                engine::Image* contentImage);

  std::u16string Text;
  engine::Ref<engine::RectTransform> Rect;
  bool IsLeft = false;
  bool IsMatched = false;
  engine::Ref<JuicyButton> JuicyBtn;
  engine::Ref<engine::Image> ContentImage;

  engine::GameObject* Object() const;
};

}  // namespace zuvo::pinyin
