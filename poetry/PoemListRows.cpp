/*
 * Fills a set of row objects with a window onto a longer list of poems and grade labels. ShowRows
 * decides which entry each row gets and hands it to a callback; FillRow draws one row in either
 * its grade or its poem form. Rows can be reused for other entries, so a fill overwrites the
 * earlier texts, name and child visibility.
 */
#include "poetry/PoemListRows.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "data/Level.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"

namespace zuvo::poemlist {

bool IsGradeLabel(std::u16string_view entry) {
  return entry.find(u"年级") != std::u16string_view::npos;
}

std::u16string Number(int n) {
  return engine::ToUtf16(std::to_string(n));
}

// A title "A•B" gives "A"; a title that begins with the dot gives an empty text.
std::u16string ShortTitle(std::u16string_view title) {
  const size_t dot = title.find(u'\u2022');
  return std::u16string(dot == std::u16string_view::npos ? title : title.substr(0, dot));
}

void SetPartText(engine::GameObject* part, const std::u16string& value) {
  if (!part) return;
  if (auto* text = part->GetComponentInChildren<engine::Text>(true)) text->SetText(value);
}

bool FillRow(engine::GameObject& row, const std::u16string& entry, bool highlighted,
             std::u16string_view highlightColour, std::u16string_view plainColour) {
  Note* note = row.GetComponent<Note>();
  row.SetName(entry);
  // The button carries the full entry, although the title cell shows only the short form.
  if (note)
    if (engine::GameObject* button = note->Sibling(3)) button->SetName(entry);
  const bool grade = IsGradeLabel(entry);
  if (auto* layout = row.GetComponent<engine::HorizontalLayoutGroup>())
    layout->childAlignment =
        grade ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft;
  size_t index = 0;
  // With six children, a grade shows children 4 and 5 and a poem 0 to 3. Empty children are
  // counted too, so the split stays at index 4.
  for (const auto& child : row.Children()) {
    if (child) child->SetActive(grade ? index >= 4 : index < 4);
    ++index;
  }
  if (!note) return true;
  if (grade) {
    SetPartText(note->Sibling(4), entry);
    return true;
  }
  SetPartText(note->Sibling(0), ShortTitle(entry));
  const Level* level = HZuvo::Me().GetLevelByTitle(entry);
  // Both stay empty without a level record, and writing them below clears what a reused row showed
  // before.
  std::u16string author;
  std::u16string lines;
  if (level) {
    author = level->author;
    for (const std::u16string& line : level->separateLines_WithPuncs) lines += line;
  }
  SetPartText(note->Sibling(1), author);
  SetPartText(note->Sibling(2), lines);
  const engine::Color color =
      HZuvoExtension::Zuvo_ToColor(highlighted ? highlightColour : plainColour);
  for (int part = 0; part <= 2; ++part)
    if (engine::GameObject* p = note->Sibling(part))
      if (auto* image = p->GetComponent<engine::Image>()) image->color = color;
  return level != nullptr;
}

void ShowRows(const std::vector<engine::Ref<engine::GameObject>>& rows,
              const std::vector<std::u16string>& entries, int first,
              const std::function<void(engine::GameObject&, const std::u16string&)>& fill) {
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::GameObject* row = rows[i].Get();
    if (!row) continue;
    row->SetActive(false);
    // With 5 rows, 12 entries and first 10, rows 0 and 1 show entries 10 and 11 and the others
    // stay hidden. A negative first leaves the leading rows hidden.
    const long k = static_cast<long>(first) + static_cast<long>(i);
    if (k < 0 || k >= static_cast<long>(entries.size())) continue;
    row->SetActive(true);
    fill(*row, entries[static_cast<size_t>(k)]);
  }
}

}  // namespace zuvo::poemlist
