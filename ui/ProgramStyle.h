#pragma once

#include <QProxyStyle>
#include <QString>

namespace torvanel {

// The desktop's style as the program uses it: unchanged, but for the icons
// of the buttons that a menu bar and a tool bar keep for what does not fit,
// which are made when they are first drawn. The style makes each from a
// picture file whose format is guessed by loading every image plugin, and
// a window that fits its bar never shows them.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes over `desktop`.
    explicit ProgramStyle(QStyle* desktop);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Puts the program's style in place of the application's, before any
// window is made.
void useProgramStyle();

// The name of the desktop's style, with the program's style in place or
// not: what a style of a window's own part is made from.
QString desktopStyleName();

}  // namespace torvanel
