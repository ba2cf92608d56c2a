#pragma once

#include "ui/CopyWindowInput.h"
#include "application/TransferJob.h"

#include <QDialog>

#include <memory>

class DetailsLine;
class MessageBoxes;
class ModalRunner;
class QLabel;
class QProgressBar;
class QPushButton;
class TransferEndPanel;
class UiText;

// The transfer window: starts the run on the worker when first shown and
// shows the song in hand, a bar, the bytes and Cancel; while the iPod does
// not answer, how long it has waited and Skip this song; at the end the
// counts, Open Folder and Finish, the only way out. Escape does what the
// button says; Enter does nothing.
class TransferWindow : public QDialog, private TransferView
{
    Q_OBJECT

public:
    TransferWindow(CopyWindowInput input, const UiText& uiText, MessageBoxes& messages, ModalRunner& prompts,
                   QWidget* owner = nullptr);
    ~TransferWindow() override;

    // The output folder the run prepared (ending in a separator); empty
    // before a run or when the folder box was blank.
    QString OutputFolder() const { return m_OutputFolder; }
    const TransferResult& result() const { return m_result; }

    // The main window is closing: the run is cancelled and let go, and the
    // window goes at once; the worker ends the run on its own.
    void requestFinish();

    void reject() override;

signals:
    // The run has returned: done, stopped by Cancel, or without a folder.
    void runEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void activateRun();
    void cancelClicked();
    void closeWindow();
    void fitCaptions();
    void showBarOf(const TransferBytes& bytes);

    void showStage(const QString& text) override;
    void showCurrentFile(const QString& text) override;
    void showBytes(const TransferBytes& bytes) override;
    void showRetryLimit(qint64 ms) override;
    void askExisting(const ExistingFile& file, std::function<void(ExistingFileAnswer)> answer) override;
    void showFailure(const QString& message, std::function<void()> seen) override;
    UnattendedOptions unattendedOptions() override;
    void runFinished(const TransferResult& result, const QString& outputFolder) override;

    CopyWindowInput m_input;
    const UiText& m_uiText;
    MessageBoxes& m_messages;
    ModalRunner& m_prompts;
    std::shared_ptr<TransferJob> m_job;
    bool m_CancelRequested = false;
    // Finish came while the run was going on: the window closes when it ends.
    bool m_finishRequested = false;
    bool m_running = false;
    bool m_closed = false;
    bool m_failuresHidden = false; // "Don't show further failures" was ticked
    QString m_OutputFolder;
    TransferResult m_result;

    QLabel* m_stageLabel;
    QLabel* m_currentFileLabel;
    QLabel* m_detailsLabel;
    QProgressBar* m_progressBar;
    QPushButton* m_cancelButton;
    QPushButton* m_skipButton;
    DetailsLine* m_details;
    TransferEndPanel* m_endPanel;
};
