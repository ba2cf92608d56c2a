#include "ui/DialogLook.h"

#include "ui/Twips.h"

#include <QColor>
#include <QFont>
#include <QPalette>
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

} // namespace DialogLook
