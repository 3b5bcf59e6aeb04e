#pragma once
// What the two poem lists share (the poetry screen's list and the listening poem list): a row
// template whose `Note` holds, in order, the title, author and text cells, the button that takes
// the entry's name and the grade cell. A row's children below index 4 make up the poem row, the
// others the grade row; an entry with "年级" in it is a grade label. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zuvo::poemlist {

bool IsGradeLabel(std::u16string_view entry);
std::u16string Number(int n);
// The title up to its first "•" (the whole title without one).
std::u16string ShortTitle(std::u16string_view title);
void SetPartText(engine::GameObject* part, const std::u16string& value);

// Draws one row for its entry: name, alignment, which children show, the texts and, for a poem,
// the cells' colour (`highlightColour` when highlighted). Returns false for a poem without a
// level record, which shows its title alone.
bool FillRow(engine::GameObject& row, const std::u16string& entry, bool highlighted,
             std::u16string_view highlightColour, std::u16string_view plainColour);

// Hides every row, then shows and fills row i with entry first + i while there is one.
void ShowRows(const std::vector<engine::Ref<engine::GameObject>>& rows,
              const std::vector<std::u16string>& entries, int first,
              const std::function<void(engine::GameObject&, const std::u16string&)>& fill);

}  // namespace zuvo::poemlist
