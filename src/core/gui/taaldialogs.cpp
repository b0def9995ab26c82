/*
 * Builds the message box and the one-line question dialog, and registers the functions that run
 * them as responders. A message's button mask becomes Qt buttons, each carrying its own modal
 * result, which toonmelding reads back after exec().
 */
#include "core/gui/taaldialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>

namespace pm {

namespace {
constexpr int kMaxInvoer = 255;

QMessageBox::Icon icoon(std::uint8_t soort)
{
    switch (soort) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

// The order here is the order in which the buttons are added.
const std::array<std::pair<tknoppen, QMessageBox::StandardButton>, 11> kKnoppen = {{
    {mbYes, QMessageBox::Yes},
    {mbNo, QMessageBox::No},
    {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel},
    {mbAbort, QMessageBox::Abort},
    {mbRetry, QMessageBox::Retry},
    {mbIgnore, QMessageBox::Ignore},
    {mbAll, QMessageBox::YesToAll}, // Qt has no plain "All"; the text is set below
    {mbNoToAll, QMessageBox::NoToAll},
    {mbYesToAll, QMessageBox::YesToAll},
    {mbHelp, QMessageBox::Help},
}};

int toonmelding(const tmelding& m)
{
    auto dlg = maakmeldingsdialoog(m.tekst, m.kop, m.soort, m.knoppen, m.helpcontext, -1, -1);
    dlg->exec();
    QAbstractButton* gekozen = dlg->clickedButton();
    // Without a clicked button the answer is mrCancel if the mask offered Cancel, otherwise
    // mrNone.
    if (!gekozen)
        return m.knoppen & mbCancel ? mrCancel : mrNone;
    return gekozen->property("modaalresultaat").toInt();
}

bool toonvraag(const QString& kop, const QString& vraag, QString& waarde)
{
    tinvoerdialoog dlg(kop, vraag, waarde, QApplication::activeWindow());
    // Any other result, such as the one Escape gives, leaves waarde untouched.
    if (dlg.exec() != mrOk)
        return false;
    waarde = dlg.invoer()->text();
    return true;
}
} // namespace

std::unique_ptr<QMessageBox> maakmeldingsdialoog(const QString& tekst, const QString& kop, std::uint8_t soort,
                                                 tknoppen knoppen, int /*helpcontext*/, int left, int top)
{
    auto dlg = std::make_unique<QMessageBox>(QApplication::activeWindow());
    dlg->setIcon(icoon(soort));
    dlg->setText(tekst);
    if (!kop.isEmpty())
        dlg->setWindowTitle(kop);
    for (const auto& [knop, standaard] : kKnoppen) {
        if (!(knoppen & knop))
            continue;
        QPushButton* b = dlg->addButton(standaard);
        if (knop == mbAll)
            b->setText(QStringLiteral("All"));
        // The result travels with the button because mbAll and mbYesToAll share one Qt value,
        // which could not tell them apart.
        b->setProperty("modaalresultaat", modaalresultaat(knop));
    }
    // Qt scales by the screen's pixels per inch itself.
    if (left > -1 || top > -1) {
        dlg->adjustSize();
        // A coordinate of -1 keeps the current one: left 100 with top -1 moves the box sideways
        // only.
        QPoint p = dlg->pos();
        dlg->move(left > -1 ? left : p.x(), top > -1 ? top : p.y());
    }
    return dlg;
}

QSize gemiddeldeletterbreedte(const QFontMetrics& fm)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QSize(fm.horizontalAdvance(letters) / 52, fm.height());
}

tinvoerdialoog::tinvoerdialoog(const QString& kop, const QString& vraag, const QString& waarde, QWidget* parent)
    : QDialog(parent), vorige_(waarde)
{
    const QSize c = gemiddeldeletterbreedte(QFontMetrics(font()));
    // Sizes are in quarters of the average letter width and eighths of the font height. With
    // letters of 7 by 16, dx(180) is 315 and dy(63) is 126; multiplying first keeps the rounding
    // loss under a pixel.
    auto dx = [&](int n) { return n * c.width() / 4; };
    auto dy = [&](int n) { return n * c.height() / 8; };

    setWindowTitle(kop);
    setFixedSize(dx(180), dy(63));

    auto* label = new QLabel(vraag, this);
    label->adjustSize();
    label->move(dx(8), dy(8));

    edit_ = new QLineEdit(this);
    // Password echo hides the characters on screen only; text() still returns what was typed.
    if (invoerverborgen())
        edit_->setEchoMode(QLineEdit::Password);
    edit_->setGeometry(label->x(), dy(19), dx(164), edit_->sizeHint().height());
    // A value handed in longer than the limit is shown whole; typing cannot lengthen it further.
    edit_->setMaxLength(std::max<int>(kMaxInvoer, waarde.size()));
    // Must follow setMaxLength, as QLineEdit cuts a text that is longer than its limit.
    edit_->setText(waarde);
    edit_->selectAll();
    // textEdited is not emitted by setText, so putting the old text back does not reenter this. A
    // value of 300 characters may shrink to 299, but typing one more makes 300 > 299 and restores
    // the 299.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.size() > kMaxInvoer && t.size() > vorige_.size()) {
            edit_->setText(vorige_);
            return;
        }
        vorige_ = t;
    });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(dx(38), dy(41), dx(50), dy(14));
    ok->setDefault(true);
    // Closes with the code that toonvraag compares against.
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(dx(92), dy(41), dx(50), dy(14));
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void installeermeldingdialogen()
{
    zetmeldingresponder(toonmelding);
    zetinvoerresponder(toonvraag);
}

} // namespace pm
