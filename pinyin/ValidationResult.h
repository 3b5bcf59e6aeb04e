#pragma once
// The outcome of checking authored data: errors (the data cannot work as meant), warnings
// (it works but is probably not what the author wanted) and infos. Checking only reports; it
// never changes the data.
#include <string>
#include <vector>

namespace zuvo::pinyin {

struct ValidationMessage {
  std::u16string message;
  int cardIndex = -1;  // the card the message is about, -1 for the whole asset
};

struct ValidationResult {
  std::vector<ValidationMessage> errors;
  std::vector<ValidationMessage> warnings;
  std::vector<ValidationMessage> infos;

  bool HasErrors() const { return !errors.empty(); }
  bool HasWarnings() const { return !warnings.empty(); }
  bool HasInfos() const { return !infos.empty(); }
  void AddError(std::u16string message, int index = -1) {
    errors.push_back({std::move(message), index});
  }
  void AddWarning(std::u16string message, int index = -1) {
    warnings.push_back({std::move(message), index});
  }
  void AddInfo(std::u16string message, int index = -1) {
    infos.push_back({std::move(message), index});
  }
};

}  // namespace zuvo::pinyin
