/*
 * Runs the editor's main window: it builds the bars, palette, map-window area and menus, then
 * starts the editing state and fixes the frame's size. The New and Open commands, dropped files
 * and openMapFiles() all get their window from CreateMapWindow(). The list mapWindows_ keeps the
 * open map windows, most recently active first: activation moves a window to the front and closing
 * takes it out. After such a change refreshMenuBar() merges the front window's menus with the
 * frame's own. Closing the frame closes the map windows first and is refused if one of them stays
 * open.
 */
#include "TForm1.h"

#include "AboutWindow.h"
#include "MenuMerge.h"
#include "ModeTextStatusBar.h"
#include "OverlayWindow.h"
#include "PictureDialogs.h"
#include "PiecePalette.h"
#include "PreviewFlag.h"
#include "QtArtwork.h"
#include "TForm2.h"
#include "ToolBar1.h"
#include "WindowArrangement.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace torvanel {

namespace {

using Item = MenuItemSpec<TForm1>;
using K = QKeySequence;

constexpr std::array kKarte{
    Item{"Neu1", "&Neu", K::New, &TForm1::Neu1Click},
    Item{"ffnen1", "Ö&ffnen...", K::Open, &TForm1::ffnen1Click},
    Item{"N1", "-", K::UnknownKey, nullptr},
    Item{"Beenden1", "&Beenden", K::Quit, &TForm1::Beenden1Click},
};
constexpr std::array kOverlay{
    Item{"Benutzen1", "&Laden und benutzen...", K::UnknownKey, &TForm1::Benutzen1Click},
};
constexpr std::array kFenster{
    Item{"Nebeneinander1", "&Nebeneinander", K::UnknownKey, &TForm1::Nebeneinander1Click},
    Item{"berlappend1", "Ü&berlappend", K::UnknownKey, &TForm1::berlappend1Click},
    Item{"AlleFensterschlieen1", "Alle s&chließen", K::UnknownKey, &TForm1::AlleFensterschlieen1Click},
    Item{"N2", "-", K::UnknownKey, nullptr},
    Item{"Symboleanordnen1", "&Symbole anordnen", K::UnknownKey, &TForm1::Symboleanordnen1Click},
};
constexpr std::array kInfo{
    Item{"berTorvanelEdit1", "Ü&ber Torvanel-Edit...", K::UnknownKey, &TForm1::berTorvanelEdit1Click},
};
// The number is the group that MergeMenus() sorts and replaces by. Overlay and Fenster share group
// 3, so an active map window with a menu of group 3 takes the place of both.
constexpr std::array kMenus{
    MenuSpec<TForm1>{"Karte1", "&Karte", 0, kKarte},
    MenuSpec<TForm1>{"Overlay1", "&Overlay", 3, kOverlay},
    MenuSpec<TForm1>{"Fenster1", "&Fenster", 3, kFenster},
    MenuSpec<TForm1>{"Info1", "&Info", 4, kInfo},
};

// The frame's face where it is installed, else the desktop's own at the
// same 8 points.
QFont frameFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    if (!QFontInfo(font).exactMatch())
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Set after the face is chosen, since the desktop's font brings its own size.
    font.setPointSize(8);
    return font;
}

// The map files among dropped items: local files named *.bmp.
QStringList droppedMapFiles(const QMimeData& data)
{
    QStringList paths;
    // Other items are passed over: a drop of a.BMP and b.txt yields only a.BMP.
    for (const QUrl& url : data.urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
            paths.append(url.toLocalFile());
    return paths;
}

}  // namespace

// The open dialog is made through dialogs_, so dialogs_ must be declared before it in the class.
// It is made once and used again for each Open command.
TForm1::TForm1(EditorState& state, std::unique_ptr<MapFileDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), state_(state),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<PictureDialogs>()),
      OpenPictureDialog1(dialogs_->makeOpenPictureDialog())
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kCaption);
    setFont(frameFont());
    setAcceptDrops(true);

    StatusBar1 = new ModeTextStatusBar(this);
    setStatusBar(StatusBar1);
    state_.attachModeText(*StatusBar1);

    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolBar_ = new ToolBar1(state_, client);
    column->addWidget(toolBar_);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    PageControl1 = new PiecePalette(state_, client);
    row->addWidget(PageControl1);
    mdiArea_ = new QMdiArea(client);
    mdiArea_->setObjectName(QStringLiteral("ClientArea"));
    mdiArea_->setBackground(palette().button());
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The stretch of 1 gives the map-window area all the width that the palette leaves.
    row->addWidget(mdiArea_, 1);
    column->addLayout(row, 1);
    setCentralWidget(client);

    // Pointer movement over the frame and its controls sets the flag that
    // takes the map windows' previews away; the map-window area's empty
    // background leaves it alone.
    for (QWidget* w : std::initializer_list<QWidget*>{this, client, StatusBar1})
        setPreviewFlagOnPointerMovement(w, true, state_);

    menus_ = buildMenus<TForm1>(kMenus, this);
    refreshMenuBar();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TForm1::subWindowActivated);

    FormCreate();
    // Must follow the building of the menus, because the height of the filled menu bar goes into
    // the frame's size.
    keepClientSize();
}

// Starts the editing state and registers the two tool cursors in the table that each map window
// receives through its context.
void TForm1::FormCreate()
{
    state_.start();
    cursors_.Register(kCorrectionCursorNumber, builtInCursor("EMPTYCURSOR"));
    cursors_.Register(kFillCursorNumber, builtInCursor("CROSS"));
}

void TForm1::keepClientSize()
{
    // The user cannot drag the frame's size; the client area below the menu
    // bar is 789 x 526. Maximising lifts the limit (changeEvent).
    const QSize size(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // Equal minimum and maximum fix the size. With a menu bar 22 high, for example, the frame is
    // 789 x 548.
    setMinimumSize(size);
    setMaximumSize(size);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Full screen lifts the limit too. A change to a state with neither flag, such as
        // restoring the window, puts the fixed size back.
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            keepClientSize();
        }
    }
    QMainWindow::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first showing centres the frame; later ones leave it where the user has moved it.
    if (shownBefore_)
        return;
    shownBefore_ = true;
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

TForm2* TForm1::CreateMapWindow()
{
    auto* window = new TForm2(MapWindowContext{state_, hover_, cursors_, *this, *dialogs_});
    connect(window, &TForm2::closing, this, &TForm1::mapWindowClosing);
    // Listed before it is added to the area, because subWindowActivated() ignores a window that it
    // does not find in the list.
    mapWindows_.insert(mapWindows_.begin(), window);
    mdiArea_->addSubWindow(window);
    // The place counts from 0: the first open window gets 0, the third gets 2.
    placeNewWindow(*mdiArea_, *window, static_cast<int>(mapWindows_.size()) - 1);
    window->show();
    mdiArea_->setActiveSubWindow(window);
    refreshMenuBar();
    return window;
}

void TForm1::Neu1Click() { CreateMapWindow(); }

void TForm1::ffnen1Click()
{
    const QString path = OpenPictureDialog1->choose(this);
    if (!path.isEmpty())
        openInNewWindow(path);
}

// The window comes first and stays, blank and "New*", when the read fails.
void TForm1::openInNewWindow(const QString& path) { CreateMapWindow()->LoadMapFile(path); }

void TForm1::openMapFiles(const QStringList& paths)
{
    // Each file has its own error guard, so a failed read is reported and the next file is still
    // opened. The failed file's window stays, blank.
    for (const QString& path : paths)
        runReportingErrors(this, [&] { openInNewWindow(path); });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedMapFiles(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QStringList paths = droppedMapFiles(*event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over: an error box must not hold up the
    // program the files came from.
    QTimer::singleShot(0, this, [this, paths] { openMapFiles(paths); });
}

// Goes through closeEvent(), so a map window that refuses to close also stops this command.
void TForm1::Beenden1Click() { close(); }

// The menu commands for these two windows do nothing while the pointer is null.
void TForm1::setAuxiliaryWindows(TForm3* about, TForm4* overlay)
{
    about_ = about;
    overlay_ = overlay;
}

void TForm1::Benutzen1Click()
{
    if (overlay_)
        overlay_->showFromMenu();
}

void TForm1::berTorvanelEdit1Click()
{
    if (about_)
        about_->showModal();
}

void TForm1::Nebeneinander1Click() { tileHorizontally(*mdiArea_); }

void TForm1::berlappend1Click() { mdiArea_->cascadeSubWindows(); }

void TForm1::Symboleanordnen1Click() { arrangeIcons(*mdiArea_); }

// The result is not needed here: if a window refuses, it and those not yet asked simply stay open.
void TForm1::AlleFensterschlieen1Click() { closeAllMapWindows(); }

bool TForm1::closeAllMapWindows()
{
    // A snapshot: each close changes which window is active.
    const std::vector<TForm2*> windows = mapWindows_;
    // Runs from the back of the list: with C, B, A in order of last use, A is closed first and C
    // last.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!(*it)->close())
            return false;
    return true;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // `FormClose`: the map windows go first; a window that cannot close
    // keeps the frame and the program running.
    if (closeAllMapWindows())
        event->accept();
    else
        event->ignore();
}

void TForm1::subWindowActivated(QMdiSubWindow* window)
{
    const auto it = std::find(mapWindows_.begin(), mapWindows_.end(), window);
    // Qt also reports a null window when none is active any more. The order and the menus then
    // stay as they are.
    if (it == mapWindows_.end())
        return;
    // Moves the window to the front and keeps the order of the others: A, B, C becomes C, A, B
    // when C is activated.
    std::rotate(mapWindows_.begin(), it, it + 1);
    refreshMenuBar();
}

void TForm1::mapWindowClosing(TForm2* window)
{
    // The window has to leave the list before the refresh, or its menus could stay in the bar.
    // Once the list is empty, the frame's own menus return.
    std::erase(mapWindows_, window);
    refreshMenuBar();
}

void TForm1::refreshMenuBar()
{
    const std::vector<GroupedMenu> shown =
        mapWindows_.empty() ? menus_ : MergeMenus(menus_, mapWindows_.front()->menus());
    QMenuBar* bar = menuBar();
    const QList<QAction*> current = bar->actions();
    // The bar counts as unchanged only if it holds the same menus in the same order, compared by
    // their actions and not by their titles.
    const bool same = current.size() == static_cast<qsizetype>(shown.size())
        && std::equal(shown.begin(), shown.end(), current.begin(),
                      [](const GroupedMenu& m, QAction* a) { return m.menu->menuAction() == a; });
    if (same)
        return;
    // This only takes the menus out of the bar. They live on, so the frame's own can be shown
    // again later.
    bar->clear();
    for (const GroupedMenu& m : shown)
        bar->addMenu(m.menu);
}

}  // namespace torvanel
