#pragma once

#include <QWidget>

class MessageBoxes;
class QLabel;
class QListWidget;
class QPushButton;
class ShellOpener;
class UiText;
struct TransferResult;

// The end of a run in the transfer window: how many songs were copied, kept
// damaged, skipped and failed, Open Folder (which says so when the desktop
// opens nothing), and every failure of the run, each with
// its song and reason wrapped to the list's width. The list grows with the
// window.
class TransferEndPanel : public QWidget
{
    Q_OBJECT

public:
    TransferEndPanel(const UiText& uiText, ShellOpener* shell, MessageBoxes& messages, QWidget* parent);

    void showEnd(const TransferResult& result, const QString& outputFolder);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void openFolder();

    const UiText& m_uiText;
    ShellOpener* m_shell;
    MessageBoxes& m_messages;
    QString m_outputFolder;
    int m_summaryExtra = 0; // pixels the counts need beyond their row
    QLabel* m_summaryLabel;
    QPushButton* m_openFolderButton;
    QListWidget* m_failureList;
};
