#pragma once

#include "library/SongRow.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

struct AppState;
struct SongRows;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class ProgressBarSink;
class QProgressBar;
class QPushButton;
class QTreeView;
class ShellOpener;
class SongCache;
class SongIcons;
class SongListModel;
class SongSortRanks;
class StatusPanels;

// picTab1, the first page of the main window: the playlist box, the search
// box, Start Copy and the song list LV with its ticks and right-button menu.
class SongListPage : public QWidget
{
    Q_OBJECT

public:
    SongListPage(AppState& state, StatusPanels& statusPanels, QProgressBar& progressBar, ShellOpener& shell,
                 QWidget* parent = nullptr);
    ~SongListPage() override;

    // The library's tables changed (a load started or ended): rows built
    // from the previous tables are dropped.
    void libraryChanged();
    // The rows of the library's songs, built on the worker where the songs
    // were read; their sort ranks follow from there.
    void adoptRows(SongRows rows);
    // The sort ranks made for the rows taken last; ranks of other rows are
    // dropped.
    void adoptSortRanks(const std::shared_ptr<const SongSortRanks>& ranks);
    void appendPlaylistNames();
    // Chooses a playlist as a click in the box would; -1 chooses none.
    void choosePlaylist(int index);
    // What an unplugged iPod leaves: no rows, no playlists, Start Copy off.
    void clearForUnplug();

    // Where Play finds a song's file: `sourcePath` on the iPod is resolved
    // off the window's thread (the iPod may hang) and `resolved` gets the
    // file, or an empty text for a path that leaves the iPod.
    using FileResolver =
        std::function<void(const QString& sourcePath, std::function<void(const QString& file)> resolved)>;
    void setFileResolver(FileResolver resolver) { m_resolveFile = std::move(resolver); }

    void FillSongList(int playlistIndex);
    void UpdateSelectionSummary();

    // Load's column set-up and the sizes the window's resize gives, in twips.
    void setUpColumns();
    void setListSize(int widthTwips, int heightTwips);
    // The language layout: the playlist box's left; the search label and box follow it.
    void setPlaylistBoxLeft(int leftTwips);
    void setStartCopyEnabled(bool enabled);
    // The texts the page makes itself: the name of the playlist of every song.
    void applyLanguage();

    QTreeView* LV() const { return m_songView; }
    SongListModel* model() const { return m_model.get(); }
    QComboBox* cmbPlaylists() const { return m_playlistBox; }
    QLineEdit* XPSearch() const { return m_searchBox; }
    QPushButton* copyButton() const { return m_copyButton; }
    QLabel* Label2() const { return m_playlistsLabel; }
    QLabel* Label3() const { return m_searchLabel; }
    QLabel* lblNoMatch() const { return m_noMatchLabel; }
    QMenu* popupMenu() const { return m_popupMenu; }
    QAction* tickAction() const { return m_tickAction; }
    QAction* untickAction() const { return m_untickAction; }
    QAction* selectAllAction() const { return m_selectAllAction; }
    QAction* deselectAllAction() const { return m_deselectAllAction; }
    QAction* playAction() const { return m_playAction; }

signals:
    void startCopyEnabledChanged(bool enabled);
    void startCopyRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SongCache& cache();
    // FillSongList's steps.
    void fill(int playlistIndex);
    void buildMenu();
    void showNoMatch();
    void place(QWidget* widget, int left, int top, int width, int height);
    void onSearchChanged(const QString& text);
    void onPlaylistClicked(int index);
    void onColumnClicked(int column);
    void onListClicked();
    void invertCurrentRow();
    void invertHighlightedRows();
    void tickSelectedRows(bool ticked);
    void tickAllRows(bool ticked);
    void playCurrentRow();

    AppState& m_state;
    StatusPanels& m_statusPanels;
    QProgressBar& m_progressBar;
    std::unique_ptr<ProgressBarSink> m_progress;
    ShellOpener& m_shell;
    FileResolver m_resolveFile;
    std::unique_ptr<SongIcons> m_icons;
    std::unique_ptr<SongListModel> m_model;
    std::unique_ptr<SongCache> m_cache;

    QLabel* m_playlistsLabel;
    QComboBox* m_playlistBox;
    QLabel* m_searchLabel;
    QLineEdit* m_searchBox;
    QPushButton* m_copyButton;
    QTreeView* m_songView;
    QLabel* m_noMatchLabel;
    QMenu* m_popupMenu;
    QAction* m_tickAction;
    QAction* m_untickAction;
    QAction* m_selectAllAction;
    QAction* m_deselectAllAction;
    QAction* m_playAction;
};
