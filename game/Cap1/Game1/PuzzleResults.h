#pragma once
// Where the counting puzzle hands over its result: the star verdict and the results scene.

// Reports `wrong` wrong clicks out of `total` to the star counter and opens the results scene.
void reportPuzzleResults(int total, int wrong);
