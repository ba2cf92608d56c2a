#pragma once

#include <QDialog>
#include <QPixmap>

class LinkOpener;
class UiText;

// The About window: a picture of its own behind labels with the program's
// name, build and purpose, a button that opens the web site (the window stays
// open) and Done. The texts are labels, so screen readers read them.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(const UiText& uiText, const LinkOpener& links, QString webSite, const QString& buildCaption,
             QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Drawn for the screen's scale, so that it stays sharp at scale 2.
    static QPixmap drawPicture(QSize size, qreal pixelRatio);

    const LinkOpener& m_links;
    QString m_webSite;
    QPixmap m_picture;
};
