#pragma once
// The white board's rudder: a ship's wheel (OnRudderOnce) that steps the board's glyph through
// its forms and back, runs the five flowing lines while it turns and, once released and gone,
// winds the glyph back to its first form and tells the board to stop the glyph part.
//
// The glyph list of n forms is 0, 1, …, n−1, n−1, …, 1, 0; the progress index into it picks the
// form shown. A touch already shows the second form.
//
// Lifetime: it lives on the board's child "船舵"; the board and the lines are held by Ref (the
// lines' parent is destroyed when the glyph part stops). Its wind-back task runs on itself.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "services/OnRudderOnce.h"
#include "study/02BlackBoard/OnPointParent.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class GameWhiteBlackboardMono;

class OnRudderP : public OnRudderOnce {
 public:
  static constexpr float kWindBackPerFrame = 4;

  // The flowing lines, given by the board when they are made.
  std::vector<engine::Ref<OnPointParent>> allParents;
  // The rudder's base, put at ground height − 0.65 by the board.
  engine::Ref<engine::GameObject> parsForBottom;
  int _progress = 0;
  std::vector<int> _jinBianGuLst;

  static void Describe(engine::FieldList<OnRudderP>& f);
  static void Register();

  // 0 … n−1, n−1 … 0.
  static std::vector<int> BuildGlyphList(int forms);
  static int GetNextSpriteIndex(int index, int direction, int length);

  // Moves the progress by d (wrapping) and shows the form it selects.
  void ChangeGBJ(int direction);
  engine::Task RestRudderRotation(bool clockWise);
  // The form the progress selects; -1 for an empty list.
  int CurrentForm() const;
  // The board it steps (the controller's white board, else the board above it).
  GameWhiteBlackboardMono* Board() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void SetLines(bool running);
  void SetLinesClockWise(bool turnClockWise);
  engine::TaskHandle _windBack;
};

}  // namespace zuvo
