/*
 * Builds the complete JSON tree of a body and returns its top-level element count.
 */
#include "NlohmannParse.h"

#include <nlohmann/json.hpp>

size_t NlohmannParse(const std::string& body) {
  return nlohmann::json::parse(body).size();
}
