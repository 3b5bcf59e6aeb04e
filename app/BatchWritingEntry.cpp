/*
 * Fills in the facade's playing link and the dashboard's characters, then loads the review scene.
 */
#include "app/BatchWritingEntry.h"

#include <string>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "engine/core/Log.h"
#include "study/03WriteWord/XXLReviewControllerMono.h"

namespace zuvo {

void StartBatchWriting(std::u16string_view characters) {
  HZuvo& facade = HZuvo::Me();
  engine::Log::Info(u"[App] --batch-writing " + std::u16string(characters));
  // Link and characters go in before the load is requested, so they are in place however soon the
  // scene starts.
  facade.SetPlayingLink(XXLReviewControllerMono::kLinkName);
  facade.Dashboard().xxlRemaningWords.assign(characters);
  facade.LoadScene_XXLReview_03();
}

}  // namespace zuvo
