#pragma once
// Reads the fields of one JSON object of a course data file and collects what is wrong with them,
// each message naming the field by its path inside the file ("cards[2].type: missing"). A field of
// the wrong type or an unknown enum name is an error; a key nobody reads is a warning (a typo in
// content would otherwise be silently ignored). It never throws and leaves a target unchanged
// when its field is absent or wrong, so defaults survive.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace zuvo::pinyin {

struct CourseJsonIssues {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  // Errors joined by "; " (the text a failed data asset load reports).
  std::string ErrorText() const;
};

class CourseJsonReader {
 public:
  enum class Need { Optional, Required };

  // `path` is the object's own location ("" for the file's root, "cards[2]").
  CourseJsonReader(const nlohmann::json& object, std::string path, CourseJsonIssues& issues);

  // False (with an error) when the value is not an object; every read then does nothing.
  bool IsObject() const { return isObject_; }
  const std::string& Path() const { return path_; }
  bool Has(const char* key) const;

  void Text(const char* key, std::u16string& out, Need need = Need::Optional);
  void Int(const char* key, int& out, Need need = Need::Optional);
  void Float(const char* key, float& out, Need need = Need::Optional);
  void Bool(const char* key, bool& out, Need need = Need::Optional);
  void TextList(const char* key, std::vector<std::u16string>& out, Need need = Need::Optional);
  void IntList(const char* key, std::vector<int>& out, Need need = Need::Optional);
  void FloatList(const char* key, std::vector<float>& out, Need need = Need::Optional);
  // An enum written by name; `parse` is the enum's own name parser, `what` names it in errors.
  template <class E>
  void Enum(const char* key, E& out, bool (*parse)(std::string_view, E&), const char* what,
            Need need = Need::Optional);

  // Each element of an array of objects, with a reader whose path is "key[i]".
  void Objects(const char* key, const std::function<void(CourseJsonReader&, int)>& each,
               Need need = Need::Optional);
  // A nested object (null counts as absent); `each` runs only for an object.
  void Object(const char* key, const std::function<void(CourseJsonReader&)>& read,
              Need need = Need::Optional);
  // The raw value of a key for callers that accept several shapes; null when absent.
  const nlohmann::json* Raw(const char* key);

  void Error(const char* key, const std::string& reason);
  // Warns about every key of the object that no read asked for. Call after the last read.
  void WarnUnknownKeys();

 private:
  const nlohmann::json* Find(const char* key, Need need);
  std::string FieldPath(const char* key) const;
  void TypeError(const char* key, const char* expected);

  const nlohmann::json& object_;
  std::string path_;
  CourseJsonIssues& issues_;
  bool isObject_ = false;
  std::vector<std::string> seen_;
};

template <class E>
void CourseJsonReader::Enum(const char* key, E& out, bool (*parse)(std::string_view, E&),
                            const char* what, Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  if (!v->is_string()) return TypeError(key, "a name");
  const std::string& name = v->get_ref<const std::string&>();
  E parsed{};
  if (!parse(name, parsed)) return Error(key, std::string("unknown ") + what + " \"" + name + "\"");
  out = parsed;
}

}  // namespace zuvo::pinyin
