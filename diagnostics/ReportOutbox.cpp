/*
 * Keeps unsent reports in a queue, oldest first, and mirrors it to a JSON file so that they
 * survive a restart. After Load, a sender asks Due for an entry and answers with SetStage,
 * Delivered or Failed; a change made by these is saved at once. The queue is bounded by count and
 * by bytes, and an entry dropped for space or after too many failures takes its document file with
 * it. With an empty folder path the queue lives in memory only.
 */
#include "diagnostics/ReportOutbox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace zuvo {

namespace {
constexpr const char* kLog = "[ReportOutbox] ";
constexpr int64_t kMaxFileBytes = 16 * 1024 * 1024;

// These names are written to the file and read back by StageOf, so the two must change together.
const char* StageName(ReportOutbox::Stage stage) {
  switch (stage) {
    case ReportOutbox::Stage::Text:
      return "text";
    case ReportOutbox::Stage::Document:
      return "document";
    case ReportOutbox::Stage::Fallback:
      return "fallback";
  }
  return "text";
}

ReportOutbox::Stage StageOf(const std::string& name) {
  if (name == "document") return ReportOutbox::Stage::Document;
  if (name == "fallback") return ReportOutbox::Stage::Fallback;
  // An unknown or missing name starts the report again from the text stage.
  return ReportOutbox::Stage::Text;
}

// A stored document name must stay a plain file name inside the folder.
bool PlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

// A missing or unreadable file counts as 0 bytes, so such a report is weighed by its texts alone.
int64_t FileSize(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : static_cast<int64_t>(size);
}
}  // namespace

ReportOutbox::Limits ReportOutbox::Limits::FromSettings() {
  const engine::Settings& s = engine::Settings::Current();
  // The struct's own values are the defaults, and out-of-range settings are pulled in: 0 attempts
  // becomes 1, and 500 becomes 100.
  Limits l;
  l.maxReports = static_cast<size_t>(std::max<int64_t>(
      1, s.GetInt("report_outbox_max_reports", static_cast<int64_t>(l.maxReports))));
  l.maxBytes = std::max<int64_t>(1024, s.GetInt("report_outbox_max_bytes", l.maxBytes));
  l.maxAttempts =
      static_cast<int>(std::clamp<int64_t>(s.GetInt("report_max_attempts", l.maxAttempts), 1, 100));
  l.retrySeconds = static_cast<double>(std::clamp<int64_t>(
      s.GetInt("report_retry_seconds", static_cast<int64_t>(l.retrySeconds)), 1, 3600));
  return l;
}

ReportOutbox::ReportOutbox(std::filesystem::path folder, Limits limits)
    : folder_(std::move(folder)), limits_(limits) {}

std::string ReportOutbox::NewId() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 4; ++i) {
    // Each value gives eight digits, lowest first: 0x1234abcd becomes "dcba4321". Four of them
    // make an id of 32 characters.
    uint32_t v = device();
    for (int k = 0; k < 8; ++k) id += kHex[(v >> (4 * k)) & 0xF];
  }
  return id;
}

bool ReportOutbox::WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                       std::string* error) {
  std::error_code ec;
  // The error code is not looked at: if the folder is missing, the write below fails and gives the
  // reason.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::string why;
  const bool ok = engine::WriteFileAtomically(path, bytes, why);
  if (!ok && error) *error = why;
  return ok;
}

void ReportOutbox::Load() {
  entries_.clear();
  if (folder_.empty()) return;
  const std::filesystem::path file = folder_ / kFileName;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  std::string text;
  // A file over the limit is not read; the text stays empty, fails to parse and takes the same
  // set-aside path as a damaged one.
  if (FileSize(file) <= kMaxFileBytes) {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // With exceptions turned off, bad input yields a discarded value, which the is_object test
  // rejects.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("reports") || !doc["reports"].is_array()) {
    engine::Log::Warning(std::string(kLog) + "unreadable outbox set aside; its reports are lost");
    std::filesystem::rename(file, file.string() + ".corrupt", ec);
    return;
  }
  for (const auto& r : doc["reports"]) {
    if (!r.is_object()) continue;
    auto text_of = [&r](const char* key) {
      return r.contains(key) && r[key].is_string() ? r[key].get<std::string>() : std::string();
    };
    Entry e;
    e.id = text_of("id");
    e.kind = text_of("kind");
    e.text = text_of("text");
    e.summary = text_of("summary");
    e.document = text_of("document");
    e.stage = StageOf(text_of("stage"));
    // Failed alone tests the limit, so an entry loaded at the maximum still gets one try. If the
    // limit falls from 8 to 5, a count of 7 loads as 5, and the next failure drops the report.
    if (r.contains("attempts") && r["attempts"].is_number_integer())
      e.attempts = std::clamp(r["attempts"].get<int>(), 0, limits_.maxAttempts);
    if (e.id.empty() || e.text.empty()) continue;
    if (!e.document.empty() && !PlainName(e.document)) e.document.clear();
    // The size is not stored in the file, so it is measured again from the texts and the document.
    e.bytes = static_cast<int64_t>(e.text.size() + e.summary.size()) +
              (e.document.empty() ? 0 : FileSize(folder_ / e.document));
    e.dueAt = 0;  // a new run tries at once
    entries_.push_back(std::move(e));
  }
  if (!entries_.empty())
    engine::Log::Info(std::string(kLog) + std::to_string(entries_.size()) +
                      " report(s) waiting from an earlier run");
  // The limits may be lower now than in the run that saved the file.
  DropOldestBeyondBounds();
}

void ReportOutbox::Save() const {
  if (folder_.empty()) return;
  nlohmann::json list = nlohmann::json::array();
  for (const Entry& e : entries_) {
    list.push_back({{"id", e.id},
                    {"kind", e.kind},
                    {"text", e.text},
                    {"summary", e.summary},
                    {"document", e.document},
                    {"stage", StageName(e.stage)},
                    {"attempts", e.attempts}});
  }
  nlohmann::json doc = {{"reports", list}};
  // Texts are valid UTF-8 by construction; replace rather than throw if one is not.
  const std::string bytes = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string error;
  if (!WriteFileAtomically(folder_ / kFileName, bytes, &error))
    engine::Log::Warning(std::string(kLog) + "cannot write the outbox: " + error);
}

int64_t ReportOutbox::Bytes() const {
  int64_t total = 0;
  for (const Entry& e : entries_) total += e.bytes;
  return total;
}

bool ReportOutbox::Add(Entry entry, double now) {
  // Zero means that the caller has not measured the entry.
  if (entry.bytes == 0)
    entry.bytes =
        static_cast<int64_t>(entry.text.size() + entry.summary.size()) +
        (entry.document.empty() || folder_.empty() ? 0 : FileSize(folder_ / entry.document));
  // Refused here because DropOldestBeyondBounds never removes the last entry for its size; an
  // oversized report would push out all the others and stay.
  if (entry.bytes > limits_.maxBytes) {
    engine::Log::Warning(std::string(kLog) + "a " + entry.kind + " report of " +
                         std::to_string(entry.bytes) +
                         " bytes is over the outbox's bound; dropped");
    RemoveDocument(entry);
    return false;
  }
  entry.dueAt = now;
  entries_.push_back(std::move(entry));
  DropOldestBeyondBounds();
  Save();
  return true;
}

void ReportOutbox::DropOldestBeyondBounds() {
  bool dropped = false;
  // With a bound of 5000 bytes and entries of 2000, 2000 and 3000, the total of 7000 costs the
  // oldest entry; the remaining 5000 is not over the bound, so the loop ends.
  while (entries_.size() > limits_.maxReports ||
         (entries_.size() > 1 && Bytes() > limits_.maxBytes)) {
    Drop(entries_.begin(), "the outbox is full");
    dropped = true;
  }
  if (dropped) Save();
}

void ReportOutbox::Drop(std::deque<Entry>::iterator it, std::string_view why) {
  engine::Log::Warning(std::string(kLog) + "oldest " + it->kind +
                       " report dropped: " + std::string(why));
  RemoveDocument(*it);
  // Erasing invalidates iterators and entry pointers, and the file is not rewritten here; the
  // caller saves.
  entries_.erase(it);
}

void ReportOutbox::RemoveDocument(const Entry& entry) const {
  if (entry.document.empty() || folder_.empty()) return;
  std::error_code ec;
  std::filesystem::remove(folder_ / entry.document, ec);
}

// Returns the oldest entry whose time has come, so one that waits for a retry does not hold up
// those behind it. The pointer leads into the queue and must not be kept across calls that remove
// entries.
const ReportOutbox::Entry* ReportOutbox::Due(double now) const {
  for (const Entry& e : entries_)
    if (e.dueAt <= now) return &e;
  return nullptr;
}

const ReportOutbox::Entry* ReportOutbox::Find(std::string_view id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

void ReportOutbox::SetStage(std::string_view id, Stage stage) {
  for (Entry& e : entries_) {
    if (e.id != id) continue;
    e.stage = stage;
    // Saved so that a restart resumes at this stage.
    Save();
    return;
  }
}

void ReportOutbox::Delivered(std::string_view id) {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return;
  entries_.erase(it);
  Save();
}

void ReportOutbox::Failed(std::string_view id, double now) {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return;
  ++it->attempts;
  if (it->attempts >= limits_.maxAttempts) {
    engine::Log::Warning(std::string(kLog) + "a " + it->kind + " report dropped after " +
                         std::to_string(it->attempts) + " failed attempts");
    RemoveDocument(*it);
    entries_.erase(it);
  } else {
    // The wait doubles with each failure: with retrySeconds at 30 it is 30, 60, then 120 s.
    // attempts is at least 1 here. The due time is not saved, so a restart tries at once.
    it->dueAt = now + limits_.retrySeconds * std::ldexp(1.0, it->attempts - 1);
    engine::Log::Info(std::string(kLog) + "send failed (attempt " + std::to_string(it->attempts) +
                      "); next try in " + std::to_string(static_cast<int>(it->dueAt - now)) + " s");
  }
  Save();
}

bool ReportOutbox::IsQueuedDocument(std::string_view fileName) const {
  // Entries without a document are skipped, or an empty file name would match them.
  for (const Entry& e : entries_)
    if (!e.document.empty() && e.document == fileName) return true;
  return false;
}

}  // namespace zuvo
