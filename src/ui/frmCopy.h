#pragma once

#include "library/SongRecord.h"
#include "library/SongRow.h"
#include "library/clsPlayList.h"
#include "transfer/ExistingFilePrompt.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferProgress.h"
#include "transfer/TransferRateLine.h"

#include <QDialog>

#include <functional>

class MessageBoxes;
class ModalRunner;
class OptionsPage;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class UiText;

// What the main window hands the transfer window when Start Copy is clicked.
struct CopyWindowInput
{
    QList<SongRow> rows;         // the song list's rows as they stand
    QList<SongRecord> songTable; // the rows' songIndex points here
    QString playlistBoxText;     // cmbPlaylists
    QList<clsPlayList> playlistTable;
    QString IPodDrive;
    QString programFolder;                   // where debug.txt switches the log on
    std::function<void()> switchDiskTimerOn; // Finish turns tmrDiskSize on again
};

// The transfer window: runs the whole transfer when first shown, showing the
// song in hand, a bar and Cancel; then the start and end times and Finish,
// the only way out. The options are read from the options page, the
// unattended ones anew for every existing file.
class frmCopy : public QDialog, private TransferProgress, private ExistingFilePrompt, private TransferMessages
{
    Q_OBJECT

public:
    frmCopy(CopyWindowInput input, OptionsPage& options, const UiText& uiText, MessageBoxes& messages,
            ModalRunner& prompts, QWidget* owner = nullptr);

    bool Started() const { return m_Started; }
    bool CancelRequested() const { return m_CancelRequested; }
    // The output folder the run prepared (ending in a separator); empty
    // before a run or when the folder box was blank.
    QString OutputFolder() const { return m_OutputFolder; }

    // Cancel, then Finish, as when the main window is closed: a run ends at
    // its next chunk and the window closes after it.
    void requestFinish();

    void reject() override {}

signals:
    // The run has returned: done, stopped by Cancel, or without a folder.
    void runEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Activate();
    void cmdCancel_Click();
    void closeWindow();
    void showCollectedFailures(const QStringList& failures);

    void showStage(const QString& text) override;
    void showCurrentFile(const QString& text) override;
    void showBar(qint64 value, qint64 maximum) override;
    void showBytes(const TransferBytes& bytes) override;
    ExistingFileAnswer askExisting(const QString& fileName) override;
    void showFailure(const QString& message) override;
    void showNotice(const QString& text) override;

    CopyWindowInput m_input;
    OptionsPage& m_options;
    const UiText& m_uiText;
    MessageBoxes& m_messages;
    ModalRunner& m_prompts;
    bool m_Started = false;
    bool m_CancelRequested = false;
    // Finish came while the run was going on: the window closes when it ends.
    bool m_finishRequested = false;
    bool m_running = false;
    bool m_closed = false;
    QString m_OutputFolder;
    TransferRateLine m_rateLine;

    QLabel* m_lblCopying;
    QLabel* m_lblCurrentFile;
    QLabel* m_lblDetails;
    QProgressBar* m_XPBar1;
    QPushButton* m_cmdCancel;
    QListWidget* m_lstFailures;
};
