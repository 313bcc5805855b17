// One step of the boundary proposal's running target: the students wanted in
// this level and every level above it.
#pragma once

// trunc(percent × students × 0.01 + target), formed in extended precision with
// 0.01 held as the double nearest to 1/100. For percentages 0 to 100 and up to
// 1000 students this is target + ⌊percent × students / 100⌋: each level's share
// is rounded down on its own before the shares are summed.
int CumulativeTarget(int percent, float students, int target);
