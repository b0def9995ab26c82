/*
 * Builds the dialog that asks for the folder of a web version and explains how to put the result
 * on a site. The text in filename is the state the handlers share: an edit of it decides whether
 * OK is enabled, browsing writes to it, and Button1 creates the folder it names. The four buttons
 * in the group carry a number in their "Tag" property, and hulpregels turns that number into help
 * lines, both to decide which button is enabled and to fill the help window. Accepting the dialog
 * does no work here; the path stays in filename for the caller to read.
 */
#include "survey/gui/enqweb.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/help.h"
#include "core/taal.h"
#include "output/gui/richviewform.h"

namespace pm {

namespace {

constexpr int webhulp = 505;

// A button shows its caption's line break as a new line; a window caption cannot hold one.
QString knoptekst(const QString& s)
{
    // replace edits in place, so it works on a copy of the const argument.
    return QString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The break is dropped without a space in its stead, so the caption itself needs one beside it:
// "Uploaden naar \r\neigen website" becomes "Uploaden naar eigen website". simplified then folds
// double spaces and trims the ends.
QString venstertitel(const QString& s)
{
    return QString(s).remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QString()).simplified();
}

} // namespace

Tenqwebform::Tenqwebform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Create webversion"));
    // BitBtn1Click calls this without testing it, and calling an empty std::function throws, so it
    // needs a value from the start.
    toondialoog = [](QDialog& d) { return d.exec(); };

    Memo3 = new QPlainTextEdit(this);
    Memo3->setReadOnly(true);
    Memo3->setPlainText(QStringList{
        QStringLiteral("Een webversie van deze enquête wordt aangemaakt. "),
        QStringLiteral("Alle bestanden die hiervoor nodig zijn worden in een zip-bestand gezet."),
        QStringLiteral("De map waarin deze zip-file komt te staan wordt hier aangegeven"),
        QStringLiteral("In de help staat precies beschreven hoe de zip-file op het web gezet moet worden"),
    }
                            .join(QLatin1Char('\n')));
    // The height comes from the font's line spacing, so it follows the font: four lines of text
    // get the room of five, plus 12 pixels.
    Memo3->setFixedHeight(Memo3->fontMetrics().lineSpacing() * 5 + 12);

    Label1 = new QLabel(QStringLiteral("Folder for webversion"), this);
    filename = new QLineEdit(this);
    filenameKnop = new QToolButton(this);
    filenameKnop->setText(QStringLiteral("..."));
    Label1->setBuddy(filename);
    Button1 = new QPushButton(QStringLiteral("Maak directory"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise and would take over Enter
    // when focused; with this off, here and on the buttons below, Enter stays with OK.
    Button1->setAutoDefault(false);

    GroupBox1 = new QGroupBox(QStringLiteral("Uitleg hoe de enquete op het web te zetten"), this);
    BitBtn1 = new QPushButton(knoptekst(QStringLiteral("Uploaden naar \r\neigen website")), GroupBox1);
    BitBtn2 = new QPushButton(knoptekst(QStringLiteral("Uploaden \r\nvia database")), GroupBox1);
    BitBtn3 = new QPushButton(knoptekst(QStringLiteral("Registratie\r\nvoor database")), GroupBox1);
    BitBtn4 = new QPushButton(knoptekst(QStringLiteral("Ophalen data\r\ningevulde enquetes")), GroupBox1);
    auto* groep = new QHBoxLayout(GroupBox1);
    // Tags run from 1 to 4 in the order of the list below, and hulpregels tests for these numbers,
    // so a change of order moves the help to another button.
    int tag = 1;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) {
        b->setProperty("Tag", tag);
        b->setAutoDefault(false);
        // Only the first has help of its own to show.
        b->setEnabled(!hulpregels(tag).isEmpty());
        groep->addWidget(b);
        ++tag;
    }

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setAutoDefault(false);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setAutoDefault(false);

    auto* map = new QHBoxLayout;
    map->addWidget(filename, 1);
    map->addWidget(filenameKnop);
    map->addWidget(Button1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(HelpBtn);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Memo3);
    v->addWidget(Label1);
    v->addLayout(map);
    v->addWidget(GroupBox1);
    v->addLayout(knoppen);

    connect(filename, &QLineEdit::textChanged, this, &Tenqwebform::filenameChange);
    connect(filenameKnop, &QToolButton::clicked, this, &Tenqwebform::filenameBrowse);
    connect(Button1, &QPushButton::clicked, this, &Tenqwebform::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tenqwebform::BitBtn1Click);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(webhulp); });
    // The field is still empty and has sent no textChanged, so OK gets its disabled state from
    // this direct call.
    filenameChange();

    // The height is asked of the finished layout, so this follows the last addLayout; centring in
    // turn needs the final size.
    resize(560, sizeHint().height());
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

QStringList Tenqwebform::hulpregels(int tag)
{
    // An unknown Tag, such as the 0 that toInt gives for a missing property, also ends up here
    // with an empty list.
    if (tag != 1)
        return {};
    return {
        QStringLiteral("Nodig voor installatie:"),
        QStringLiteral("- Een website waarop de bestanden kunenn worden gezet"),
        QStringLiteral("- Deze website moet PHP begrijpen. Vrijwel elke website kan dat."),
        QString(),
        QStringLiteral("Unzip de aangemaakte zip file in een directory"),
        QStringLiteral("Minimaal 6 bestanden worden aangemaakt"),
        QStringLiteral("Al deze bestanden moet je uploaden naar een map op je website"),
        QStringLiteral("Geef de respondenten het adres van deze website. Ze kunnen dan de enquête invullen"),
    };
}

void Tenqwebform::filenameChange()
{
    // Only emptiness counts: a path that does not exist yet leaves OK enabled.
    OKBtn->setEnabled(!filename->text().isEmpty());
}

void Tenqwebform::filenameBrowse()
{
    // The dialog works on a local copy, so a false result leaves the field alone. On true, setText
    // sends textChanged and OK is judged again.
    QString map = filename->text();
    if (mapdialoog(map))
        filename->setText(map);
}

void Tenqwebform::Button1Click()
{
    const QString p = filename->text();
    if (p.isEmpty()) {
        melding(QStringLiteral("Name survey is empty"));
        return;
    }
    // Only a folder counts as existing here. An ordinary file of the same name passes this test,
    // after which mkdir fails and the last message appears.
    if (QFileInfo(p).isDir()) {
        melding(QStringLiteral("Folder %1 already exists").arg(p));
        return;
    }
    // One level only: a folder whose parent is missing is refused, not made with its parents.
    if (!QDir().mkdir(p)) {
        melding(QStringLiteral("Folder %1 cannot be created").arg(p), QString(), mtError);
        return;
    }
    melding(QStringLiteral("Folder %1 is created").arg(p));
}

void Tenqwebform::BitBtn1Click()
{
    // sender() is null when the method is called directly instead of through a signal; the first
    // button then stands in.
    auto* knop = qobject_cast<QPushButton*>(sender());
    if (!knop)
        knop = BitBtn1;
    const QStringList regels = hulpregels(knop->property("Tag").toInt());
    if (regels.isEmpty())
        return;
    // The window lives on the stack and is destroyed on return, so toondialoog has to be finished
    // with it by the time it comes back.
    Trichviewform venster(this);
    venster.setWindowTitle(venstertitel(knop->text()));
    venster.zendlijst(regels);
    toondialoog(venster);
}

} // namespace pm
