// Where the desktop's non-client metrics come from, replaceable by the testing seam.
#pragma once

#include "SystemMetrics.h"

#include <functional>

namespace Desktop {

// Fills the record (cbSize already set) and tells whether it could.
using NonClientMetricsSource = std::function<bool(NONCLIENTMETRICSA&)>;
// Replaces the desktop as the source; an empty source restores the desktop.
void SetNonClientMetricsSource(NonClientMetricsSource source);

} // namespace Desktop
