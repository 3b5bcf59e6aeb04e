#pragma once
// The levelled-reading page of a rhyme, on the list template "跨场景的资源/预制体-分级阅读-列表":
// PlaySong shows the named reading's page as rows of character cells with pinyin (the facade's
// GetLeveledReadingContentByName over `rowTemplate`) and reads it along: the sounds before and
// after, the rhyme's recording, the line being read in `subtitle` coloured in step with the
// narration, and each line's cells coloured as their line's timing ("start=length]") says. The
// list of readings and the paging of a full library stay with the poetry screens; this page
// stands in for them.
//
// Lifecycle: PlaySong replaces the page shown before. Its tasks run on this component and end
// with it; the cells are children of the template's parent and go with the copy. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ILeveledReadingPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Text.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace zuvo {

class PlaygroundLevelledReadingMono : public engine::Component, public ILeveledReadingPlayer {
 public:
  // A timed line's place in the recording.
  struct Timing {
    double start = 0;
    double length = 0;
  };

  engine::Ref<engine::GameObject> rowTemplate;  // a row whose first child is the cell template
  engine::Ref<engine::Text> subtitle;           // the line being read
  engine::Ref<engine::Text> pageLabel;          // "页码 " + page
  std::u16string readColor = u"red";            // colour name or code of what has been read

  static void Describe(engine::FieldList<PlaygroundLevelledReadingMono>& f) {
    f.Field("rowTemplate", &PlaygroundLevelledReadingMono::rowTemplate)
        .Field("subtitle", &PlaygroundLevelledReadingMono::subtitle)
        .Field("pageLabel", &PlaygroundLevelledReadingMono::pageLabel)
        .Field("readColor", &PlaygroundLevelledReadingMono::readColor);
  }

  void PlaySong(std::u16string_view name, std::u16string_view page, bool canSetLink) override;
  // The page has no list of rhymes to return to: logs "[PlaygroundLevelledReadingMono]
  // SwitchIntoListPage: 没有儿歌列表" and leaves the page as it is.
  void SwitchIntoListPage() override;

  // "H:M:S.f=H:M:S.f" before a line's first "]" as seconds; nullopt for a line without "0:0" or
  // a timing that does not read.
  static std::optional<Timing> ReadTiming(std::u16string_view line);
  // The line's text: after its timing, without pinyin notes.
  static std::u16string LineText(std::u16string_view line);

  // The page's rows, and how many of its cells have been read so far.
  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return rows_; }
  int ReadCells() const { return readCells_; }
  const std::u16string& Playing() const { return playing_; }

 private:
  engine::Task ReadAlong(std::vector<std::u16string> lines,
                         std::vector<std::shared_ptr<engine::AudioClip>> clips);
  engine::Task ColourRow(engine::Ref<engine::GameObject> row, std::u16string text, Timing timing,
                         double recordingStart);
  void ClearPage();
  engine::AudioSource* Source();

  std::vector<engine::Ref<engine::GameObject>> rows_;
  std::u16string playing_;
  int readCells_ = 0;
};

}  // namespace zuvo
