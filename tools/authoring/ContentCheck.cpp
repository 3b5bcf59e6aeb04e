#include "tools/authoring/ContentCheck.h"

namespace zuvo::tools {

int RunContentCheck(const ContentCheckOptions& options, std::ostream& out) { return 0; }

}  // namespace zuvo::tools
