#pragma once
// The headless demo of the content layer, placed in the scene "测试场景-内容": it makes 日 and then
// 天 the current character and logs what the queries give for each (record, tones, strokes,
// sentence, wiki, poem lines, milestone), lays 天's white strokes out at their stroke places and
// shows its stroke sheet, plays a system sound and the word 天, asks once for a clip that is not
// there, makes 地 current at 2 s and, after the state object's next 10-second sweep, logs that
// 天's cached entries are gone.
//
// Lifecycle: Start starts the task on its own object, so it ends with the scene. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace zuvo {

class ContentDemo : public engine::Component {
 public:
  static constexpr double kChangeAt = 2.0;
  static constexpr double kCheckAt = 11.5;

  static void Describe(engine::FieldList<ContentDemo>& f) {}

 protected:
  void Start() override;

 private:
  engine::Task Run();
  void Report(std::u16string_view word);
  void ShowStrokes(std::u16string_view word);
  // Keys of the single-asset cache owned by `word` (its CurrentWord entries).
  static std::vector<std::u16string> EntriesOf(std::u16string_view word);
};

}  // namespace zuvo
