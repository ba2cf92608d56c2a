#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class ShellOpener;
class UiText;

// The missing-iPod dialog: Retry searches the drives again, Quit ends the
// program, Help opens the help page and leaves the dialog open. It has no
// close box; any way out other than Quit counts as Retry.
class frmNoiPod : public QDialog
{
    Q_OBJECT

public:
    frmNoiPod(const UiText& uiText, ShellOpener& shell, QString helpPage, QWidget* owner = nullptr);

    bool NoIPodQuit() const { return m_quit; }

private:
    ShellOpener& m_shell;
    QString m_helpPage;
    bool m_quit = false;
};
