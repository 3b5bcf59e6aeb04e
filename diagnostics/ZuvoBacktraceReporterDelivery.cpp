// ZuvoBacktraceReporter's delivery: the pump that takes the outbox's reports one at a time, one
// delivery attempt (text, document with caption, clean-up, fallback text), and the clean-up of
// the reporter's own old documents.
#include <algorithm>
#include <memory>

#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "core/PhoneMask.h"
#include "data/HPrefs.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/net/Address.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {
using Debug = IDebug::Debug;
using Stage = ReportOutbox::Stage;

// Counted over files sorted newest first; documents still queued beyond this position are kept as
// well, so the folder can hold more than four.
constexpr size_t kKeptDocuments = 4;

// Outbox times are real time, so a paused or slowed game does not hold back deliveries. Without a
// current engine the clock reads 0.
double Unscaled() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().Time().UnscaledTimeSeconds() : 0;
}

// True for an empty text too, because find_first_not_of then finds nothing.
bool Blank(std::string_view t) {
  return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Changes ASCII letters only; the bytes of multi-byte UTF-8 characters pass through as they are.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string MaskedForLog(const std::string& text) {
  return PhoneMask::MaskPhonesInText(text, engine::ToUtf8(HPrefs::Me().UserPhoneNumber()));
}
}  // namespace

bool ZuvoBacktraceReporter::RelaysOn() {
  if (engine::http::HasAddress("report_message_url")) return true;
  // The flag limits this to one line per reporter. A setting that exists but is not accepted as an
  // address gets a warning, a missing one a plain log line.
  if (!relaysOffLogged_) {
    if (engine::Settings::Current().Has("report_message_url"))
      Debug::LogWarning("[ZuvoBacktraceReporter] refused http address for report_message_url: "
                        "reports stay on this device");
    else
      Debug::Log(
          "[ZuvoBacktraceReporter] report_message_url is not set: reports stay on this device");
    relaysOffLogged_ = true;
  }
  return false;
}

void ZuvoBacktraceReporter::OnUploadSuccess() {
  pumpAsked_ = true;
}

engine::Task ZuvoBacktraceReporter::PumpOutbox() {
  for (;;) {
    // Reports wait while the relay is unset; one is delivered at a time.
    co_await engine::Until([this] {
      // The address is part of the condition, so a due report stays in the outbox until the relay
      // is set, and so does a request made through pumpAsked_.
      return (pumpAsked_ || outbox_.Due(Unscaled()) != nullptr) &&
             engine::http::HasAddress("report_message_url");
    });
    // Cleared before the delivery starts, so a request made while a report is being sent survives
    // and wakes the next round.
    pumpAsked_ = false;
    const ReportOutbox::Entry* due = outbox_.Due(Unscaled());
    // Happens when pumpAsked_ alone ended the wait. The flag is already cleared, so the loop goes
    // back to waiting instead of spinning.
    if (!due) continue;
    // Made before it is awaited (g++ 12 and temporaries inside co_await).
    engine::Task delivery = DeliverReport_zandor_20260818(due->id);
    co_await std::move(delivery);
  }
}

engine::Task ZuvoBacktraceReporter::DeliverReport_zandor_20260818(std::string id) {
  const ReportOutbox::Entry* entry = outbox_.Find(id);
  if (!entry) co_return;
  // Copied now: the outbox may drop or change the entry while the posts run.
  const std::string text = entry->text;
  const std::string summary = entry->summary;
  const std::string document = entry->document;
  // An attempt resumes at the stage the entry has reached: a report whose text already went out
  // starts at its document and does not send the text twice.
  Stage stage = entry->stage;
  // There is nothing to send, so the report is closed as delivered instead of being tried again.
  if (Blank(text)) {
    outbox_.Delivered(id);
    co_return;
  }
  const std::filesystem::path docPath = document.empty() || outbox_.Folder().empty()
                                            ? std::filesystem::path()
                                            : outbox_.Folder() / document;
  std::error_code ec;
  const bool hasDocument = !docPath.empty() && std::filesystem::is_regular_file(docPath, ec);
  // Shared with the callback, so the result has a valid place to land even if a sender still holds
  // the callback after this task is gone. It is set back to false before each later post, or an
  // earlier success would count for the next one.
  auto ok = std::make_shared<bool>(false);
  auto keep = [ok](bool result) { *ok = result; };
  try {
    if (stage == Stage::Text) {
      // Tasks are made before they are awaited (g++ 12 and temporaries inside co_await).
      engine::Task post = HZuvoExtension::Zuvo_SendReportToTelegram_zandor_20260818(
          this, text, summary, !hasDocument, hasDocument, std::string(), keep);
      co_await std::move(post);
      if (!*ok) {
        outbox_.Failed(id, Unscaled());
        co_return;
      }
      if (!hasDocument) {
        outbox_.Delivered(id);
        co_return;
      }
      stage = Stage::Document;
      // Recorded before the document is tried, so a failure from here on does not bring the text
      // back.
      outbox_.SetStage(id, stage);
    }
    if (stage == Stage::Document) {
      *ok = false;
      // The file may have vanished since the text was sent. Then nothing is posted, the result
      // stays false and the fallback below takes over.
      if (hasDocument) {
        std::vector<std::string> attachments{docPath.string()};
        std::function<void()> cleanup = [this] { CleanupOldZuvoErrorFiles(); };
        engine::Task send = HZuvoExtension::Zuvo_SendToTelegramFile(
            this, std::string(), std::move(attachments), std::move(cleanup), summary, keep);
        co_await std::move(send);
      }
      if (*ok) {
        outbox_.Delivered(id);
        co_return;
      }
      Debug::LogWarning("⚠️ 附件上传失败，降级补发一条纯文本摘要");
      stage = Stage::Fallback;
      // The fallback runs in this same attempt. If it fails too, the next attempt starts here and
      // skips the document.
      outbox_.SetStage(id, stage);
    }
    *ok = false;
    std::string marked = summary + "｜⚠️附件上传失败";
    engine::Task fallback = HZuvoExtension::Zuvo_SendReportToTelegram_zandor_20260818(
        this, text, std::move(marked), true, false, std::string(), keep);
    co_await std::move(fallback);
    if (*ok)
      outbox_.Delivered(id);
    else
      outbox_.Failed(id, Unscaled());
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("[ZuvoBacktraceReporter] delivery failed: ") +
                      MaskedForLog(e.what()));
    // Stages already recorded stay recorded, so an exception costs only the step it interrupted.
    outbox_.Failed(id, Unscaled());
  } catch (...) {
    Debug::LogWarning("[ZuvoBacktraceReporter] delivery failed");
    outbox_.Failed(id, Unscaled());
  }
}

void ZuvoBacktraceReporter::CleanupOldZuvoErrorFiles() {
  ClearLogBuffer();
  const std::filesystem::path folder = ReportFolder();
  if (folder.empty()) return;
  struct File {
    std::filesystem::path path;
    std::filesystem::file_time_type time;
  };
  std::vector<File> files;
  std::error_code ec;
  // If the folder cannot be opened, the error_code form gives an end iterator and the list stays
  // empty.
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code itemError;
    if (!item.is_regular_file(itemError)) continue;
    const std::string name = Lower(item.path().filename().string());
    // Only names with one of these words are candidates; "_details_" is what
    // BuildReportFilePath_zandor_20260818 puts into its names. Other files in the folder are left
    // alone.
    if (name.find("details") == std::string::npos && name.find("snap") == std::string::npos)
      continue;
    files.push_back({item.path(), item.last_write_time(itemError)});
  }
  // Newest first. Equal times are ordered by name, descending, which keeps the result independent
  // of the directory's order.
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) {
    if (a.time != b.time) return a.time > b.time;
    return a.path.filename() > b.path.filename();
  });
  // With seven candidates, positions 4, 5 and 6 are looked at and the four newest are not touched.
  for (size_t i = kKeptDocuments; i < files.size(); ++i) {
    const std::string name = files[i].path.filename().string();
    if (outbox_.IsQueuedDocument(name)) continue;  // still waiting to be sent
    Debug::Log("🧹 删除旧附件文件：" + MaskedForLog(name));
    std::error_code removeError;
    // remove returns false without an error when the file was already gone, hence the separate
    // "not removed" text.
    if (!std::filesystem::remove(files[i].path, removeError) || removeError)
      Debug::LogWarning("⚠️ 删除失败：" + MaskedForLog(files[i].path.string()) + " -> " +
                        (removeError ? removeError.message() : std::string("not removed")));
  }
}

}  // namespace zuvo
