// The view of the plot: the world rectangle shown on the surface, one value
// wherever the whole view is needed.
#pragma once

// xmin at the left edge, ymax at the top. Required: xmax > xmin, ymax > ymin.
struct TAnsicht {
    long double xmin, xmax, ymin, ymax;
};
