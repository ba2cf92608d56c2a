#pragma once

#include <QDialog>

#include <functional>

class FolderChooser;
class QLabel;
class QPushButton;
class QTimer;
class LinkOpener;
class UiText;

// The missing-iPod dialog: Retry searches the drives again, Quit ends the
// program, Help opens the help page and leaves the dialog open, Open iPod
// Folder lets the user pick a folder that holds an iPod's files and then
// continues as Retry. It has no close box; any way out other than Quit
// counts as Retry (Escape too). Retry is the default and has the focus.
// While open it looks for the iPod every 2 s and continues by itself, as
// Retry, once one is there.
class NoIPodDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kLookInterval = 2000; // ms

    // A look is asked and answers later, through `attached`, once the disks
    // were looked at elsewhere; the dialog asks no second look meanwhile.
    using Look = std::function<void(std::function<void(bool attached)> answer)>;

    NoIPodDialog(const UiText& uiText, const LinkOpener& links, FolderChooser& folders, QString helpPage,
              QWidget* owner = nullptr);

    bool NoIPodQuit() const { return m_quit; }
    // The folder chosen with Open iPod Folder; empty otherwise.
    const QString& chosenFolder() const { return m_folder; }
    // How the dialog looks for an iPod while it is open.
    void setLook(Look look) { m_look = std::move(look); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void lookForIPod();
    void chooseFolder();

    const UiText& m_uiText;
    const LinkOpener& m_links;
    FolderChooser& m_folders;
    QString m_helpPage;
    Look m_look;
    bool m_looking = false; // a look is out and has not answered
    bool m_quit = false;
    QString m_folder;
    QLabel* m_label1;
    QLabel* m_label2;
    QPushButton* m_helpButton;
    QPushButton* m_folderButton;
    QPushButton* m_retryButton;
    QPushButton* m_cancelButton;
    QTimer* m_lookTimer;
};
