#include "MainFrame.h"

#include "AboutWindow.h"
#include "FocusAreas.h"
#include "MainToolBar.h"
#include "MapWindow.h"
#include "MenuMerge.h"
#include "ModeTextStatusBar.h"
#include "OverlayWindow.h"
#include "PictureDialogs.h"
#include "PiecePalette.h"
#include "PreviewFlag.h"
#include "ProgramFont.h"
#include "QtArtwork.h"
#include "WindowArrangement.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace torvanel {

namespace {

using Item = MenuItemRow<MainFrame>;
using K = QKeySequence;

constexpr std::array kKarte{
    Item{"Neu1", "&Neu", K::New, &MainFrame::newMap},
    Item{"ffnen1", "Ö&ffnen...", K::Open, &MainFrame::openMap},
    Item{"N1", "-", K::UnknownKey, nullptr},
    Item{"Beenden1", "&Beenden", K::Quit, &MainFrame::quitProgram},
};
constexpr std::array kOverlay{
    Item{"Benutzen1", "&Laden und benutzen...", K::UnknownKey, &MainFrame::showOverlayWindow},
};
constexpr std::array kFenster{
    Item{"Nebeneinander1", "&Nebeneinander", K::UnknownKey, &MainFrame::tileWindows},
    Item{"berlappend1", "Ü&berlappend", K::UnknownKey, &MainFrame::cascadeWindows},
    Item{"AlleFensterschlieen1", "Alle s&chließen", K::UnknownKey, &MainFrame::closeAllWindows},
    Item{"N2", "-", K::UnknownKey, nullptr},
    Item{"Symboleanordnen1", "&Symbole anordnen", K::UnknownKey, &MainFrame::arrangeIcons},
};
constexpr std::array kInfo{
    Item{"berTorvanelEdit1", "Ü&ber Torvanel-Edit...", K::UnknownKey, &MainFrame::showAboutWindow},
};
constexpr std::array kMenus{
    MenuRow<MainFrame>{"Karte1", "&Karte", 0, kKarte},
    MenuRow<MainFrame>{"Overlay1", "&Overlay", 3, kOverlay},
    MenuRow<MainFrame>{"Fenster1", "&Fenster", 3, kFenster},
    MenuRow<MainFrame>{"Info1", "&Info", 4, kInfo},
};

// The map files among dropped items: local files named *.bmp.
QStringList droppedMapFiles(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
            paths.append(url.toLocalFile());
    return paths;
}

}  // namespace

MainFrame::MainFrame(EditorState& state, std::unique_ptr<MapFileDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), state_(state), dialogs_(dialogs ? std::move(dialogs) : std::make_unique<PictureDialogs>()),
      openDialog_(dialogs_->makeOpenPictureDialog())
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kCaption);
    setFont(programFont());
    setAcceptDrops(true);

    statusBar_ = new ModeTextStatusBar(this);
    setStatusBar(statusBar_);
    state_.attachModeText(*statusBar_);

    // A child of the frame from the start, so that what is built in it is
    // measured in the program's face and no other face is ever looked up.
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolBar_ = new MainToolBar(state_, client);
    column->addWidget(toolBar_);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    palette_ = new PiecePalette(state_, client);
    row->addWidget(palette_);
    mdiArea_ = new QMdiArea(client);
    mdiArea_->setObjectName(QStringLiteral("ClientArea"));
    mdiArea_->setBackground(palette().button());
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    row->addWidget(mdiArea_, 1);
    column->addLayout(row, 1);
    setCentralWidget(client);

    // Pointer movement over the frame and its controls sets the flag that
    // takes the map windows' previews away; the map-window area's empty
    // background leaves it alone.
    for (QWidget* w : std::initializer_list<QWidget*>{this, client, statusBar_})
        setPreviewFlagOnPointerMovement(w, true, state_);

    menus_ = buildMenus<MainFrame>(kMenus, this);
    refreshMenuBar();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainFrame::subWindowActivated);

    startEditing();
    setStartSize();
    setUpKeyboardAreas();
}

MainFrame::~MainFrame()
{
    // The map-window area outlives this object's members: QWidget's own
    // destructor deletes it, and on the way it reports the loss of its active
    // window to a frame that is no longer there.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

void MainFrame::startEditing()
{
    state_.start();
    cursors_.Register(kCorrectionCursorNumber, builtInCursor("EMPTYCURSOR"));
    cursors_.Register(kFillCursorNumber, builtInCursor("CROSS"));
}

void MainFrame::setStartSize()
{
    // The menu bar keeps its height when a maximised map window puts its
    // buttons into it, so that nothing below it moves.
    const int menuHeight = menuBar()->sizeHint().height();
    menuBar()->setFixedHeight(menuHeight);
    // The client area below the menu bar is 789 x 526 at start, and the
    // frame never gets smaller. It is not of fixed size: X11 window managers
    // offer no maximise for a window they may not resize, and maximising
    // must give the frame the screen.
    const QSize size(kClientWidth, kClientHeight + menuHeight);
    resize(size);
    setMinimumSize(size);
}

void MainFrame::setUpKeyboardAreas()
{
    focusAreas_ = new FocusAreas(this);
    focusAreas_->add(toolBar_);
    focusAreas_->add(palette_);
    focusAreas_->add(mdiArea_, [this] { return mapAreaEntry(); }, true);
}

QWidget* MainFrame::mapAreaEntry() const
{
    QMdiSubWindow* window = mdiArea_->activeSubWindow();
    if (!window && !mapWindows_.empty())
        window = mapWindows_.front();
    if (!window)
        return nullptr;
    if (QWidget* last = window->focusWidget())
        return last;
    // A window that never had the focus: its first control that takes it
    // by key, or the window itself.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return w;
    return window;
}

bool MainFrame::focusNextPrevChild(bool next)
{
    return (focusAreas_ && focusAreas_->moveWithinArea(next)) || QMainWindow::focusNextPrevChild(next);
}

void MainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    // Centred by its outer edges, title bar and borders included.
    if (const QScreen* s = screen())
        centreByOuterEdges(*this, s->availableGeometry(), nullptr);
}

MapWindow* MainFrame::CreateMapWindow()
{
    auto* window = new MapWindow(MapWindowContext{state_, hover_, cursors_, *this, *dialogs_, oldFileKeeper_});
    connect(window, &MapWindow::closing, this, &MainFrame::mapWindowClosing);
    mapWindows_.insert(mapWindows_.begin(), window);
    mdiArea_->addSubWindow(window);
    placeNewWindow(*mdiArea_, *window, static_cast<int>(mapWindows_.size()) - 1);
    window->show();
    mdiArea_->setActiveSubWindow(window);
    refreshMenuBar();
    emit mapWindowCreated(window);
    return window;
}

void MainFrame::newMap() { CreateMapWindow(); }

void MainFrame::openMap()
{
    const QString path = openDialog_->choose(this);
    if (!path.isEmpty())
        openInNewWindow(path);
}

// The window comes first and stays, blank and "New*", when the read fails.
void MainFrame::openInNewWindow(const QString& path) { CreateMapWindow()->loadMapFile(path); }

void MainFrame::openMapFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        runReportingErrors(this, [&] {
            // Read before the window is made, so that a file that cannot be
            // read leaves only its message.
            const MapFileContent file = MapDocument::readMapFile(path);
            CreateMapWindow()->showMapFile(file);
        });
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedMapFiles(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event)
{
    const QStringList paths = droppedMapFiles(*event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over: an error box must not hold up the
    // program the files came from.
    QTimer::singleShot(0, this, [this, paths] { openMapFiles(paths); });
}

void MainFrame::quitProgram() { close(); }

void MainFrame::setAuxiliaryWindows(AboutWindow* about, OverlayWindow* overlay)
{
    about_ = about;
    overlay_ = overlay;
}

void MainFrame::showOverlayWindow()
{
    if (overlay_)
        overlay_->showFromMenu();
}

void MainFrame::showAboutWindow()
{
    if (about_)
        about_->showModal();
}

void MainFrame::tileWindows() { tileHorizontally(*mdiArea_); }

void MainFrame::cascadeWindows() { mdiArea_->cascadeSubWindows(); }

void MainFrame::arrangeIcons() { torvanel::arrangeIcons(*mdiArea_); }

void MainFrame::closeAllWindows() { closeAllMapWindows(); }

bool MainFrame::closeAllMapWindows()
{
    // A snapshot: each close changes which window is active.
    const std::vector<MapWindow*> windows = mapWindows_;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!(*it)->close())
            return false;
    return true;
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // The map windows go first; a window that cannot close
    // keeps the frame and the program running.
    if (closeAllMapWindows())
        event->accept();
    else
        event->ignore();
}

void MainFrame::subWindowActivated(QMdiSubWindow* window)
{
    const auto it = std::find(mapWindows_.begin(), mapWindows_.end(), window);
    if (it == mapWindows_.end())
        return;
    std::rotate(mapWindows_.begin(), it, it + 1);
    refreshMenuBar();
}

void MainFrame::mapWindowClosing(MapWindow* window)
{
    std::erase(mapWindows_, window);
    refreshMenuBar();
}

void MainFrame::refreshMenuBar()
{
    const std::vector<GroupedMenu> shown
        = mapWindows_.empty() ? menus_ : MergeMenus(menus_, mapWindows_.front()->menus());
    QMenuBar* bar = menuBar();
    const QList<QAction*> current = bar->actions();
    const bool same = current.size() == static_cast<qsizetype>(shown.size())
        && std::equal(shown.begin(), shown.end(), current.begin(),
                      [](const GroupedMenu& m, QAction* a) { return m.menu->menuAction() == a; });
    if (same)
        return;
    bar->clear();
    for (const GroupedMenu& m : shown)
        bar->addMenu(m.menu);
}

}  // namespace torvanel
