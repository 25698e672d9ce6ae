#pragma once

class QTabBar;

namespace torvanel {

// Tells a tab strip to screen readers as a page tab list whose current tab
// says it is selected, and says it is focused only while the strip has the
// keyboard focus. (Qt 6.4 tells the current tab as focused and none as
// selected; Qt 6.8 tells it as focused wherever the focus is.) Set before
// the strip's first tab is added.
void tellTabsToScreenReaders(QTabBar* strip);

}  // namespace torvanel
