/*
 * Turns the type name in a content file into a new record of the matching class, and fills a
 * record from its JSON. Both Create overloads end in one table of factories; the JSON overload
 * first checks the "type" field and words the errors. ReadJson is a separate step on a record that
 * exists already: it runs the record's own Describe against a ContentReader.
 */
#include "data/ContentAsset.h"

#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/ContentReader.h"
#include "data/DataAllLevels.h"
#include "data/DataAllLinks.h"
#include "data/DataArray.h"
#include "data/DataClips.h"
#include "data/DataConfig.h"
#include "data/DataDayScript.h"
#include "data/DataDogGame.h"
#include "data/DataGameBoss.h"
#include "data/DataGameXXL.h"
#include "data/DataIdiom.h"
#include "data/DataIdiomTable.h"
#include "data/DataImages.h"
#include "data/DataLeveledReading.h"
#include "data/DataManager.h"
#include "data/DataPoemLayout.h"
#include "data/DataPoetryLinesPos.h"
#include "data/DataPrefabs.h"
#include "data/DataScriptAndPrefab.h"
#include "data/DataValues.h"
#include "data/DataWordBase.h"
#include "data/DataWordCuJiang.h"
#include "data/DataWordStrokeConfig.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/DataWordYellow.h"
#include "data/OpenGiftBoxThemeSO.h"

namespace zuvo {

namespace {
using Factory = std::pair<std::string_view, std::function<std::shared_ptr<ContentAsset>()>>;

template <class T>
Factory Make() {
  // The stored name is a view taken from a temporary T, so TypeName must return text that outlives
  // the object, as the string literal in ZUVO_CONTENT_TYPE does.
  return {T().TypeName(), [] { return std::make_shared<T>(); }};
}

const std::vector<Factory>& Factories() {
  // Built on the first call and kept until the program ends. A record type left out of this list
  // is unknown to Create, even when its class exists.
  static const std::vector<Factory> factories = {
      Make<DataWordBase>(),         Make<DataWordWhiteAndRed>(),
      Make<DataWordYellow>(),       Make<DataWordCuJiang>(),
      Make<DataWordStrokeConfig>(), Make<DataConfig>(),
      Make<DataAllLevels>(),        Make<DataLeveledReading>(),
      Make<DataIdiomTable>(),       Make<DataIdiom>(),
      Make<DataPoetryLinesPos>(),   Make<DataClips>(),
      Make<DataDayScript>(),        Make<DataGameXXL>(),
      Make<DataPrefabs>(),          Make<DataManager>(),
      Make<DataAllLinks>(),         Make<DataValues>(),
      Make<DataImages>(),           Make<DataArray>(),
      Make<DataPoemLayout>(),       Make<DataScriptAndPrefab>(),
      Make<OpenGiftBoxThemeSO>(),   Make<OpenGiftBoxThemeManagerSO>(),
      Make<DataDogGame>(),          Make<DataGameBoss>(),
  };
  return factories;
}
}  // namespace

bool ContentAsset::ReadJson(const nlohmann::json& json, std::string& error) {
  ContentReader reader(json, "", error, std::string(TypeName()));
  // Without this, Finish would reject "type" as an unknown field of a record whose Describe
  // doesn't declare it.
  reader.Skip("type");
  Describe(reader);
  // Has to come after Describe, which declares the names that Finish compares the file's keys
  // with.
  return reader.Finish();
}

std::shared_ptr<ContentAsset> ContentAsset::Create(std::string_view type) {
  for (const auto& [name, make] : Factories())
    if (name == type) return make();
  return nullptr;
}

std::shared_ptr<ContentAsset> ContentAsset::Create(const nlohmann::json& json, std::string& error) {
  if (!json.is_object()) {
    error = "field (record): expected an object with a \"type\"";
    return nullptr;
  }
  auto type = json.find("type");
  if (type == json.end() || !type->is_string()) {
    error = "field type: missing (the record type, such as \"DataWordBase\")";
    return nullptr;
  }
  // The new record still has its default field values here. On success error is left untouched.
  auto made = Create(type->get<std::string>());
  if (!made) error = "field type: unknown record type \"" + type->get<std::string>() + "\"";
  return made;
}

std::vector<std::string_view> ContentAsset::TypeNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, make] : Factories()) names.push_back(name);
  return names;
}

}  // namespace zuvo
