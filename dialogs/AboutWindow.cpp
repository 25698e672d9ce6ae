#include "AboutWindow.h"

#include "ArtworkCatalogue.h"
#include "PictureImage.h"
#include "PixelArt.h"
#include "PreviewFlag.h"
#include "ProgramFont.h"
#include "QtArtwork.h"
#include "WindowPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace torvanel {

namespace {

constexpr QSize kClientSize{225, 207};
constexpr QPoint kLogoPlace{16, 8};
constexpr QRect kButtonPlace{40, 168, 153, 25};

struct LabelRow {
    const char* name;
    QRect place;
    const char* text;
    bool title;
};

constexpr std::array kLabels{
    LabelRow{"Label3", {16, 80, 193, 26}, "EDIT V1.0A", true},
    LabelRow{"Label1", {16, 112, 201, 13}, "Ein Werk des Torvanel-Projekts", false},
    LabelRow{"Label2", {8, 136, 209, 13}, "Kontakt: über die Projektseite", false},
};

constexpr const char* kLogoFile = "logo/LOGO.bmp";

// The logo's size from its header alone (a Windows bitmap with a 40-byte
// header, the rows stored bottom-up), so that the window is laid out at
// start and the picture is decoded only when the window is first shown.
QSize logoSize()
{
    const auto bytes = artwork::file(kLogoFile);
    if (!bytes || bytes->size() < 26)
        return {};
    const auto field = [&](std::size_t at) {
        return static_cast<std::int32_t>((*bytes)[at] | (*bytes)[at + 1] << 8 | (*bytes)[at + 2] << 16
                                         | static_cast<std::uint32_t>((*bytes)[at + 3]) << 24);
    };
    return {field(18), std::abs(field(22))};
}

// The logo with its white left out, so that the window's face shows through.
QPixmap logoPixmap()
{
    Picture logo;
    if (const auto bytes = artwork::file(kLogoFile))
        logo.LoadFromBytes(*bytes);
    // Automatic transparency: the key is the bottom-left pixel's colour, white.
    logo.Transparent = true;
    return QPixmap::fromImage(pictureImage(logo, SeeThrough::PictureKey));
}

}  // namespace

AboutWindow::AboutWindow(QWidget* frame, EditorState& state)
    : QDialog(frame, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Info..."));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(kClientSize);
    setFont(programFont());
    setPreviewFlagOnPointerMovement(this, false, state);

    logo_ = new PixelArtLabel(this);
    logo_->setObjectName(QStringLiteral("Image1"));
    logo_->setGeometry({kLogoPlace, logoSize()});
    setPreviewFlagOnPointerMovement(logo_, false, state);

    for (const LabelRow& row : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(row.text), this);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setGeometry(row.place);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (row.title)
            label->setFont(titleFont());
        labels_.push_back(label);
        setPreviewFlagOnPointerMovement(label, false, state);
    }

    auto* ok = new QPushButton(glyphIcon("ok"), QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(kButtonPlace);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setPreviewFlagOnPointerMovement(ok, false, state);
}

void AboutWindow::showModal()
{
    if (!placed_) {
        move(centredPosition(screen()->geometry(), expectedOuterSize(*this, parentWidget())));
        placed_ = true;
    }
    exec();
}

void AboutWindow::showEvent(QShowEvent* event)
{
    // What only the shown window needs: the logo's pixels, and the faces'
    // measures to fit the texts by. Hidden from start-up on, the window
    // costs neither until it is first opened.
    if (logo_->pixmap().isNull()) {
        logo_->setPixmap(logoPixmap());
        for (QLabel* label : labels_)
            fitTextIntoLabel(*label);
    }
    QDialog::showEvent(event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace torvanel
