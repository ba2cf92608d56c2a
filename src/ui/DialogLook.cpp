#include "ui/DialogLook.h"

#include "ui/Twips.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QScreen>
#include <QWidget>

namespace DialogLook {

void apply(QWidget* dialog, int widthTwips, int heightTwips)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 224));
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    dialog->setFont(font);
    dialog->setFixedSize(Twips::toPixels(widthTwips, dialog), Twips::toPixels(heightTwips, dialog));
}

void place(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    control->setGeometry(Twips::toPixels(leftTwips, control), Twips::toPixels(topTwips, control),
                         Twips::toPixels(widthTwips, control), Twips::toPixels(heightTwips, control));
}

int captionRoom(const QAbstractButton* button)
{
    constexpr int kCaptionMargin = 120; // twips, each side
    return button->fontMetrics().horizontalAdvance(button->text()) + 2 * Twips::toPixels(kCaptionMargin, button);
}

void fitCaptionLeftwards(QAbstractButton* button)
{
    const int width = captionRoom(button);
    if (width > button->width())
        button->setGeometry(button->geometry().right() + 1 - width, button->y(), width, button->height());
}

QLabel* centredLabel(const QString& name, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    return label;
}

void centreOnScreen(QWidget* dialog)
{
    if (const QScreen* screen = dialog->screen())
        dialog->move(dialog->pos() + screen->availableGeometry().center() - dialog->frameGeometry().center());
}

void makeGreen(QProgressBar* bar)
{
    QPalette green = bar->palette();
    green.setColor(QPalette::Highlight, QColor(0, 128, 0));
    bar->setPalette(green);
}

} // namespace DialogLook
