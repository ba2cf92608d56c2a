#include "ui/CaptionedFrame.h"

#include "ui/Twips.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBackground(240, 240, 224);
const QColor kFrame(208, 208, 191);
const QColor kCaption(0, 70, 213);

} // namespace

CaptionedFrame::CaptionedFrame(QWidget* parent, const QString& caption) : QWidget(parent), m_caption(caption)
{
    setAccessibleName(caption.trimmed());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont captionFont(QStringLiteral("Verdana"));
    captionFont.setPointSizeF(8.25);
    setFont(captionFont);
}

void CaptionedFrame::setCaption(const QString& caption)
{
    m_caption = caption;
    // The caption is painted, so screen readers learn it from here.
    setAccessibleName(caption.trimmed());
    update();
}

void CaptionedFrame::setWidthTwips(int twips)
{
    resize(Twips::toPixels(twips, this), height());
}

void CaptionedFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRectF frame = QRectF(rect()).adjusted(0.5, top + 0.5, -0.5, -0.5);
    painter.setPen(kFrame);
    painter.drawRoundedRect(frame, 4, 4);
    if (m_caption.isEmpty())
        return;
    const QRect captionRect(8, 0, metrics.horizontalAdvance(m_caption), metrics.height());
    painter.fillRect(captionRect, kBackground);
    painter.setPen(kCaption);
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}
