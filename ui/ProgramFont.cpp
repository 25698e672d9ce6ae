#include "ProgramFont.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace torvanel {

QFont programFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont titleFont()
{
    QFont font;
    // An inscription-like face where it is installed, else the bold serif
    // that the package brings.
    font.setFamilies({QStringLiteral("Lithograph"), QStringLiteral("URW Bookman"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(21);
    return font;
}

void fitTextIntoLabel(QLabel& label)
{
    QFont font = label.font();
    // What the text inks, below the top where the label sets its first line.
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        const QRect ink = metrics.tightBoundingRect(label.text());
        const int width = std::max(ink.width(), metrics.horizontalAdvance(label.text()));
        return width <= label.width() && metrics.ascent() + ink.bottom() < label.height();
    };
    while (!fits() && font.pixelSize() > 1)
        font.setPixelSize(font.pixelSize() - 1);
    label.setFont(font);
}

}  // namespace torvanel
