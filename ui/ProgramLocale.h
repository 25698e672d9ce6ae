#pragma once

#include <QLocale>

namespace torvanel {

// The program speaks German, and writes numbers and dates by German rules,
// whatever the system's locale is.
inline QLocale programLocale() { return QLocale(QLocale::German, QLocale::Germany); }

}  // namespace torvanel
