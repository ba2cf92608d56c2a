#pragma once

#include <QWidget>

// A captioned group box drawn by the program: a rounded frame with its
// caption set into the top edge, on the windows' background colour. Its
// children are placed in it by position, as the pages are designed.
class CaptionedFrame : public QWidget
{
    Q_OBJECT

public:
    explicit CaptionedFrame(QWidget* parent = nullptr, const QString& caption = {});

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The resize of the main window sets the width in twips.
    void setWidthTwips(int twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
