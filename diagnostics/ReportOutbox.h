#pragma once
// The error reporter's outbox: reports waiting to leave the device, kept on disk in the
// reporter's own folder ("<data>/error-reports/outbox.json", with each report's details
// document beside it) so that a report survives a failed send and a restart. A report stays
// until its text reached the relay (a status below 400).
//
// Bounds (settings, defaults in Limits): at most 20 reports and 1 MB (texts and documents
// together); adding past them drops the oldest, with a log line each. A failed attempt waits
// retrySeconds, doubling each time (10, 20, 40, 80 s of unscaled time); the fifth failure drops
// the report with a log line. A new run tries every waiting report at once.
//
// Delivery runs in three stages (ZuvoBacktraceReporter's pump): the text, then the document
// with the summary as caption, then, when the document failed, the fallback text. The stage is
// stored, so a report whose text already went is not posted twice.
//
// Files are written to a temporary name and renamed, mode 0600. A broken outbox file is logged
// and set aside ("outbox.json.corrupt"); the reports in it are lost, nothing else. Without a
// folder the outbox lives in memory only. Main thread only.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace zuvo {

class ReportOutbox {
 public:
  enum class Stage { Text, Document, Fallback };

  struct Entry {
    std::string id;    // random hex, unique per report
    std::string kind;  // "crash", "device", "custom", "guest" or "telemetry" (for the log)
    std::string text;
    std::string summary;
    std::string document;  // file name in the folder; "" for a text-only report
    Stage stage = Stage::Text;
    int attempts = 0;   // failed attempts so far
    double dueAt = 0;   // unscaled seconds of this run; not stored
    int64_t bytes = 0;  // text, summary and document together
  };

  struct Limits {
    size_t maxReports = 20;
    int64_t maxBytes = 1024 * 1024;
    int maxAttempts = 5;
    double retrySeconds = 10;
    // The defaults, overridden by "report_outbox_max_reports", "report_outbox_max_bytes",
    // "report_max_attempts" and "report_retry_seconds".
    static Limits FromSettings();
  };

  static constexpr const char* kFileName = "outbox.json";

  ReportOutbox() = default;
  ReportOutbox(std::filesystem::path folder, Limits limits);

  // Reads the stored reports (a missing file is an empty outbox).
  void Load();
  // False when the entry alone is over the byte bound (logged, its document removed).
  bool Add(Entry entry, double now);
  // The oldest report whose time has come; null when none.
  const Entry* Due(double now) const;
  const Entry* Find(std::string_view id) const;
  void SetStage(std::string_view id, Stage stage);
  // The report left: forgotten (its document stays for the clean-up).
  void Delivered(std::string_view id);
  // One failed attempt: retried later, or dropped with its document after the last.
  void Failed(std::string_view id, double now);

  bool IsQueuedDocument(std::string_view fileName) const;
  const std::deque<Entry>& Entries() const { return entries_; }
  size_t Count() const { return entries_.size(); }
  int64_t Bytes() const;
  const std::filesystem::path& Folder() const { return folder_; }
  const Limits& Bounds() const { return limits_; }

  // Writes `bytes` to `path` whole or not at all (engine::WriteFileAtomically, mode 0600),
  // making the folder first; `error` (when given) tells why it failed.
  static bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                  std::string* error = nullptr);
  static std::string NewId();

 private:
  void Save() const;
  void DropOldestBeyondBounds();
  void Drop(std::deque<Entry>::iterator it, std::string_view why);
  void RemoveDocument(const Entry& entry) const;

  std::filesystem::path folder_;
  Limits limits_;
  std::deque<Entry> entries_;
};

}  // namespace zuvo
