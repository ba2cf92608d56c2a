#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class ShellOpener;
class UiText;

// The missing-iPod dialog: Retry searches the drives again, Quit ends the
// program, Help opens the help page and leaves the dialog open. It has no
// close box; any way out other than Quit counts as Retry. While open it looks
// for the iPod every 2 s and continues by itself, as Retry, once one is there.
class frmNoiPod : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kLookInterval = 2000; // ms

    frmNoiPod(const UiText& uiText, ShellOpener& shell, QString helpPage, QWidget* owner = nullptr);

    bool NoIPodQuit() const { return m_quit; }
    // How the dialog looks for an iPod while it is open.
    void setLook(std::function<bool()> look) { m_look = std::move(look); }

private:
    void layOut();
    void lookForIPod();

    ShellOpener& m_shell;
    QString m_helpPage;
    std::function<bool()> m_look;
    bool m_quit = false;
    QLabel* m_label1;
    QLabel* m_label2;
    QPushButton* m_cmdHelp;
    QPushButton* m_cmdRetry;
    QPushButton* m_cmdCancel;
    QTimer* m_tmrLook;
};
