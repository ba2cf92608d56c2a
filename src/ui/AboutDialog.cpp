#include "ui/AboutDialog.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/DialogLook.h"
#include "ui/LinkOpener.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

constexpr int kWidth = 4215;
// The design's height and three lines more: version, licence and where to
// report a problem.
constexpr int kLineHeight = 240;
constexpr int kHeight = 2205 + 3 * kLineHeight;
constexpr int kMargin = 90;
constexpr int kButtonHeight = 300;
// The texts start right of the picture's player and arrow.
constexpr int kTextLeft = 1650;

} // namespace

AboutDialog::AboutDialog(const UiText& uiText, const LinkOpener& links, QString webSite, const QString& buildCaption,
                   QWidget* parent)
    : QDialog(parent)
    , m_links(links)
    , m_webSite(std::move(webSite))
{
    setObjectName(QStringLiteral("frmAbout"));
    DialogLook::apply(this, kWidth, kHeight);
    setWindowTitle(uiText[Text::About]);

    const auto label = [this](const char* name, const QString& text, int top, int height) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setForegroundRole(QPalette::WindowText);
        DialogLook::place(label, kTextLeft, top, kWidth - kTextLeft - kMargin, height);
        return label;
    };
    QLabel* name = label("lblName", QStringLiteral("Zopra"), 200, 600);
    QFont title = font();
    title.setBold(true);
    title.setPointSizeF(font().pointSizeF() * 2.6);
    name->setFont(title);
    label("lblBuild", buildCaption, 900, 255);
    label("lblPurpose", uiText[Text::ProgramSummary], 1170, 480);
    const QString version = QStringLiteral(ZOPRA_VERSION);
    label("lblVersion", uiText[Text::AboutVersion].arg(version).arg(ZOPRA_BUILD_NUMBER), 1710, kLineHeight);
    label("lblLicence", uiText[Text::AboutLicence].arg(QStringLiteral(ZOPRA_LICENCE)), 1710 + kLineHeight,
          kLineHeight);
    QLabel* report = label("lblReport",
                           uiText[Text::AboutReportProblem].arg(QStringLiteral(ZOPRA_PROBLEM_REPORTS)),
                           1710 + 2 * kLineHeight, kLineHeight);
    report->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* website = new QPushButton(uiText[Text::VisitWebSite], this);
    website->setObjectName(QStringLiteral("XPBWebsite"));
    website->setAutoDefault(false);
    auto* done = new QPushButton(uiText[Text::Done], this);
    done->setObjectName(QStringLiteral("XPBDone"));
    done->setAutoDefault(false);
    // Enter closes the window; the focus starts on Done, not on the link.
    done->setDefault(true);
    done->setFocus();
    const int buttonTop = kHeight - kMargin - kButtonHeight;
    DialogLook::place(website, kMargin, buttonTop, 3015, kButtonHeight);
    DialogLook::place(done, kWidth - kMargin - 855, buttonTop, 855, kButtonHeight);

    connect(website, &QPushButton::clicked, this, [this] { m_links.open(this, m_webSite); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    m_picture = drawPicture(size(), devicePixelRatioF());
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

QPixmap AboutDialog::drawPicture(QSize size, qreal pixelRatio)
{
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(QColor(240, 240, 224));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // A soft band across the top, fading into the window colour.
    QLinearGradient band(0, 0, 0, size.height() * 0.6);
    band.setColorAt(0, QColor(70, 110, 160));
    band.setColorAt(1, QColor(240, 240, 224));
    painter.fillRect(QRectF(0, 0, size.width(), size.height() * 0.6), band);

    // A small music player: body, screen and wheel.
    const qreal unit = size.height() / 10.0;
    const QRectF body(unit * 0.8, unit * 0.8, unit * 3.6, unit * 5.6);
    painter.setPen(QPen(QColor(90, 90, 90), 1.2));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRoundedRect(body, unit * 0.6, unit * 0.6);
    painter.setBrush(QColor(170, 200, 230));
    painter.drawRect(body.adjusted(unit * 0.4, unit * 0.4, -unit * 0.4, -unit * 3.2));
    const QPointF wheelCentre(body.center().x(), body.bottom() - unit * 1.55);
    painter.setBrush(QColor(225, 225, 225));
    painter.drawEllipse(wheelCentre, unit * 1.15, unit * 1.15);
    painter.setBrush(QColor(250, 250, 250));
    painter.drawEllipse(wheelCentre, unit * 0.45, unit * 0.45);

    // An arrow from the player towards the name: songs going to the computer.
    painter.setPen(QPen(QColor(0, 128, 0), unit * 0.35, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(body.right() + unit * 0.5, body.center().y()),
                     QPointF(body.right() + unit * 1.6, body.center().y()));
    QPainterPath head;
    head.moveTo(body.right() + unit * 2.1, body.center().y());
    head.lineTo(body.right() + unit * 1.5, body.center().y() - unit * 0.5);
    head.lineTo(body.right() + unit * 1.5, body.center().y() + unit * 0.5);
    head.closeSubpath();
    painter.fillPath(head, QColor(0, 128, 0));

    return picture;
}
