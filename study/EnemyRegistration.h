#pragma once
// The road enemies' component types and their methods by name: EnemyAIMono, Health, EnemyDie
// and EnemyMasterMono.
namespace zuvo {

void RegisterEnemies();

}  // namespace zuvo
