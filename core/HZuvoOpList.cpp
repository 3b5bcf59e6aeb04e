// HZuvo's operation log: the local log "本地OpList" (time-stamped, stays on the device) and the
// cloud list "OpList" (uploaded once due). Both are chains newest first, each entry followed by
// " <- ". The cloud list is kept until its upload is confirmed, so a failed send or a logged-out
// user loses nothing; it is bounded like the local log.
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"

namespace zuvo {

namespace {
// Drops the oldest entries (a trailing separator first) until the chain fits; a single entry
// without a separator stays whole.
void TrimChain(std::u16string& chain) {
  while (chain.size() > HZuvo::kOpListMaxChars) {
    size_t cut = chain.rfind(HZuvo::kOpListSeparator);
    if (cut == std::u16string::npos) break;
    chain.resize(cut);
  }
}
}  // namespace

void HZuvo::AddOpList(std::u16string_view str) {
  if (HZuvoExtension::Zuvo_IsNull(str)) return;
  HPrefs& prefs = HPrefs::Me();
  std::u16string log = u"[" + LocalClock::NowText(u"MM-dd HH:mm:ss") + u"] " + std::u16string(str) +
                       std::u16string(kOpListSeparator) + prefs.OplistForLocal();
  TrimChain(log);
  prefs.SetOplistForLocal(log);
}

void HZuvo::AddOpListIntoCloud(std::u16string_view str) {
  if (HZuvoExtension::Zuvo_IsNull(str)) return;
  AddOpList(u"[Cloud]" + std::u16string(str));
  HPrefs& prefs = HPrefs::Me();
  std::u16string entry = std::u16string(str) + std::u16string(kOpListSeparator);
  std::u16string list = entry + prefs.OpListForCloud();
  TrimChain(list);
  IDebug::Debug::Log(HZuvoExtension::Zuvo_AddColor(u"[OP]：", u"red") + list);
  prefs.SetOpListForCloud(list);
  if (opListInFlight_) {
    addedDuringSend_ = entry + addedDuringSend_;
    TrimChain(addedDuringSend_);
    return;  // one upload at a time; the next due entry after it carries these too
  }
  if (!CanSendOpList(list)) return;
  if (seams().SendOpListToPHP && seams().SendOpListToPHP(list)) {
    opListInFlight_ = true;
    addedDuringSend_.clear();
  }
}

void HZuvo::SendOpListIfDue() {
  if (opListInFlight_) return;
  const std::u16string list = HPrefs::Me().OpListForCloud();
  if (HZuvoExtension::Zuvo_IsNull(list) || !CanSendOpList(list)) return;
  if (seams().SendOpListToPHP && seams().SendOpListToPHP(list)) {
    opListInFlight_ = true;
    addedDuringSend_.clear();
  }
}

bool HZuvo::CanSendOpList(std::u16string_view opList) {
  if (static_cast<int64_t>(opList.size()) >= HPrefs::Me().OpListMaxLength()) return true;
  std::u16string triggers = AllConst::SEND_NOW_IF_CONTAINS;
  for (char16_t& c : triggers)
    if (c == u',') c = u'，';
  for (const auto& word : HZuvoExtension::Zuvo_SplitByString(triggers, u"，")) {
    if (HZuvoExtension::Zuvo_IsNull(word)) continue;
    if (opList.find(word) != std::u16string_view::npos) {
      IDebug::Debug::Log(u"发送了oplist到后台");
      return true;
    }
  }
  return false;
}

void HZuvo::ConfirmOpListSent(std::u16string_view sentList) {
  HPrefs& prefs = HPrefs::Me();
  std::u16string stored = prefs.OpListForCloud();
  if (!sentList.empty() && stored.ends_with(sentList)) {
    stored.resize(stored.size() - sentList.size());
    prefs.SetOpListForCloud(stored);
  } else if (opListInFlight_ && stored.starts_with(addedDuringSend_)) {
    // Part of the sent entries was trimmed meanwhile: what came after the send is what is left.
    // (When stored is shorter, every sent entry is gone already and stored holds newer ones.)
    prefs.SetOpListForCloud(addedDuringSend_);
  }
  opListInFlight_ = false;
  addedDuringSend_.clear();
}

void HZuvo::OpListSendFailed() {
  opListInFlight_ = false;
  addedDuringSend_.clear();
}

}  // namespace zuvo
