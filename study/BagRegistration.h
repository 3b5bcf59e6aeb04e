#pragma once
// The bag and the reward buttons' component types and their methods by name (templates and
// scenes call them; the app's code does not).
namespace zuvo {

void RegisterBag();

}  // namespace zuvo
