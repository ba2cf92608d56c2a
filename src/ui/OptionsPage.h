#pragma once

#include "settings/UnattendChoice.h"
#include "transfer/ConflictPolicy.h"
#include "transfer/SongDetailsOptions.h"

#include <QWidget>

#include <array>
#include <optional>

struct AppState;
class FolderChooser;
class MessageBoxes;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class UiText;
class xpgroupbox;

// The contents of the main window's second tab: output folder, file-name
// pattern with its live example, the playlist options, the unattended
// options for existing files and what the copies carry besides the bytes. Controls carry their system names as
// objectName.
class OptionsPage : public QWidget
{
    Q_OBJECT

public:
    static inline const QString kDefaultPattern = QStringLiteral("%a\\%b\\%t");

    OptionsPage(AppState& state, FolderChooser& folders, MessageBoxes& messages, QWidget* parent = nullptr);

    // Writes every text of the page from the table (the language step).
    void applyLanguage(const UiText& uiText);
    void UpdateOutputPreview();
    // Widens the two full-width group boxes with the main window (twips).
    void resizeTo(int windowWidthTwips);

    QString outputFolderText() const;
    void setOutputFolderText(const QString& text);
    QString pattern() const;
    void setPattern(const QString& pattern);
    bool exportPlaylist() const;
    bool exportAllPlaylists() const;
    void setExportAllPlaylists(bool on);
    bool keepDamaged() const;
    void setKeepDamaged(bool on);
    bool unattended() const;
    void setUnattended(bool on);
    std::optional<UnattendChoice> unattendChoice() const;
    void setUnattendChoice(UnattendChoice choice);
    UnattendedOptions unattendedOptions() const;
    SongDetailsOptions songDetails() const;
    void setTagsAsIPod(bool on);
    void setLibraryCsv(bool on);
    void setCoverJpg(bool on);

signals:
    // Browse has set OutputFolder (empty when cancelled) and emptied
    // FreeSpaceText; the main window works out the free space and summary.
    void outputFolderBrowsed();
    // The title check warned: the main window shows this page.
    void titleMissing();
    // The user changed an option that is stored (folder, pattern, unattended
    // choice, every-playlist export); changes made by the program are not told.
    void optionsEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFolderFrame();
    void buildUnattendedFrame();
    void buildDetailsFrame();
    void cmdBrowse_Click();
    void tmrTextFormat_Timer();

    AppState& m_state;
    FolderChooser& m_folders;
    MessageBoxes& m_messages;

    xpgroupbox* m_Frame1;
    QLabel* m_Label4;
    QLineEdit* m_txtBrowsePath;
    QPushButton* m_cmdBrowse;
    QLabel* m_Label7;
    QLineEdit* m_txtOutPutFormat;
    QPushButton* m_XPBDefault;
    QLabel* m_lblOutputPreView;
    std::array<QLabel*, 9> m_txtFormat{};
    xpgroupbox* m_FramePlaylist;
    QCheckBox* m_chkExportPlaylists;
    QCheckBox* m_chkExportAllPlaylists;
    xpgroupbox* m_Xpgroupbox1;
    QCheckBox* m_optUnattended;
    QCheckBox* m_chkKeepDamaged;
    QRadioButton* m_unOpt1;
    QRadioButton* m_unOpt2;
    QLabel* m_lblLabel1;
    xpgroupbox* m_FrameDetails;
    QRadioButton* m_optTagsKeep;
    QLabel* m_lblTagsKeep;
    QRadioButton* m_optTagsIPod;
    QLabel* m_lblTagsIPod;
    QCheckBox* m_chkLibraryCsv;
    QCheckBox* m_chkCoverJpg;
    QTimer* m_tmrTextFormat;
};
