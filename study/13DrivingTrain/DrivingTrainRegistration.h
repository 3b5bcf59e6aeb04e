#pragma once

namespace zuvo {

// The train quiz and its daily twin ("小火车", "小火车-开场复习轮换"): both components and the
// game family (no link controller: each game reports by itself; the sweep removes the template).
void RegisterDrivingTrain();

}  // namespace zuvo
