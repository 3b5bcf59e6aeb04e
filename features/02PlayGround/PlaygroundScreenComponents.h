#pragma once
// Registers the playground screen's and the ancient-to-modern cards' component types and methods.
namespace zuvo::PlaygroundScreenComponents {
void Register();
}
