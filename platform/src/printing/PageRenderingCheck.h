// A check the print's page rendering runs first, replaceable by the testing seam so that a
// rendering that throws can be brought about.
#pragma once

#include <functional>

// Runs before each page a print renders; what it throws, the rendering throws. An empty check
// runs nothing.
void SetPageRenderingCheck(std::function<void()> check);
