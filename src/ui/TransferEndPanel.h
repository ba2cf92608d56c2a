#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class ShellOpener;
class UiText;
struct TransferResult;

// The end of a run in the transfer window: how many songs were copied,
// skipped and failed, Open Folder, and the failures an unattended run
// collected, each cut to the list's width with its whole text as tooltip.
// The list grows with the window.
class TransferEndPanel : public QWidget
{
    Q_OBJECT

public:
    TransferEndPanel(const UiText& uiText, ShellOpener* shell, QWidget* parent);

    void showEnd(const TransferResult& result, const QString& outputFolder);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const UiText& m_uiText;
    ShellOpener* m_shell;
    QString m_outputFolder;
    QLabel* m_summaryLabel;
    QPushButton* m_openFolderButton;
    QListWidget* m_failureList;
};
