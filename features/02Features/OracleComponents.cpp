/*
 * Gathers the registration of five oracle-bone and playground component types behind one call, so
 * the caller needs none of their headers; the calls run in the order written.
 */
#include "features/02Features/OracleComponents.h"

#include "features/02Features/FlowLineOracleCardsMono.h"
#include "features/02Features/FlowLinePlaygroundGBJOnEveryCard.h"
#include "features/02Features/FlowLinePlaygroundOracleMono.h"
#include "features/02Features/LineDrawer.h"
#include "features/02Features/OnEveryOracleCardMono.h"

namespace zuvo::OracleComponents {

void Register() {
  FlowLineOracleCardsMono::Register();
  OnEveryOracleCardMono::Register();
  LineDrawer::Register();
  FlowLinePlaygroundOracleMono::Register();
  FlowLinePlaygroundGBJOnEveryCard::Register();
}

}  // namespace zuvo::OracleComponents
