#include "ui/SongListPage.h"

#include "core/IPodPath.h"
#include "library/LargePages.h"
#include "library/MasterPlaylistName.h"
#include "library/SongRows.h"
#include "settings/AppState.h"
#include "settings/TextId.h"
#include "ui/FirstRowsReport.h"
#include "ui/ProgressBarSink.h"
#include "ui/SongCache.h"
#include "ui/SongIcons.h"
#include "ui/SongListModel.h"
#include "ui/SongSortRanks.h"
#include "ui/StatusPanels.h"
#include "ui/TickDelegate.h"
#include "ui/Twips.h"
#include "web/ShellOpener.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

namespace {

// Design places in twips; the page's controls sit this far in from the tab's edge.
constexpr int kLabel3Width = 765;
constexpr int kPlaylistBoxWidth = 3135;
constexpr int kDesignListWidth = 11000;
const QColor kStripe(220, 234, 245);
constexpr qsizetype kSongsPerProgressStep = 4096;

// Whether the playlist's songs are the song table's, each once and in order.
bool listsEverySongInOrder(const QList<qsizetype>& listed, qsizetype songCount)
{
    if (listed.size() != songCount)
        return false;
    for (qsizetype at = 0; at < listed.size(); ++at) {
        if (listed.at(at) != at)
            return false;
    }
    return true;
}

} // namespace

SongListPage::SongListPage(AppState& state, StatusPanels& statusPanels, QProgressBar& progressBar, ShellOpener& shell,
                           QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_statusPanels(statusPanels)
    , m_progressBar(progressBar)
    , m_progress(std::make_unique<ProgressBarSink>(progressBar))
    , m_shell(shell)
    , m_icons(std::make_unique<SongIcons>())
    , m_model(std::make_unique<SongListModel>(*m_icons))
{
    setObjectName(QStringLiteral("picTab1"));
    setAutoFillBackground(true);

    QFont bold = font();
    bold.setBold(true);

    m_Label2 = new QLabel(QStringLiteral("&Playlists"), this);
    m_Label2->setObjectName(QStringLiteral("Label2"));
    m_Label2->setFont(bold);

    m_cmbPlaylists = new QComboBox(this);
    m_cmbPlaylists->setObjectName(QStringLiteral("cmbPlaylists"));

    m_Label3 = new QLabel(QStringLiteral("&Search"), this);
    m_Label3->setObjectName(QStringLiteral("Label3"));
    m_Label3->setFont(bold);

    m_XPSearch = new QLineEdit(this);
    m_XPSearch->setObjectName(QStringLiteral("XPSearch"));
    m_XPSearch->setEnabled(false);
    QPalette searchPalette = m_XPSearch->palette();
    searchPalette.setColor(QPalette::Base, Qt::white);
    m_XPSearch->setPalette(searchPalette);
    m_XPSearch->setClearButtonEnabled(true);

    m_Label2->setBuddy(m_cmbPlaylists);
    m_Label3->setBuddy(m_XPSearch);

    m_cmdCopy = new QPushButton(QStringLiteral("Start Copy"), this);
    m_cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    m_cmdCopy->setEnabled(false);

    m_LV = new QTreeView(this);
    m_LV->setObjectName(QStringLiteral("LV"));
    m_LV->setModel(m_model.get());
    m_LV->setRootIsDecorated(false);
    m_LV->setItemsExpandable(false);
    m_LV->setUniformRowHeights(true);
    m_LV->setAllColumnsShowFocus(true);
    m_LV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_LV->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_LV->setContextMenuPolicy(Qt::CustomContextMenu);
    m_LV->setAlternatingRowColors(true);
    m_LV->setIconSize(QSize(16, 16));
    QPalette listPalette = m_LV->palette();
    listPalette.setColor(QPalette::Base, Qt::white);
    listPalette.setColor(QPalette::AlternateBase, kStripe);
    m_LV->setPalette(listPalette);
    m_LV->setItemDelegate(new TickDelegate(m_LV));
    m_LV->header()->setSectionsClickable(true);
    // Nothing keeps a dragged order, and a slightly moved click would become a drag.
    m_LV->header()->setSectionsMovable(false);
    m_LV->header()->setSortIndicatorShown(false);
    // A wide window gives its room to the last column (the source path).
    m_LV->header()->setStretchLastSection(true);
    m_LV->installEventFilter(this);
    m_model->setBoldFont(bold);
    new FirstRowsReport(*m_LV->viewport(), *m_model);

    // Said over the empty list when a search finds nothing.
    m_lblNoMatch = new QLabel(m_LV->viewport());
    m_lblNoMatch->setObjectName(QStringLiteral("lblNoMatch"));
    m_lblNoMatch->setAlignment(Qt::AlignCenter);
    m_lblNoMatch->setWordWrap(true);
    m_lblNoMatch->hide();

    place(m_Label2, 0, 45, 2655, 255);
    place(m_cmbPlaylists, 960, 0, kPlaylistBoxWidth, 315);
    place(m_Label3, 5400, 45, kLabel3Width, 225);
    place(m_XPSearch, 6165, 15, 1695, 285);
    place(m_cmdCopy, 9150, 0, 2295, 315);
    place(m_LV, 0, 390, kDesignListWidth, 6330);

    buildMenu();

    connect(m_XPSearch, &QLineEdit::textChanged, this, &SongListPage::onSearchChanged);
    connect(m_cmbPlaylists, &QComboBox::activated, this, &SongListPage::onPlaylistClicked);
    connect(m_LV->header(), &QHeaderView::sectionClicked, this, &SongListPage::onColumnClicked);
    connect(m_LV, &QTreeView::clicked, this, &SongListPage::onListClicked);
    connect(m_LV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_mnuPopup->popup(m_LV->viewport()->mapToGlobal(at)); });
    connect(m_cmdCopy, &QPushButton::clicked, this, &SongListPage::startCopyRequested);
    // Every refill (a search, a playlist, an unplug) drops the ticks, so the
    // summary and the copy commands follow each one, not only tick changes.
    connect(m_model.get(), &QAbstractItemModel::modelReset, this, &SongListPage::UpdateSelectionSummary);
}

SongListPage::~SongListPage() = default;

void SongListPage::buildMenu()
{
    m_mnuPopup = new QMenu(QStringLiteral("PopUp"), this);
    m_mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    const auto item = [this](const char* name, const char* caption) {
        QAction* action = m_mnuPopup->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_mnuTick = item("mnuTick", "Select");
    m_mnuUntick = item("mnuUntick", "Deselect");
    m_mnuPopup->addSeparator();
    m_mnuSelectall = item("mnuSelectall", "Select-All");
    // Shown in the menu; the main window takes Ctrl+A from every control itself.
    m_mnuSelectall->setShortcut(QKeySequence::SelectAll);
    m_mnuSelectall->setShortcutContext(Qt::WidgetShortcut);
    m_mnudeselectall = item("mnudeselectall", "Deselect-All");
    m_mnuPopup->addSeparator();
    m_mnuPlayTrack = item("mnuPlayTrack", "Play");

    connect(m_mnuTick, &QAction::triggered, this, [this] { tickSelectedRows(true); });
    connect(m_mnuUntick, &QAction::triggered, this, [this] { tickSelectedRows(false); });
    connect(m_mnuSelectall, &QAction::triggered, this, [this] { tickAllRows(true); });
    connect(m_mnudeselectall, &QAction::triggered, this, [this] { tickAllRows(false); });
    connect(m_mnuPlayTrack, &QAction::triggered, this, &SongListPage::playCurrentRow);
}

void SongListPage::place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::toPixels(left + 90, this), Twips::toPixels(top + 60, this), Twips::toPixels(width, this),
                        Twips::toPixels(height, this));
}

void SongListPage::setUpColumns()
{
    QHeaderView* header = m_LV->header();
    const int wide = (kDesignListWidth - 3169) / 3;
    for (int column = SongListModel::Title; column <= SongListModel::Genre; ++column)
        header->resizeSection(column, Twips::toPixels(wide, this));
    for (int column = SongListModel::FileSize; column <= SongListModel::BitRate; ++column)
        header->resizeSection(column, Twips::toPixels(1000, this));
    header->resizeSection(SongListModel::SourcePath, Twips::toPixels(3528, this));
    // Bytes carries the exact size for the selection summary; it is never shown.
    header->resizeSection(SongListModel::Bytes, 0);
    m_LV->setColumnHidden(SongListModel::Bytes, true);
}

void SongListPage::setListSize(int widthTwips, int heightTwips)
{
    m_LV->resize(Twips::toPixels(widthTwips, this), Twips::toPixels(heightTwips, this));
    m_cmdCopy->move(m_LV->geometry().right() + 1 - m_cmdCopy->width(), m_cmdCopy->y());
    showNoMatch();
}

void SongListPage::setPlaylistBoxLeft(int leftTwips)
{
    m_cmbPlaylists->move(Twips::toPixels(leftTwips + 90, this), m_cmbPlaylists->y());
    m_Label3->move(m_cmbPlaylists->geometry().right() + 1 + Twips::toPixels(200, this), m_Label3->y());
    m_XPSearch->move(m_Label3->geometry().right() + 1 + Twips::toPixels(30, this), m_XPSearch->y());
}

void SongListPage::setStartCopyEnabled(bool enabled)
{
    m_cmdCopy->setEnabled(enabled);
    emit startCopyEnabledChanged(enabled);
}

void SongListPage::applyLanguage()
{
    showNoMatch();
    Library& library = m_state.library;
    if (library.PlaylistTable.isEmpty() || m_cmbPlaylists->count() == 0)
        return;
    library.PlaylistTable.first().PlayListName = masterPlaylistName(library.IPodName, m_state.uiText);
    m_cmbPlaylists->setItemText(0, library.PlaylistTable.first().PlayListName);
}

void SongListPage::showNoMatch()
{
    const bool nothingFound = m_model->rowCount() == 0 && !m_XPSearch->text().isEmpty();
    if (nothingFound) {
        m_lblNoMatch->setText(m_state.uiText[Text::NoSongMatches]);
        m_lblNoMatch->setGeometry(m_LV->viewport()->rect());
    }
    m_lblNoMatch->setVisible(nothingFound);
}

void SongListPage::libraryChanged()
{
    m_cache.reset();
    m_model->setSortRanks(nullptr);
}

void SongListPage::adoptRows(SongRows rows)
{
    // The worker makes the ranks of the rows of every load it lists.
    const bool ranksFollow = !rows.rows.isEmpty();
    m_cache = std::make_unique<SongCache>(std::move(rows));
    m_model->setSortRanks(nullptr);
    if (ranksFollow)
        m_model->awaitSortRanks();
}

void SongListPage::adoptSortRanks(const std::shared_ptr<const SongSortRanks>& ranks)
{
    if (m_cache && ranks && ranks->rowsId() == m_cache->rowsId())
        m_model->setSortRanks(ranks);
}

SongCache& SongListPage::cache()
{
    // Rows built here have no ranks coming: the list sorts their texts.
    if (!m_cache)
        m_cache = std::make_unique<SongCache>(SongRows::of(m_state.library));
    return *m_cache;
}

void SongListPage::appendPlaylistNames()
{
    for (const clsPlayList& playlist : std::as_const(m_state.library.PlaylistTable))
        m_cmbPlaylists->addItem(playlist.PlayListName);
    // Adding to an empty box chooses its first item; a reload must leave
    // the choice to the user.
    m_cmbPlaylists->setCurrentIndex(-1);
}

void SongListPage::choosePlaylist(int index)
{
    m_cmbPlaylists->setCurrentIndex(index);
    if (index >= 0)
        onPlaylistClicked(index);
}

void SongListPage::clearForUnplug()
{
    m_model->clear();
    m_cmbPlaylists->clear();
    libraryChanged();
}

void SongListPage::FillSongList(int playlistIndex)
{
    fill(playlistIndex);
}

void SongListPage::fill(int playlistIndex)
{
    m_model->clear();
    const Library& library = m_state.library;
    const bool known = playlistIndex >= 0 && playlistIndex < library.PlaylistTable.size();
    const qsizetype entries = known ? library.PlaylistTable.at(playlistIndex).Songs.ListCount() : 0;

    QPalette barPalette = m_progressBar.palette();
    barPalette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    m_progressBar.setPalette(barPalette);
    m_progress->setMinimum(0);
    m_progress->setMaximum(entries - 1);
    // What the status said before the fill (the state of the load) comes back after it.
    const QString status = m_statusPanels.panelText(1);
    m_statusPanels.setPanelText(1, m_state.uiText[Text::StatusBuildingList]);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<SongRow> rows;
    if (known && playlistIndex < library.PlaylistTable.size()) {
        const SongCache& songs = cache();
        // The songs of all entries at once: one list, not one per entry.
        const QList<qsizetype> listed = songs.index().songsOf(library.PlaylistTable.at(playlistIndex));
        m_progress->setMaximum(listed.size() - 1);
        if (listsEverySongInOrder(listed, songs.rows().size())) {
            // The whole table as it is (the master playlist): shared, not copied.
            rows = songs.rows();
        } else {
            LargePages::reserve(rows, listed.size());
            for (qsizetype at = 0; at < listed.size(); ++at) {
                const qsizetype song = listed.at(at);
                if (song < songs.rows().size())
                    rows.append(songs.rows().at(song));
                // A shown change repaints the bar at once (the event loop waits
                // for the fill): every 4,096 songs is often enough to see.
                if (at % kSongsPerProgressStep == 0)
                    m_progress->setValue(at);
            }
        }
        m_progress->setValue(listed.size() - 1);
    }
    m_model->setRows(std::move(rows));

    QApplication::restoreOverrideCursor();
    m_statusPanels.setPanelText(1, status);
}

void SongListPage::onSearchChanged(const QString& text)
{
    if (text.isEmpty()) {
        fill(0);
        return;
    }
    SongCache& songs = cache();
    const QList<qsizetype> matches = songs.matching(text, m_state.library.SongTable);
    QList<SongRow> rows;
    rows.reserve(matches.size());
    // A search's rows show no tooltip.
    for (qsizetype i : std::as_const(matches)) {
        rows.append(songs.rows().at(i));
        rows.back().Description.clear();
    }
    m_model->setRows(std::move(rows));
}

void SongListPage::onPlaylistClicked(int index)
{
    // Emptying a filled search box lists the master playlist first, as its
    // own change would.
    if (!m_XPSearch->text().isEmpty()) {
        const bool wasBlocked = m_XPSearch->blockSignals(true);
        m_XPSearch->clear();
        m_XPSearch->blockSignals(wasBlocked);
        fill(0);
    }
    fill(index);
}

void SongListPage::onColumnClicked(int column)
{
    if (m_model->rowCount() == 0 || m_state.library.SongCount < 1)
        return;
    m_model->ColumnClick(column);
    m_LV->header()->setSortIndicatorShown(true);
    m_LV->header()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
}

void SongListPage::onListClicked()
{
    if (m_model->rowCount() == 0 || m_state.library.SongCount < 1 || !m_LV->currentIndex().isValid())
        return;
    invertCurrentRow();
}

void SongListPage::invertCurrentRow()
{
    const int row = m_LV->currentIndex().row();
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_model->setTicked(row, !m_model->row(row).ticked);
    UpdateSelectionSummary();
}

bool SongListPage::eventFilter(QObject* watched, QEvent* event)
{
    // The space bar changes the ticks of the highlighted rows once, like a
    // click; the view's own handling would only change the selection.
    if (watched == m_LV && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat() && m_state.library.SongCount >= 1)
                invertHighlightedRows();
            return true;
        }
        // The keyboard's menu key and Shift+F10 open the row menu at the current row.
        if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            const QRect row = m_LV->visualRect(m_LV->currentIndex());
            const QPoint at = row.isValid() ? row.center() : QPoint(0, 0);
            m_mnuPopup->popup(m_LV->viewport()->mapToGlobal(at));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SongListPage::invertHighlightedRows()
{
    const int current = m_LV->currentIndex().row();
    if (current < 0 || current >= m_model->rowCount())
        return;
    if (!m_LV->selectionModel()->isRowSelected(current) || m_LV->selectionModel()->selectedRows().size() < 2) {
        invertCurrentRow();
        return;
    }
    // Several rows highlighted: all take the opposite of the current row's tick.
    tickSelectedRows(!m_model->row(current).ticked);
}

void SongListPage::tickSelectedRows(bool ticked)
{
    QList<int> rows;
    const QModelIndexList selected = m_LV->selectionModel()->selectedRows();
    rows.reserve(selected.size());
    for (const QModelIndex& index : selected)
        rows.append(index.row());
    m_model->setTicked(rows, ticked);
    UpdateSelectionSummary();
}

void SongListPage::tickAllRows(bool ticked)
{
    m_model->setAllTicked(ticked);
    UpdateSelectionSummary();
}

void SongListPage::UpdateSelectionSummary()
{
    qint64 count = 0;
    for (const SongRow& row : m_model->rows()) {
        if (row.ticked)
            ++count;
    }
    // A song whose size the database gives as 0 is still copied: its file is
    // what counts.
    setStartCopyEnabled(count > 0);
    showNoMatch();
    m_statusPanels.setPanelText(3, m_state.uiText[Text::SelectedLabel] + u' ' + QString::number(count));
    m_statusPanels.setPanelText(4, m_state.FreeSpaceText);
}

void SongListPage::playCurrentRow()
{
    const QModelIndex current = m_LV->currentIndex();
    if (m_model->rowCount() == 0 || !current.isValid() || !m_LV->selectionModel()->isRowSelected(current.row()))
        return;
    // A path that would climb out of the iPod's root is not opened.
    const QString file = IPodPath::resolve(m_state.IPodDrive, m_model->row(current.row()).SourcePath);
    if (!file.isEmpty() && !m_shell.ShellOpen(file, QStringLiteral("1")))
        m_statusPanels.setPanelText(1, m_state.uiText[Text::PlayNotOpened].arg(QDir::toNativeSeparators(file)));
}
