#pragma once

#include <QDialog>
#include <QPixmap>

class ShellOpener;

// The About window: a picture of its own with the program's name and build,
// a button that opens the web site (the window stays open) and Done.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    frmAbout(ShellOpener& shell, QString webSite, const QString& buildCaption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QPixmap drawPicture(QSize size, const QString& buildCaption, const QFont& font);

    ShellOpener& m_shell;
    QString m_webSite;
    QPixmap m_picture;
};
