#include "OverlayWindow.h"

#include "ErrorReporter.h"
#include "PictureFileDialog.h"
#include "PreviewFlag.h"
#include "QtArtwork.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QToolBar>
#include <QVBoxLayout>

namespace torvanel {

namespace {

constexpr QSize kClientSize{246, 195};
constexpr int kToolBarHeight = 29;
constexpr QSize kToolButtonSize{23, 22};
constexpr int kSeparatorWidth = 8;

}  // namespace

TForm4::TForm4(QWidget* frame, EditorState& state, std::unique_ptr<FileNameChooser> chooser)
    : QWidget(frame, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      OpenPictureDialog1_(chooser ? std::move(chooser)
                                  : std::make_unique<PictureFileDialog>(
                                        FileDialogKind::Open, QStringLiteral("Overlay|*.bmp"), QStringLiteral("bmp")))
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Eigenes Overlay"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(kClientSize);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setFixedHeight(kToolBarHeight);
    toolBar->setIconSize({16, 16});
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    QWidget* load = toolBar->widgetForAction(
        addToolButton(toolBar, "ToolButton1", "overlay0", QStringLiteral("Bild laden..."), &TForm4::ToolButton1Click));
    QWidget* separator = toolBar->widgetForAction(toolBar->addSeparator());
    separator->setObjectName(QStringLiteral("ToolButton2"));
    separator->setFixedWidth(kSeparatorWidth);
    takeOver_ = addToolButton(toolBar, "ToolButton3", "overlay1", QStringLiteral("Bild übernehmen"),
                              &TForm4::ToolButton3Click);
    takeOver_->setEnabled(false);

    OwnImage_ = new QLabel(this);
    OwnImage_->setObjectName(QStringLiteral("OwnImage"));
    // Natural size from the top-left corner, clipped: a large picture must
    // neither stretch the window nor be shrunk.
    OwnImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    OwnImage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(OwnImage_, 1);

    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(OwnImage_),
                            static_cast<QWidget*>(toolBar), load, toolBar->widgetForAction(takeOver_)})
        setPreviewFlagOnPointerMovement(widget, false, state_);
}

QAction* TForm4::addToolButton(QToolBar* toolBar, const char* name, const char* glyph, const QString& hint,
                                      void (TForm4::*click)())
{
    QAction* action = toolBar->addAction(glyphIcon(glyph), hint);
    // Set in full: the default tool tip would drop the trailing dots.
    action->setToolTip(hint);
    QWidget* button = toolBar->widgetForAction(action);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(kToolButtonSize);
    connect(action, &QAction::triggered, this, click);
    return action;
}

void TForm4::showFromMenu()
{
    if (!placed_) {
        if (const QWidget* frame = parentWidget())
            move(centredPosition(frame->frameGeometry(), expectedOuterSize(*this, frame)));
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void TForm4::ToolButton1Click()
{
    const QString chosen = OpenPictureDialog1_->choose(this);
    if (chosen.isEmpty())
        return;
    // Kept even when the file cannot be read: "Bild übernehmen" reads this name.
    fileName_ = chosen;
    runReportingErrors(this, [&] {
        preview_.LoadFromFile(fileName_.toStdString());
        OwnImage_->setPixmap(QPixmap::fromImage(toQImage(preview_)));
        takeOver_->setEnabled(true);
    });
}

void TForm4::ToolButton3Click()
{
    runReportingErrors(this, [&] { state_.SelectUserPicture(fileName_.toStdString()); });
}

}  // namespace torvanel
