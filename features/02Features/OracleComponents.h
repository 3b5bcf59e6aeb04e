#pragma once
// Registers the oracle-bone card page, its card and line, and the playground variant with its
// card, each with its serialised fields.
namespace zuvo::OracleComponents {
void Register();
}  // namespace zuvo::OracleComponents
