/*
 * Lets the user name another survey file and adds its respondents to the current survey's response
 * data. A change of the name, typed or set by the browse button, reads the file again and decides
 * whether OK is enabled. OK then works from the copy already in memory, without reading the file
 * once more.
 */
#include "survey/gui/enqkoppel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/help.h"
#include "core/setup.h"
#include "survey/enqgegevens.h"
#include "survey/enqvars.h"

namespace pm {

namespace {
// The merge belongs to the fill-in window and has no help page of its own.
constexpr int invulhulp = 507;
} // namespace

Tenqkoppelform::Tenqkoppelform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Merge data surveys"));
    Label1 = new QLabel(
        QStringLiteral("Data from surveys of similar design can be linked. The completed surveys are included."), this);
    Label1->setWordWrap(true);
    inipoll = new QLineEdit(this);
    inipollKnop = new QToolButton(this);
    inipollKnop->setText(QStringLiteral("..."));
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setAutoDefault(false);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setAutoDefault(false);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    // Nothing has been read yet; inipollChange enables OK once a matching file is named.
    OKBtn->setEnabled(false);

    auto* bestand = new QHBoxLayout;
    bestand->addWidget(inipoll, 1);
    bestand->addWidget(inipollKnop);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(HelpBtn);
    knoppen->addStretch();
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(OKBtn);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addLayout(bestand);
    v->addStretch();
    v->addLayout(knoppen);

    connect(inipoll, &QLineEdit::textChanged, this, &Tenqkoppelform::inipollChange);
    connect(inipollKnop, &QToolButton::clicked, this, &Tenqkoppelform::inipollBrowse);
    connect(OKBtn, &QPushButton::clicked, this, &Tenqkoppelform::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(invulhulp); });
    resize(480, 170);
}

Tenqkoppelform::~Tenqkoppelform() = default;

void Tenqkoppelform::inipollChange()
{
    // The earlier survey goes first, so an emptied or unreadable name cannot leave the previous
    // file's data behind an enabled OK.
    koppelenquete.reset();
    const QString naam = inipoll->text();
    // The reader says nothing about a file it cannot read: OK just stays disabled.
    if (!naam.isEmpty())
        koppelenquete = tenquete::leesbestand(naam, true);
    const tenquete* eigen = huidigeenquete.get();
    // The order of the tests matters: zelfdeopzet gets both data sets by dereference, so a survey
    // without one must end the test before that call.
    OKBtn->setEnabled(koppelenquete && koppelenquete->gegevens && eigen && eigen->gegevens &&
                      zelfdeopzet(*eigen->gegevens, *koppelenquete->gegevens));
}

void Tenqkoppelform::inipollBrowse()
{
    QString naam = inipoll->text();
    // Setting a different text fires textChanged, so inipollChange reads the file; when the dialog
    // returns false, name and loaded survey stay as they are.
    if (openbestandsdialoog(naam, QStringLiteral("poll"), QStringLiteral("*.poll|*.poll")))
        inipoll->setText(naam);
}

void Tenqkoppelform::OKBtnClick()
{
    if (!OKBtn->isEnabled() || !koppelenquete || !koppelenquete->gegevens || !huidigeenquete ||
        !huidigeenquete->gegevens)
        return;
    // The new respondents are unsaved answers like any others: closing must ask.
    if (voegrespondententoe(*huidigeenquete->gegevens, *koppelenquete->gegevens) > 0)
        huidigeenquete->gewijzigd = true;
    accept();
}

// Accepting and rejecting both end here, so the survey that was read is freed on OK and on Cancel
// alike.
void Tenqkoppelform::done(int result)
{
    koppelenquete.reset();
    QDialog::done(result);
}

} // namespace pm
