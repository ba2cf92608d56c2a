#include "ui/SongListPage.h"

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
#include <QPointer>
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

    m_playlistsLabel = new QLabel(QStringLiteral("&Playlists"), this);
    m_playlistsLabel->setObjectName(QStringLiteral("Label2"));
    m_playlistsLabel->setFont(bold);

    m_playlistBox = new QComboBox(this);
    m_playlistBox->setObjectName(QStringLiteral("cmbPlaylists"));

    m_searchLabel = new QLabel(QStringLiteral("&Search"), this);
    m_searchLabel->setObjectName(QStringLiteral("Label3"));
    m_searchLabel->setFont(bold);

    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("XPSearch"));
    m_searchBox->setEnabled(false);
    QPalette searchPalette = m_searchBox->palette();
    searchPalette.setColor(QPalette::Base, Qt::white);
    m_searchBox->setPalette(searchPalette);
    m_searchBox->setClearButtonEnabled(true);

    m_playlistsLabel->setBuddy(m_playlistBox);
    m_searchLabel->setBuddy(m_searchBox);

    m_copyButton = new QPushButton(QStringLiteral("Start Copy"), this);
    m_copyButton->setObjectName(QStringLiteral("cmdCopy"));
    m_copyButton->setEnabled(false);

    m_songView = new QTreeView(this);
    m_songView->setObjectName(QStringLiteral("LV"));
    m_songView->setModel(m_model.get());
    m_songView->setRootIsDecorated(false);
    m_songView->setItemsExpandable(false);
    m_songView->setUniformRowHeights(true);
    m_songView->setAllColumnsShowFocus(true);
    m_songView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_songView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_songView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_songView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_songView->setAlternatingRowColors(true);
    m_songView->setIconSize(QSize(16, 16));
    QPalette listPalette = m_songView->palette();
    listPalette.setColor(QPalette::Base, Qt::white);
    listPalette.setColor(QPalette::AlternateBase, kStripe);
    m_songView->setPalette(listPalette);
    m_songView->setItemDelegate(new TickDelegate(m_songView));
    m_songView->header()->setSectionsClickable(true);
    // Nothing keeps a dragged order, and a slightly moved click would become a drag.
    m_songView->header()->setSectionsMovable(false);
    m_songView->header()->setSortIndicatorShown(false);
    // A wide window gives its room to the last column (the source path).
    m_songView->header()->setStretchLastSection(true);
    m_songView->installEventFilter(this);
    m_model->setBoldFont(bold);
    new FirstRowsReport(*m_songView->viewport(), *m_model);

    // Said over the empty list when a search finds nothing.
    m_noMatchLabel = new QLabel(m_songView->viewport());
    m_noMatchLabel->setObjectName(QStringLiteral("lblNoMatch"));
    m_noMatchLabel->setAlignment(Qt::AlignCenter);
    m_noMatchLabel->setWordWrap(true);
    m_noMatchLabel->hide();

    place(m_playlistsLabel, 0, 45, 2655, 255);
    place(m_playlistBox, 960, 0, kPlaylistBoxWidth, 315);
    place(m_searchLabel, 5400, 45, kLabel3Width, 225);
    place(m_searchBox, 6165, 15, 1695, 285);
    place(m_copyButton, 9150, 0, 2295, 315);
    place(m_songView, 0, 390, kDesignListWidth, 6330);

    buildMenu();

    connect(m_searchBox, &QLineEdit::textChanged, this, &SongListPage::onSearchChanged);
    connect(m_playlistBox, &QComboBox::activated, this, &SongListPage::onPlaylistClicked);
    connect(m_songView->header(), &QHeaderView::sectionClicked, this, &SongListPage::onColumnClicked);
    connect(m_songView, &QTreeView::clicked, this, &SongListPage::onListClicked);
    connect(m_songView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popupMenu->popup(m_songView->viewport()->mapToGlobal(at)); });
    connect(m_copyButton, &QPushButton::clicked, this, &SongListPage::startCopyRequested);
    // Every refill (a search, a playlist, an unplug) drops the ticks, so the
    // summary and the copy commands follow each one, not only tick changes.
    connect(m_model.get(), &QAbstractItemModel::modelReset, this, &SongListPage::UpdateSelectionSummary);
}

SongListPage::~SongListPage() = default;

void SongListPage::buildMenu()
{
    m_popupMenu = new QMenu(QStringLiteral("PopUp"), this);
    m_popupMenu->setObjectName(QStringLiteral("mnuPopup"));
    const auto item = [this](const char* name, const char* caption) {
        QAction* action = m_popupMenu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_tickAction = item("mnuTick", "Select");
    m_untickAction = item("mnuUntick", "Deselect");
    m_popupMenu->addSeparator();
    m_selectAllAction = item("mnuSelectall", "Select-All");
    // Shown in the menu; the main window takes Ctrl+A from the list and the search box.
    m_selectAllAction->setShortcut(QKeySequence::SelectAll);
    m_selectAllAction->setShortcutContext(Qt::WidgetShortcut);
    m_deselectAllAction = item("mnudeselectall", "Deselect-All");
    m_popupMenu->addSeparator();
    m_playAction = item("mnuPlayTrack", "Play");

    connect(m_tickAction, &QAction::triggered, this, [this] { tickSelectedRows(true); });
    connect(m_untickAction, &QAction::triggered, this, [this] { tickSelectedRows(false); });
    connect(m_selectAllAction, &QAction::triggered, this, [this] { tickAllRows(true); });
    connect(m_deselectAllAction, &QAction::triggered, this, [this] { tickAllRows(false); });
    connect(m_playAction, &QAction::triggered, this, &SongListPage::playCurrentRow);
}

void SongListPage::place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::toPixels(left + 90, this), Twips::toPixels(top + 60, this), Twips::toPixels(width, this),
                        Twips::toPixels(height, this));
}

void SongListPage::setUpColumns()
{
    QHeaderView* header = m_songView->header();
    const int wide = (kDesignListWidth - 3169) / 3;
    for (int column = SongListModel::Title; column <= SongListModel::Genre; ++column)
        header->resizeSection(column, Twips::toPixels(wide, this));
    for (int column = SongListModel::FileSize; column <= SongListModel::BitRate; ++column)
        header->resizeSection(column, Twips::toPixels(1000, this));
    header->resizeSection(SongListModel::SourcePath, Twips::toPixels(3528, this));
    // Bytes carries the exact size for the selection summary; it is never shown.
    header->resizeSection(SongListModel::Bytes, 0);
    m_songView->setColumnHidden(SongListModel::Bytes, true);
}

void SongListPage::setListSize(int widthTwips, int heightTwips)
{
    m_songView->resize(Twips::toPixels(widthTwips, this), Twips::toPixels(heightTwips, this));
    m_copyButton->move(m_songView->geometry().right() + 1 - m_copyButton->width(), m_copyButton->y());
    showNoMatch();
}

void SongListPage::setPlaylistBoxLeft(int leftTwips)
{
    m_playlistBox->move(Twips::toPixels(leftTwips + 90, this), m_playlistBox->y());
    m_searchLabel->move(m_playlistBox->geometry().right() + 1 + Twips::toPixels(200, this), m_searchLabel->y());
    m_searchBox->move(m_searchLabel->geometry().right() + 1 + Twips::toPixels(30, this), m_searchBox->y());
}

void SongListPage::setStartCopyEnabled(bool enabled)
{
    m_copyButton->setEnabled(enabled);
    emit startCopyEnabledChanged(enabled);
}

void SongListPage::applyLanguage()
{
    showNoMatch();
    Library& library = m_state.library;
    if (library.PlaylistTable.isEmpty() || m_playlistBox->count() == 0)
        return;
    library.PlaylistTable.first().PlayListName = masterPlaylistName(library.IPodName, m_state.uiText);
    m_playlistBox->setItemText(0, library.PlaylistTable.first().PlayListName);
}

void SongListPage::showNoMatch()
{
    const bool nothingFound = m_model->rowCount() == 0 && !m_searchBox->text().isEmpty();
    if (nothingFound) {
        m_noMatchLabel->setText(m_state.uiText[Text::NoSongMatches]);
        m_noMatchLabel->setGeometry(m_songView->viewport()->rect());
    }
    m_noMatchLabel->setVisible(nothingFound);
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
    for (const DevicePlaylist& playlist : std::as_const(m_state.library.PlaylistTable))
        m_playlistBox->addItem(playlist.PlayListName);
    // Adding to an empty box chooses its first item; a reload must leave
    // the choice to the user.
    m_playlistBox->setCurrentIndex(-1);
}

void SongListPage::choosePlaylist(int index)
{
    m_playlistBox->setCurrentIndex(index);
    if (index >= 0)
        onPlaylistClicked(index);
}

void SongListPage::clearForUnplug()
{
    m_model->clear();
    m_playlistBox->clear();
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
    if (!m_searchBox->text().isEmpty()) {
        const bool wasBlocked = m_searchBox->blockSignals(true);
        m_searchBox->clear();
        m_searchBox->blockSignals(wasBlocked);
        fill(0);
    }
    fill(index);
}

void SongListPage::onColumnClicked(int column)
{
    if (m_model->rowCount() == 0 || m_state.library.SongCount < 1)
        return;
    m_model->ColumnClick(column);
    m_songView->header()->setSortIndicatorShown(true);
    m_songView->header()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
}

void SongListPage::onListClicked()
{
    if (m_model->rowCount() == 0 || m_state.library.SongCount < 1 || !m_songView->currentIndex().isValid())
        return;
    invertCurrentRow();
}

void SongListPage::invertCurrentRow()
{
    const int row = m_songView->currentIndex().row();
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_model->setTicked(row, !m_model->row(row).ticked);
    UpdateSelectionSummary();
}

bool SongListPage::eventFilter(QObject* watched, QEvent* event)
{
    // The space bar changes the ticks of the highlighted rows once, like a
    // click; the view's own handling would only change the selection.
    if (watched == m_songView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat() && m_state.library.SongCount >= 1)
                invertHighlightedRows();
            return true;
        }
        // The keyboard's menu key and Shift+F10 open the row menu at the current row.
        if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            const QRect row = m_songView->visualRect(m_songView->currentIndex());
            const QPoint at = row.isValid() ? row.center() : QPoint(0, 0);
            m_popupMenu->popup(m_songView->viewport()->mapToGlobal(at));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SongListPage::invertHighlightedRows()
{
    const int current = m_songView->currentIndex().row();
    if (current < 0 || current >= m_model->rowCount())
        return;
    if (!m_songView->selectionModel()->isRowSelected(current) || m_songView->selectionModel()->selectedRows().size() < 2) {
        invertCurrentRow();
        return;
    }
    // Several rows highlighted: all take the opposite of the current row's tick.
    tickSelectedRows(!m_model->row(current).ticked);
}

void SongListPage::tickSelectedRows(bool ticked)
{
    QList<int> rows;
    const QModelIndexList selected = m_songView->selectionModel()->selectedRows();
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
    const QModelIndex current = m_songView->currentIndex();
    if (m_model->rowCount() == 0 || !current.isValid() || !m_songView->selectionModel()->isRowSelected(current.row()))
        return;
    if (!m_resolveFile)
        return;
    QPointer<SongListPage> self(this);
    m_resolveFile(m_model->row(current.row()).SourcePath, [self](const QString& file) {
        // A path that would climb out of the iPod's root is not opened.
        if (self && !file.isEmpty() && !self->m_shell.ShellOpen(file, QStringLiteral("1")))
            self->m_statusPanels.setPanelText(
                1, self->m_state.uiText[Text::PlayNotOpened].arg(QDir::toNativeSeparators(file)));
    });
}
