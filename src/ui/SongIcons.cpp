#include "ui/SongIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

// The pictures are drawn on a 16-unit square; each is drawn again at 32 and
// 64 pixels, so that a screen at scale 2 or 3 gets sharp lines.
constexpr int kSize = 16;
constexpr int kPixelSizes[] = {16, 32, 64};

using Drawing = std::function<void(QPainter&)>;

QIcon drawn(const Drawing& draw)
{
    QIcon icon;
    for (int pixels : kPixelSizes) {
        QPixmap pixmap(pixels, pixels);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(qreal(pixels) / kSize, qreal(pixels) / kSize);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void drawNote(QPainter& painter, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(3, 10, 5, 4));
    painter.drawRect(QRectF(7, 2.5, 1.4, 10));
    QPainterPath flag;
    flag.moveTo(8.4, 2.5);
    flag.cubicTo(10.5, 3.5, 12.5, 5, 11.5, 8.5);
    flag.cubicTo(11, 6.5, 10, 6, 8.4, 5.5);
    painter.drawPath(flag);
}

// A rounded tile in the type's colour with a white note on it.
void tile(QPainter& painter, const QColor& colour)
{
    painter.setPen(QPen(colour.darker(140), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    drawNote(painter, Qt::white);
}

void waveform(QPainter& painter)
{
    const QColor green(40, 140, 60);
    painter.setPen(green.darker(140));
    painter.setBrush(green);
    painter.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    painter.setPen(QPen(Qt::white, 1.3));
    const int heights[] = {2, 5, 9, 4, 7, 10, 6, 3, 5, 2};
    for (int i = 0; i < 10; ++i) {
        const double x = 3 + i;
        painter.drawLine(QPointF(x, 8 - heights[i] / 2.0), QPointF(x, 8 + heights[i] / 2.0));
    }
}

void filmStrip(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 50, 50));
    painter.drawRect(1, 2, 14, 12);
    painter.setBrush(Qt::white);
    for (int x = 2; x < 14; x += 3) {
        painter.drawRect(x, 3, 2, 2);
        painter.drawRect(x, 11, 2, 2);
    }
    painter.setBrush(QColor(120, 170, 230));
    painter.drawRect(3, 6, 10, 4);
}

} // namespace

SongIcons::SongIcons()
{
    m_icons.insert(Note, drawn([](QPainter& painter) { drawNote(painter, QColor(60, 60, 60)); }));
    m_icons.insert(Aac, drawn([](QPainter& painter) { tile(painter, QColor(220, 120, 30)); }));
    m_icons.insert(Mp3, drawn([](QPainter& painter) { tile(painter, QColor(40, 100, 200)); }));
    m_icons.insert(Wav, drawn(waveform));
    m_icons.insert(Mp4, drawn([](QPainter& painter) { tile(painter, QColor(130, 60, 170)); }));
    m_icons.insert(Mov, drawn(filmStrip));
}

QIcon SongIcons::icon(int index) const
{
    return m_icons.value(index, m_icons.value(Note));
}
