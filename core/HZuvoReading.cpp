// Levelled reading, nursery rhymes and text pacing: choosing the lesson's rhyme, laying out
// rhymes and poems as rows of character cells, the story scripts, the pacing weights and the
// colouring tasks that follow narration.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <stdexcept>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/IAllWordsInThreeParts.h"
#include "core/ILeveledReadingPlayer.h"
#include "core/Note.h"
#include "data/AllConst.h"
#include "data/ContentDict.h"
#include "data/DataDayScript.h"
#include "data/DataLeveledReading.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "data/MyLeveledReading.h"
#include "data/MyWord.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Prototype.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/ContentSizeFitter.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/LayoutGroup.h"
#include "engine/render/ui/Text.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

// A mark listed here gets a cell of its own in CreateEveryWordOnEachLine, and one at the end of a
// text is left out of the pacing units. ASCII punctuation is not listed and is gathered there as
// note text instead.
constexpr std::u16string_view kMarks = u"、，。？：；！“”《》【】（）";
constexpr std::u16string_view kListTemplate = u"预制体-分级阅读-列表";
constexpr std::u16string_view kAllWordsTemplate = u"预制体-词条";
constexpr std::u16string_view kAllWordsLink = u"词条-音形义";
constexpr std::u16string_view kDefaultStory = u"!默认轮";
constexpr size_t kMaxCellsInARow = 16;
constexpr float kCrowdedRowScale = 0.95f;

bool IsMark(char16_t c) {
  return kMarks.find(c) != std::u16string_view::npos;
}
bool IsCjk(char16_t c) {
  return c >= 0x4E00 && c <= 0x9FA5;
}

engine::Text* TextOf(engine::GameObject* g) {
  return g ? g->GetComponent<engine::Text>() : nullptr;
}

// The per-unit time of narration over `units`: a text of no weight has no pace and is coloured
// at once.
float PerUnit(float audioLength, float units) {
  // The tests are written as negations so that a NaN also ends in 0. Otherwise 12 seconds over 10
  // units gives 1.2 seconds a unit.
  if (!(units > 0) || !(audioLength > 0) || !std::isfinite(audioLength)) return 0;
  return audioLength / units;
}

// The title row is centred on its content: children in the middle, stretched to the row, the
// row as wide as they need.
void CentreTitleRow(engine::GameObject* row, bool zeroLeftMargin) {
  if (auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>()) {
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = true;
    // Rhymes drop the template's left margin for the title, while poems pass false and keep it.
    if (zeroLeftMargin) layout->padding.left = 0;
  }
  auto* fitter = HZuvoExtension::Zuvo_TryGetComponent<engine::ContentSizeFitter>(row);
  fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
}

// Scales the rows' common parent once when a row holds more than 16 objects.
void ShrinkCrowdedRows(const std::vector<engine::Ref<engine::GameObject>>& rows,
                       engine::GameObject* parent) {
  if (!parent) return;
  // Stops at the first crowded row, so several long rows still shrink the parent only once.
  // ChildCount includes the template cell, which stays in the row beside its copies, so sixteen
  // cells already pass the limit.
  for (const auto& row : rows) {
    if (row && row->ChildCount() > kMaxCellsInARow) {
      parent->SetLocalScale(parent->LocalScale() * kCrowdedRowScale);
      return;
    }
  }
}

// Returns null when the template cannot be loaded or has no root object, and the callers test for
// that before they use the copy.
engine::GameObject* CopyTemplate(HZuvo& facade, std::u16string_view name,
                                 engine::GameObject* parent) {
  std::u16string path = std::u16string(AllConst::Path_CrossScene_Assets) + std::u16string(name);
  auto tpl = facade.MyLoad<engine::Template>(path, UserType::CurrentScene);
  if (!tpl || !tpl->Root()) return nullptr;
  return engine::Instantiate(tpl->Root(), parent);
}

}  // namespace

// ---- the collection ----

const ContentDict<MyLeveledReading>& HZuvo::myLeveledReadingDict() {
  // Static, because the method returns a reference: the empty collection has to outlive the call
  // when nothing could be loaded.
  static const ContentDict<MyLeveledReading> kEmpty;
  // Loaded on first use. A failed load leaves the member null, so the next call tries again.
  if (!_myLeveledReadingDict)
    _myLeveledReadingDict =
        MyLoad<DataLeveledReading>(AllConst::Path_SO_Data_LeveledReading, UserType::CurrentGame);
  return _myLeveledReadingDict ? _myLeveledReadingDict->leveledReadingDict : kEmpty;
}

// ---- choosing the lesson's rhyme ----

int HZuvo::GetErGeWeight(std::u16string_view contents,
                         std::u16string_view currentRoundLearnedWords) {
  const std::u16string pure = HZuvoExtension::Zuvo_ToPureChineses(contents);
  int weight = 0;
  for (size_t i = 0; i < pure.size(); ++i) {
    if (currentRoundLearnedWords.find(pure[i]) == std::u16string_view::npos) continue;
    // A learned character scores 100 where it first appears and 1 for each repeat, so variety
    // outweighs repetition. With 大 learned, the text 大小大 scores 100 + 0 + 1 = 101; with 小 learned
    // too, it scores 201.
    weight += pure.find(pure[i]) == i ? 100 : 1;
  }
  return weight;
}

// Picks the rhyme with the highest weight and returns its name and page. When no rhyme scores, it
// records the reason and falls back to a random one, so the name is empty only if there is nothing
// to draw.
std::pair<std::u16string, std::u16string> HZuvo::GetErGeNameByLearnedWords(
    std::u16string_view curLevelWords) {
  const std::u16string words(curLevelWords);
  IDebug::Debug::Log(u"[HZuvo] 本次要匹配的字是" + HZuvoExtension::Zuvo_AddColor(words));
  const ContentDict<MyLeveledReading>& dict = myLeveledReadingDict();
  std::u16string reason;
  if (dict.Size() == 0) {
    reason = u"the levelled-reading collection is missing or empty";
  } else {
    int best = 0;
    // Pointers into the collection spare a copy for each better candidate. They hold because the
    // collection is not changed during the walk.
    const std::u16string* bestName = nullptr;
    const MyLeveledReading* bestRecord = nullptr;
    for (const auto& [name, record] : dict) {
      std::u16string joined;
      for (const auto& line : record.contents) joined += line;
      int weight = GetErGeWeight(joined, words);
      // Strictly greater, from a start of 0: a rhyme without a learned character is never chosen
      // here, and on a tie the one met first stays.
      if (weight > best) {
        best = weight;
        bestName = &name;
        bestRecord = &record;
      }
    }
    if (bestRecord) return {*bestName, bestRecord->page};
    reason = u"no rhyme holds a character of the lesson";
  }
  std::vector<std::u16string> names;
  for (const auto& [name, record] : dict) names.push_back(name);
  // An empty collection has nothing to draw from.
  std::u16string chosen = HZuvoExtension::Zuvo_GetRandomOne(names);
  const MyLeveledReading* record = dict.Find(chosen);
  // The exception is built but not thrown. It only carries the reason into the record, and the
  // method goes on to return the fallback.
  RecordException(
      std::make_exception_ptr(std::runtime_error(engine::ToUtf8(reason))),
      u"获取儿歌内容失败，Error in GetErGeNameByLearnedWords() method. \nInput parameter: " +
          words + u". \nException: " + reason + u"\n新的儿歌名: " + chosen);
  return {chosen, record ? record->page : std::u16string()};
}

engine::GameObject* HZuvo::CreateAndPlayCurrentLeveledReadingForThisRound(
    std::u16string_view curLevelWords, engine::GameObject* parent) {
  auto [name, page] = GetErGeNameByLearnedWords(curLevelWords);
  if (name.empty()) {
    IDebug::Debug::LogWarning("[HZuvo] no rhyme to read: the list is not opened");
    return nullptr;
  }
  // Stored before the list is copied from its template, so the title is already in the preferences
  // when the player starts. A copy without a player is still returned, after a warning.
  HPrefs::Me().SetLevelReadingTitle(name);
  engine::GameObject* copy = CopyTemplate(*this, kListTemplate, parent);
  if (!copy) return nullptr;
  copy->SetAsFirstSibling();
  if (auto* player = copy->GetComponent<ILeveledReadingPlayer>()) {
    player->PlaySong(name, page, false);
  } else {
    IDebug::Debug::LogWarning(u"[HZuvo] 没有找到分级阅读的播放器：" + copy->Name());
  }
  return copy;
}

namespace {

// The rhyme the table's "完成" will open, when one holds a character of the lesson (the same
// choice as GetErGeNameByLearnedWords, without its log lines and fallback).
std::u16string LikelyRhyme(const ContentDict<MyLeveledReading>& dict, std::u16string_view words) {
  int best = 0;
  std::u16string name;
  for (const auto& [n, record] : dict) {
    std::u16string joined;
    for (const auto& line : record.contents) joined += line;
    const int weight = HZuvo::GetErGeWeight(joined, words);
    // This has to remain the same strict comparison as in GetErGeNameByLearnedWords. With another
    // tie rule, one rhyme's recording would be warmed and a different one opened.
    if (weight > best) best = weight, name = n;
  }
  return name;
}

}  // namespace

void HZuvo::WarmLeveledReadingRecording(std::u16string_view curLevelWords,
                                        engine::Component& host) {
  const std::u16string rhyme = LikelyRhyme(myLeveledReadingDict(), curLevelWords);
  // No match means the reading will draw a rhyme at random, which cannot be foreseen, so nothing
  // is warmed.
  if (rhyme.empty() || !engine::Engine::HasCurrent()) return;
  // Decoded while the table shows: the frame that opens the reading does not decode it; a table
  // closed first leaves the load to the reading itself.
  WarmClips({engine::ToUtf8(std::u16string(AllConst::Path_Audio_LeveledReading) + rhyme)}, host);
}

engine::GameObject* HZuvo::CreateAndShowAllWordsInThreeParts(std::u16string_view curLevelWords,
                                                             engine::GameObject* parent) {
  // Set before the view is created and initialised, so the link is already in place while the view
  // builds itself.
  SetPlayingLink(kAllWordsLink);
  engine::GameObject* copy = CopyTemplate(*this, kAllWordsTemplate, parent);
  if (!copy) return nullptr;
  if (auto* view = copy->GetComponent<IAllWordsInThreeParts>()) view->Initialize(curLevelWords);
  return copy;
}

// ---- rows of cells ----

HZuvo::LeveledReadingContent HZuvo::GetLeveledReadingContentByName(
    std::u16string_view name, engine::GameObject* parentModel) {
  // Stays empty when the rhyme or the row template is missing. Otherwise it gathers the raw lines,
  // one row object for each line, and the clips in playing order.
  LeveledReadingContent out;
  const MyLeveledReading* record = myLeveledReadingDict().Find(name);
  if (!record) {
    IDebug::Debug::LogWarning(u"[HZuvo] 没有这首儿歌：" + std::u16string(name));
    return out;
  }
  if (HZuvoExtension::Zuvo_IsNull(parentModel)) {
    IDebug::Debug::LogError("[HZuvo] GetLeveledReadingContentByName: no row template");
    return out;
  }
  out.lines = record->contents;
  // The first line decides for the whole rhyme: if it holds "0:0", the lines are taken to start
  // with a time stamp in square brackets.
  const bool timed = !out.lines.empty() && out.lines[0].find(u"0:0") != std::u16string::npos;
  engine::GameObject* parent = parentModel->Parent();
  for (size_t i = 0; i < out.lines.size(); ++i) {
    engine::GameObject* row = engine::Instantiate(parentModel, parent);
    row->SetActive(true);
    row->SetName(u"第" + TextForm(static_cast<int>(i + 1)) + u"行");
    std::u16string text = out.lines[i];
    if (timed) {
      size_t close = text.find(u']');
      if (close != std::u16string::npos) {
        // The row is named after its stamp, and the stamp is cut from the text. "[0:05]小白兔" names
        // the row "[0:05", with the opening bracket kept, and leaves 小白兔 to lay out. A line
        // without a closing bracket keeps its numbered name and full text.
        row->SetName(text.substr(0, close));
        text = text.substr(close + 1);
      }
    }
    // Done after the stamp is removed, so the title marks enclose only the title. They are in
    // kMarks and therefore become cells too.
    if (i == 0) {
      text = u"《" + text + u"》";
      CentreTitleRow(row, true);
    }
    engine::Ref<engine::GameObject> rowRef(row);
    // Notes stand in square brackets here. The -1 turns off the numbering of marks, so a mark that
    // ends the line takes the row's name instead.
    if (row->ChildCount() > 0)
      CreateEveryWordOnEachLine(text, row->Child(0), u"[-]", -1);
    else
      IDebug::Debug::LogError(u"[HZuvo] 行模板没有字模板：" + row->Name());
    out.rows.push_back(rowRef);
  }
  // Has to follow the loop, because the child counts are complete only once every row has its
  // cells.
  ShrinkCrowdedRows(out.rows, parent);
  // The order of the clips is their playing order: a timed rhyme gets a lead clip and its own
  // recording before the closing clip, an untimed one the closing clip alone. Clips that are not
  // found are skipped, so a position in the list does not identify a clip.
  if (timed) {
    if (auto c = GetAudioBySO(9, 0)) out.clips.push_back(std::move(c));
    if (auto c = GetAudioByType(name, AllConst::Path_Audio_LeveledReading, UserType::CurrentWord))
      out.clips.push_back(std::move(c));
  }
  if (auto c = GetAudioBySO(9, 1)) out.clips.push_back(std::move(c));
  return out;
}

HZuvo::PlayingContent HZuvo::GetPlayingContentByName(std::u16string_view name,
                                                     engine::GameObject* parentModel) {
  PlayingContent out;
  const Level* level = GetLevelByTitle(name);
  if (!level) {
    IDebug::Debug::LogWarning(u"[HZuvo] 没有这首诗：" + std::u16string(name));
    return out;
  }
  if (HZuvoExtension::Zuvo_IsNull(parentModel)) {
    IDebug::Debug::LogError("[HZuvo] GetPlayingContentByName: no row template");
    return out;
  }
  std::vector<std::u16string> rows;
  const std::u16string& titled = level->titleWithPinyin;
  // Keeps the title up to the bullet, so "A•B" becomes "《A》". Without a bullet the whole title is
  // used.
  rows.push_back(u"《" + titled.substr(0, titled.find(u"•")) + u"》");
  rows.insert(rows.end(), level->lines.begin(), level->lines.end());
  engine::GameObject* parent = parentModel->Parent();
  if (parent)
    if (auto* layout = parent->GetComponent<engine::LayoutGroup>())
      layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // Runs on through all rows, so the marks of a poem are numbered in one sequence. Starting at 0
  // makes the title's opening mark set it to 1; the title's closing mark is then "@1" and the
  // first mark of the next row "@2".
  int counter = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::GameObject* row = engine::Instantiate(parentModel, parent);
    row->SetActive(true);
    // Row names are padded to two characters, so row 3 is "03" and row 12 stays "12". The title is
    // row "00".
    std::u16string index = TextForm(static_cast<int>(i));
    if (index.size() < 2) index.insert(index.begin(), u'0');
    row->SetName(index);
    if (i == 0) CentreTitleRow(row, false);
    engine::Ref<engine::GameObject> rowRef(row);
    if (row->ChildCount() > 0)
      counter = CreateEveryWordOnEachLine(rows[i], row->Child(0), u"{-}", counter);
    out.rows.push_back(rowRef);
  }
  out.clips = GetAllPoetryClipsByTitle(name, true, UserType::CurrentLink);
  return out;
}

// Walks the line once. Each Chinese character or listed mark becomes a cell, and everything else
// is collected as a possible note. A note is applied to the previous cell when the next cell is
// reached, so in the data it needs a character or mark after it. Returns the number for the next
// mark, or lineIdx unchanged if that was negative.
int HZuvo::CreateEveryWordOnEachLine(std::u16string_view currentLine, engine::GameObject* textModel,
                                     std::u16string_view seperates, int lineIdx) {
  if (HZuvoExtension::Zuvo_IsNull(textModel)) {
    IDebug::Debug::LogError("[HZuvo] CreateEveryWordOnEachLine: no cell template");
    return lineIdx;
  }
  // The separator text holds the opening and closing sign around a hyphen: "[-]" gives "[" and
  // "]". Without a closing sign only notes in angle brackets are recognised.
  HZuvoExtension::Texts marks = HZuvoExtension::Zuvo_SplitByString(seperates, u"-");
  const std::u16string open = marks.empty() ? std::u16string() : marks[0];
  const std::u16string close = marks.size() < 2 ? std::u16string() : marks[1];
  engine::GameObject* container = textModel->Parent();
  const std::u16string rowName = container ? container->Name() : std::u16string();

  std::u16string pending;
  engine::Ref<engine::GameObject> previousCell;
  engine::Ref<engine::Text> previousPinyin;
  std::u16string previousChar;
  int counter = lineIdx;

  // The note belongs to the cell before it; one before the line's first character has none.
  auto applyNote = [&](std::u16string_view from, std::u16string_view to) {
    // The note is read out before pending is emptied. Emptying comes before the test for a
    // previous cell, so a note at the very start of a line is dropped and does not slip to a later
    // character.
    std::u16string note = HZuvoExtension::Zuvo_GetBetweenAB(pending, from, to);
    pending.clear();
    if (!previousCell) return;
    if (engine::Text* pinyin = previousPinyin.Get()) pinyin->text = note;
    // A noted character is renamed with its reading: 行 followed by "[háng]" becomes "行háng$".
    // Characters listed in _stillFindOriginalPath keep their plain name, though their pinyin text
    // still changes.
    if (_stillFindOriginalPath.find(previousChar) == std::u16string_view::npos ||
        previousChar.empty())
      previousCell->SetName(previousChar + note + u"$");
  };

  for (size_t k = 0; k < currentLine.size(); ++k) {
    const char16_t x = currentLine[k];
    const bool mark = IsMark(x);
    if (!mark && !IsCjk(x)) {
      pending += x;
      continue;
    }
    // At most one of the two forms is applied for each cell, since the first empties pending. Text
    // without a closing sign stays in pending and is joined by whatever follows.
    if (!close.empty() && pending.find(close) != std::u16string::npos) applyNote(open, close);
    if (pending.find(u'>') != std::u16string::npos) applyNote(u"<", u">");

    const std::u16string ch(1, x);
    engine::GameObject* cell = engine::Instantiate(textModel, container);
    cell->SetActive(true);
    cell->SetName(ch);
    engine::Text* pinyinText = nullptr;
    if (auto* note = cell->GetComponent<Note>()) {
      pinyinText = TextOf(note->Sibling(0));
      if (engine::Text* character = TextOf(note->Sibling(1))) character->text = ch;
    }
    // A character starts with its default reading, which a note after it may overwrite once the
    // next cell is reached. Marks show no pinyin.
    if (pinyinText) pinyinText->text = mark ? std::u16string() : GetConfigByWord(ch).pinYin;

    if (mark) {
      if (counter < 0) {
        // Only a mark that is the line's last code unit takes the row's name. In a timed rhyme
        // this puts the line's time stamp on that cell.
        if (k + 1 == currentLine.size()) cell->SetName(rowName);
      } else if (counter == 0) {
        // The title's opening mark: counted, but it takes no note.
        counter = 1;
        previousChar = ch;
        continue;
      } else {
        // In a poem the running number goes into the cell's name, and the cell's first child is
        // renamed and switched on. The counter moves on only after the name is set.
        cell->SetName(u"@" + TextForm(counter));
        if (cell->ChildCount() > 0) {
          engine::GameObject* first = cell->Child(0);
          first->SetName(u"140@");
          first->SetActive(true);
        }
        ++counter;
      }
    }
    // Updated at the end of the step, because applyNote above still needs the cell from the step
    // before.
    previousPinyin.Reset(pinyinText);
    previousCell.Reset(cell);
    previousChar = ch;
  }
  return counter;
}

// ---- story scripts ----

std::shared_ptr<DataDayScript> HZuvo::LoadZuvoDrama(std::u16string_view dramaName) {
  return MyLoad<DataDayScript>(
      std::u16string(AllConst::Path_EveryRoundStory) + std::u16string(dramaName),
      UserType::CurrentScene);
}

std::shared_ptr<DataDayScript> HZuvo::LoadCurrentStorySO() {
  return LoadZuvoDrama(kDefaultStory);
}

// Reads the story's JSON directly and returns the clip paths it names, each once, in the order
// they first appear. No engine, no file or an unexpected shape gives an empty or shorter list, not
// an error.
std::vector<std::string> HZuvo::CurrentStoryClipPaths() {
  std::vector<std::string> out;
  if (!engine::Engine::HasCurrent()) return out;
  const std::string path = engine::ToUtf8(std::u16string(AllConst::Path_EveryRoundStory) +
                                          std::u16string(kDefaultStory));
  const std::filesystem::path file = engine::Engine::Current().Assets().Resolve(
      path, engine::AssetTraits<DataDayScript>::Extensions());
  if (file.empty()) return out;
  nlohmann::json json;
  std::string error;
  if (!engine::ReadJsonFile(file, json, error)) return out;  // the story's own load reports it
  const auto points = json.find("threePoints");
  if (points == json.end() || !points->is_array()) return out;
  for (const auto& point : *points) {
    if (!point.is_object()) continue;
    const auto items = point.find("allItemsInCurrentPoint");
    if (items == point.end() || !items->is_array()) continue;
    for (const auto& item : *items) {
      if (!item.is_object()) continue;
      const auto clip = item.find("clip");
      // The type is tested before get, which throws on a value that is not a string. The search
      // through the list so far keeps a clip shared by several items from being listed twice.
      if (clip != item.end() && clip->is_string() && !clip->get<std::string>().empty() &&
          std::find(out.begin(), out.end(), clip->get<std::string>()) == out.end())
        out.push_back(clip->get<std::string>());
    }
  }
  return out;
}

// ---- pacing ----

float HZuvo::GetWeightByWord(std::u16string_view aStr) {
  // The weight is the share of narration time for the whole text passed in, not a sum over its
  // characters. Anything unlisted, such as a space, quotation mark or bracket, weighs 0 and takes
  // no time.
  if (aStr.empty()) return 0;
  if (HZuvoExtension::Zuvo_IsPureChineseWord(aStr) || HZuvoExtension::Zuvo_IsPureNumber(aStr) ||
      aStr.find(u'$') != std::u16string_view::npos)
    return 1;
  if (aStr == u"！" || aStr == u"。" || aStr == u"？" || aStr == u"：") return 1;
  if (aStr == u"，" || aStr == u"；") return 0.8f;
  if (aStr == u"、") return 0.5f;
  return 0;
}

float HZuvo::GetUnitsByContent(std::u16string_view content) {
  // One closing mark is left out of the count, as the voice has ended by then. "小白兔，跑。" counts 3 +
  // 0.8 + 1 = 4.8 units, so 9.6 seconds of audio give 2 seconds a unit.
  if (!content.empty() && IsMark(content.back())) content.remove_suffix(1);
  float units = 0;
  for (size_t i = 0; i < content.size(); ++i) units += GetWeightByWord(content.substr(i, 1));
  return units;
}

engine::Task HZuvo::IEDoColor_WholeText(engine::Ref<engine::Text> text, float audioLength,
                                        std::u16string myColor) {
  if (!text) co_return;
  // A copy of the plain text is needed, because each step below overwrites the text with a
  // coloured version and must start again from the original.
  const std::u16string content = text->text;
  if (content.empty()) co_return;
  const float perUnit = PerUnit(audioLength, GetUnitsByContent(content));
  for (size_t i = 0; i < content.size(); ++i) {
    // Fetched anew in every step: the text object can disappear while the task waits, and the task
    // then ends quietly.
    engine::Text* t = text.Get();
    if (!t) co_return;
    t->text = HZuvoExtension::Zuvo_ColorByIndex(content, static_cast<int>(i), myColor);
    // Characters of weight 0 do not wait, so the colour moves on to the next one within the same
    // frame.
    float wait = perUnit * GetWeightByWord(std::u16string_view(content).substr(i, 1));
    if (wait > 0) co_await engine::Seconds(wait);
  }
}

engine::Task HZuvo::IEDoColor_EveryLine(engine::Ref<engine::Text> text,
                                        std::vector<std::u16string> contents, float audioLength,
                                        std::u16string myColor) {
  std::u16string joined;
  for (const auto& line : contents) joined += line;
  if (!text || joined.empty()) co_return;
  // The pace comes from all lines together, so one recording covers them at a steady rate. Only
  // the mark that closes the last line is left out of the count.
  const float perUnit = PerUnit(audioLength, GetUnitsByContent(joined));
  for (const std::u16string& line : contents) {
    for (size_t j = 0; j < line.size(); ++j) {
      engine::Text* t = text.Get();
      if (!t) co_return;
      // Replaces the whole text, so just the current line is on show while it is being coloured.
      t->text = HZuvoExtension::Zuvo_ColorByIndex(line, static_cast<int>(j), myColor);
      float wait = perUnit * GetWeightByWord(std::u16string_view(line).substr(j, 1));
      if (wait > 0) co_await engine::Seconds(wait);
    }
  }
}

engine::Task HZuvo::IEDoColor_ByThirds(engine::Ref<engine::Text> text, float audioLength,
                                       std::u16string myColor) {
  if (!text) co_return;
  const std::u16string content = text->text;
  if (content.empty()) co_return;
  const int n = static_cast<int>(content.size());
  // Rounds up, so the first steps take the larger shares and the last takes what remains. Seven
  // characters end at 3, 6 and 7; four end at 2, 4 and 4, where the last step repeats the full
  // colouring.
  const int third = (n + 2) / 3;
  const float wait = audioLength > 0 && std::isfinite(audioLength) ? audioLength / 3 : 0;
  for (int end : {third, std::min(2 * third, n), n}) {
    engine::Text* t = text.Get();
    if (!t) co_return;
    // The range includes its last index, hence end - 1. It starts at 0 each time, so the parts
    // coloured earlier stay coloured.
    t->text = HZuvoExtension::Zuvo_ColorByRange(content, 0, end - 1, myColor);
    if (wait > 0) co_await engine::Seconds(wait);
  }
}

// ---- stacking and drawing ----

engine::GameObject* HZuvo::VerticalAlign(engine::GameObject* parent, float interval) {
  if (HZuvoExtension::Zuvo_IsNull(parent)) {
    IDebug::Debug::LogError("[HZuvo] VerticalAlign: no parent");
    return parent;
  }
  if (parent->ChildCount() == 0) return parent;
  engine::GameObject* first = parent->Child(0);
  float a = 0;
  if (auto* sprite = first->GetComponent<engine::SpriteRenderer>())
    a = sprite->LocalBounds().width * std::abs(first->LossyScale().x);
  // Read once before the loop, because the loop moves the first child as well.
  const engine::Vec3 origin = first->Position();
  for (size_t i = 0; i < parent->ChildCount(); ++i) {
    // Neighbours end up a + interval apart. With a = 2 and interval = 0.5 the offsets are -0.5, 2
    // and 4.5; only the spacing matters, as the parent is centred on its children afterwards.
    const float fi = static_cast<float>(i);
    parent->Child(i)->SetPosition({origin.x, origin.y + a * fi + (fi - 1) * interval, 0});
  }
  HZuvoExtension::Zuvo_CenterOnChildren(parent);
  return parent;
}

std::vector<std::u16string> HZuvo::GetAFromB(const std::vector<std::u16string>& BList,
                                             int listACount, std::u16string_view targetStr) {
  if (listACount <= 0 || BList.empty()) return {};
  // Positions are shuffled instead of texts, so no entry is drawn twice, although equal texts at
  // different positions can both appear.
  std::vector<size_t> order(BList.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  order = HZuvoExtension::Zuvo_DisOrder(order);
  // A request for more than the list holds yields the whole list, shuffled.
  order.resize(std::min(order.size(), static_cast<size_t>(listACount)));
  std::vector<std::u16string> drawn;
  drawn.reserve(order.size());
  for (size_t i : order) drawn.push_back(BList[i]);
  // Guarantees that the target is among the results, even if BList does not contain it. It
  // replaces a random entry, so the count stays the same.
  if (std::find(drawn.begin(), drawn.end(), targetStr) == drawn.end()) {
    int at = HZuvoExtension::Zuvo_RandomOne(std::pair{0, static_cast<int>(drawn.size())});
    drawn[static_cast<size_t>(at)] = std::u16string(targetStr);
  }
  return drawn;
}

}  // namespace zuvo
