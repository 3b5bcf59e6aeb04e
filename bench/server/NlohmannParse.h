#pragma once
// The baseline: nlohmann's parse of a body, in its own file so nothing is inlined across.
#include <string>

size_t NlohmannParse(const std::string& body);
