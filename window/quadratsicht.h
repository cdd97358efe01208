// The square view around the origin that the solver and the drawn
// calculation share: its half side for the farthest point to be shown.
#pragma once

// The half side of the view around the origin that shows a point at
// `weitester` from it with a margin.
long double QuadratHalbeSeite(long double weitester);
