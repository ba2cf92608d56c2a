#include "ui/NoIPodDialog.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/DialogLook.h"
#include "ui/FolderChooser.h"
#include "ui/LinkOpener.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// Design places in twips.
constexpr int kMargin = 120;
constexpr int kTextWidth = 4575;
constexpr int kButtonWidth = 1455;
constexpr int kButtonHeight = 300;
constexpr int kGap = 105;

} // namespace

NoIPodDialog::NoIPodDialog(const UiText& uiText, const LinkOpener& links, FolderChooser& folders, QString helpPage,
                     QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_uiText(uiText)
    , m_links(links)
    , m_folders(folders)
    , m_helpPage(std::move(helpPage))
{
    setObjectName(QStringLiteral("frmNoiPod"));
    setWindowTitle(uiText[Text::MissingIPod]);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(240, 240, 224));
    setPalette(background);
    setAutoFillBackground(true);

    m_label1 = new QLabel(uiText[Text::NoIPodFound], this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    m_label2 = new QLabel(uiText[Text::ManualModeHint], this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setWordWrap(true);

    m_helpButton = new QPushButton(uiText[Text::Help], this);
    m_helpButton->setObjectName(QStringLiteral("cmdHelp"));
    m_helpButton->setAutoDefault(false);
    m_folderButton = new QPushButton(uiText[Text::OpenIPodFolder], this);
    m_folderButton->setObjectName(QStringLiteral("cmdFolder"));
    m_folderButton->setAutoDefault(false);
    m_retryButton = new QPushButton(uiText[Text::Retry], this);
    m_retryButton->setObjectName(QStringLiteral("cmdRetry"));
    m_retryButton->setDefault(true);
    m_cancelButton = new QPushButton(uiText[Text::Quit], this);
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    m_cancelButton->setAutoDefault(false);
    // Retry comes first in the tab order: it has the focus when the dialog opens.
    setTabOrder(m_retryButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_helpButton);
    setTabOrder(m_helpButton, m_folderButton);
    layOut();

    connect(m_folderButton, &QPushButton::clicked, this, &NoIPodDialog::chooseFolder);
    connect(m_helpButton, &QPushButton::clicked, this, [this] { m_links.open(this, m_helpPage); });
    connect(m_retryButton, &QPushButton::clicked, this, [this] {
        m_quit = false;
        accept();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        m_quit = true;
        accept();
    });

    m_lookTimer = new QTimer(this);
    m_lookTimer->setObjectName(QStringLiteral("tmrLook"));
    m_lookTimer->setInterval(kLookInterval);
    connect(m_lookTimer, &QTimer::timeout, this, &NoIPodDialog::lookForIPod);
    m_lookTimer->start();
}

// The design places, except that each sentence takes the height its text
// needs with a gap between them, and a button grows to fit its caption: the
// German and Spanish texts are longer than the English ones.
void NoIPodDialog::layOut()
{
    const auto px = [this](int twips) { return Twips::toPixels(twips, this); };
    const int textWidth = px(kTextWidth);
    int top = px(kMargin);
    for (QLabel* label : {m_label1, m_label2}) {
        const int height = std::max(label->heightForWidth(textWidth), label->sizeHint().height());
        label->setGeometry(px(kMargin), top, textWidth, height);
        top += height + px(kGap);
    }
    top = std::max(top, px(1080));

    int left = px(kMargin);
    for (QPushButton* button : {m_helpButton, m_folderButton, m_retryButton, m_cancelButton}) {
        const int width = std::max(px(kButtonWidth), DialogLook::captionRoom(button));
        button->setGeometry(left, top, width, px(kButtonHeight));
        left += width + px(kGap);
    }
    const int width = std::max(px(4830), left - px(kGap) + px(kMargin));
    setFixedSize(width, top + px(kButtonHeight) + px(90));
}

void NoIPodDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The keyboard belongs to the question as soon as it shows: Enter and
    // Escape answer Retry, and the focus ring sits on the default button.
    activateWindow();
    m_retryButton->setFocus(Qt::ActiveWindowFocusReason);
}

void NoIPodDialog::lookForIPod()
{
    if (!m_look || m_looking)
        return;
    m_looking = true;
    // The answer may come after the dialog has gone.
    m_look([dialog = QPointer<NoIPodDialog>(this)](bool attached) {
        if (!dialog)
            return;
        dialog->m_looking = false;
        if (attached && dialog->isVisible()) {
            dialog->m_lookTimer->stop();
            dialog->m_quit = false;
            dialog->accept();
        }
    });
}

void NoIPodDialog::chooseFolder()
{
    const QString folder = m_folders.SelectFolder(this, m_uiText[Text::OpenIPodFolder], QString());
    if (folder.isEmpty())
        return;
    m_folder = folder;
    m_quit = false;
    accept();
}
