#pragma once

#include <QString>

namespace torvanel {

// The name that Save As writes under: the path the dialog returned, with
// ".bmp" appended unless those four characters stand anywhere in it (case
// matters, and a folder name counts too).
inline QString SaveAsFileName(const QString& chosen)
{
    const QString extension = QStringLiteral(".bmp");
    return chosen.contains(extension, Qt::CaseSensitive) ? chosen : chosen + extension;
}

}  // namespace torvanel
