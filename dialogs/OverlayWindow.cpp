#include "OverlayWindow.h"

#include "AccessibleRole.h"
#include "ErrorReporter.h"
#include "PictureFileDialog.h"
#include "PictureImage.h"
#include "PixelArt.h"
#include "PreviewFlag.h"
#include "ProgramFont.h"
#include "QtArtwork.h"
#include "WindowFrame.h"
#include "WindowGroup.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace torvanel {

namespace {

constexpr QSize kClientSize{246, 195};
constexpr int kToolBarHeight = 29;
constexpr QSize kToolButtonSize{23, 22};
constexpr int kSeparatorWidth = 8;

}  // namespace

OverlayWindow::OverlayWindow(QWidget* frame, EditorState& state, std::unique_ptr<FileNameChooser> chooser)
    : QWidget(frame, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      openDialog_(chooser ? std::move(chooser)
                          : std::make_unique<PictureFileDialog>(FileDialogKind::Open, QStringLiteral("Overlay|*.bmp"),
                                                                QStringLiteral("bmp")))
{
    // The role first: the title's change is told to screen readers, which
    // makes the window's accessible interface.
    setAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Eigenes Overlay"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(kClientSize);
    setFont(programFont());

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setFixedHeight(kToolBarHeight);
    toolBar->setIconSize({16, 16});
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    QWidget* load = toolBar->widgetForAction(addToolButton(
        toolBar, "ToolButton1", "overlay0", QStringLiteral("Bild laden..."), &OverlayWindow::loadPicture));
    QWidget* separator = toolBar->widgetForAction(toolBar->addSeparator());
    separator->setObjectName(QStringLiteral("ToolButton2"));
    separator->setFixedWidth(kSeparatorWidth);
    takeOver_ = addToolButton(toolBar, "ToolButton3", "overlay1", QStringLiteral("Bild übernehmen"),
                              &OverlayWindow::takeOverPicture);
    takeOver_->setEnabled(false);

    ownImage_ = new PixelArtLabel(this);
    ownImage_->setObjectName(QStringLiteral("OwnImage"));
    // Natural size from the top-left corner, clipped: a large picture must
    // neither stretch the window nor be shrunk.
    ownImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ownImage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(ownImage_, 1);

    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(ownImage_),
                            static_cast<QWidget*>(toolBar), load, toolBar->widgetForAction(takeOver_)})
        setPreviewFlagOnPointerMovement(widget, false, state_);
    if (frame)
        frame->installEventFilter(this);
}

QAction* OverlayWindow::addToolButton(QToolBar* toolBar, const char* name, const char* glyph, const QString& hint,
                                      void (OverlayWindow::*click)())
{
    QAction* action = toolBar->addAction(glyphIcon(glyph), hint);
    // Set in full: the default tool tip would drop the trailing dots.
    action->setToolTip(hint);
    QWidget* button = toolBar->widgetForAction(action);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(kToolButtonSize);
    // A tool bar keeps its buttons out of the Tab order; here they are the
    // window's only controls, so the keyboard must reach them.
    button->setFocusPolicy(Qt::TabFocus);
    connect(action, &QAction::triggered, this, click);
    return action;
}

void OverlayWindow::showFromMenu()
{
    if (!placed_) {
        if (const QWidget* frame = parentWidget())
            centreByOuterEdges(*this, outerGeometry(*frame), frame);
        placed_ = true;
    }
    // A window the user minimised comes back as well.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // Minimising the window must leave the frame on the screen.
    makeTransientForGroup(*this);
    raise();
    activateWindow();
}

bool OverlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::WindowStateChange) {
        // Made a helper of the whole program, the window is no longer
        // minimised with the frame by the window manager itself.
        if (parentWidget()->isMinimized()) {
            if (isVisible() && !isMinimized()) {
                minimisedWithFrame_ = true;
                setWindowState(windowState() | Qt::WindowMinimized);
            }
        } else if (std::exchange(minimisedWithFrame_, false)) {
            setWindowState(windowState() & ~Qt::WindowMinimized);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OverlayWindow::loadPicture()
{
    const QString chosen = openDialog_->choose(this);
    if (!chosen.isEmpty()) {
        // Kept even when the file cannot be read: "Bild übernehmen" reads this name.
        fileName_ = chosen;
        runReportingErrors(this, [&] {
            preview_.LoadFromFile(fileName_.toStdString());
            ownImage_->setPixmap(QPixmap::fromImage(pictureImage(preview_)));
            takeOver_->setEnabled(true);
        });
    }
    // When the dialog or the error box closes, a window manager may give the
    // keyboard to the frame rather than back to a helper window like this
    // one, and the user at the keyboard would be cut off from "Bild
    // übernehmen".
    activateWindow();
}

void OverlayWindow::takeOverPicture()
{
    if (!runReportingErrors(this, [&] { state_.SelectUserPicture(fileName_.toStdString()); }))
        activateWindow();  // after the error box, as after the dialog above
}

}  // namespace torvanel
