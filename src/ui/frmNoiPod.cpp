/*
 * Builds the missing-iPod dialog and wires its three buttons. Help opens the help page through the
 * shell opener and leaves the dialog open. Retry and Cancel both accept the dialog after setting
 * m_quit, which NoIPodQuit() reports to the caller. m_quit starts false, so any other way the
 * dialog ends reads as Retry.
 */
#include "ui/frmNoiPod.h"

#include "settings/UiText.h"
#include "ui/Twips.h"
#include "web/ShellOpener.h"

#include <QLabel>
#include <QPushButton>

frmNoiPod::frmNoiPod(const UiText& uiText, ShellOpener& shell, QString helpPage, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_shell(shell)
    , m_helpPage(std::move(helpPage))
{
    setObjectName(QStringLiteral("frmNoiPod"));
    setWindowTitle(uiText[27]);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(240, 240, 224));
    setPalette(background);
    setAutoFillBackground(true);

    // Converts each design rectangle, given in twips, to pixels for this dialog.
    const auto place = [this](QWidget* widget, int left, int top, int width, int height) {
        widget->setGeometry(Twips::toPixels(left, this), Twips::toPixels(top, this), Twips::toPixels(width, this),
                            Twips::toPixels(height, this));
    };
    auto* label1 = new QLabel(uiText[29], this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    place(label1, 120, 120, 4575, 375);
    auto* label2 = new QLabel(
        QStringLiteral("Check that you have configured your iPod to manual mode, Click help for configure info."),
        this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    place(label2, 120, 495, 4575, 480);

    auto* cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setAutoDefault(false);
    place(cmdHelp, 120, 1080, 1455, 300);
    // Retry keeps the default autoDefault, the only button here that does, so Enter presses it.
    auto* cmdRetry = new QPushButton(uiText[36], this);
    cmdRetry->setObjectName(QStringLiteral("cmdRetry"));
    place(cmdRetry, 1680, 1080, 1455, 300);
    auto* cmdCancel = new QPushButton(uiText[35], this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    place(cmdCancel, 3240, 1080, 1455, 300);
    // The fixed size is in twips too, so the dialog keeps its design proportions on any screen.
    setFixedSize(Twips::toPixels(4830, this), Twips::toPixels(1470, this));

    connect(cmdHelp, &QPushButton::clicked, this, [this] { m_shell.ShellOpen(m_helpPage, QStringLiteral("1")); });
    connect(cmdRetry, &QPushButton::clicked, this, [this] {
        m_quit = false;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_quit = true;
        accept();
    });
}
