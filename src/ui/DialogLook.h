#pragma once

class QAbstractButton;
class QFont;
class QLabel;
class QString;
class QProgressBar;
class QWidget;

// The look every Zopra dialog shares: background RGB(240, 240, 224), font
// Verdana 8.25, a fixed size given in twips, no minimise or maximise button.
namespace DialogLook {

void apply(QWidget* dialog, int widthTwips, int heightTwips);
// Places a control in twips, as the windows are designed.
void place(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips);
// The width a button needs for its caption with a margin on each side.
int captionRoom(const QAbstractButton* button);
// Widens a button whose caption needs more room than it has, keeping its
// right edge where it is (the buttons stand at the right of their rows).
void fitCaptionLeftwards(QAbstractButton* button);
// A label with its text centred, named for the tests.
QLabel* centredLabel(const QString& name, const QFont& font, QWidget* parent);
// The green of the progress bars.
void makeGreen(QProgressBar* bar);
// Puts a shown dialog, its frame included, in the middle of its screen: for
// the questions asked before the main window is on screen.
void centreOnScreen(QWidget* dialog);

} // namespace DialogLook
