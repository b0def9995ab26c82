/*
 * Builds the smaller windows around a book: the list of unknown files, the path adjustment,
 * copying from another book, the archive, the overview choices and the information box. Most only
 * gather choices, which the caller reads from the controls, from opties or from the window's
 * result code. The archive window does its own work: it keeps the file list it is given, ties each
 * row to an entry by index and writes the zip file from the ticked rows. The file-name and path
 * rules for the archive stand just above that window.
 */
#include "lessonbook/gui/boekgereedschap.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/gui/knoppenrij.h"
#include "core/taal.h"
#include "lessonbook/programmamap.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/gui/startvensters.h"
#include "platform/zip/ziparchive.h"

namespace pm::lessonbook {

// Null until maakform5 has run.
TForm5* form5 = nullptr;

void maakform5()
{
    // starterform becomes the parent and so deletes the window; it must exist before this call for
    // that to hold.
    form5 = new TForm5(starterform);
}

namespace {
QPushButton* knop(QWidget* ouder, const QString& tekst, const char* naam)
{
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    // In a dialog Qt makes push buttons auto-default, so Enter could press whichever has the
    // focus. With this off, a window that wants a default button sets it itself, as TForm5 does
    // with OK.
    k->setAutoDefault(false);
    return k;
}
} // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Unknown files"));
    auto* l = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    // Long file names stay on one line each and scroll sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    OKBtn = knop(this, QStringLiteral("OK"), "OKBtn");
    OKBtn->setDefault(true);
    l->addWidget(Memo1);
    auto* rij = new QHBoxLayout;
    rij->addStretch();
    rij->addWidget(OKBtn);
    l->addLayout(rij);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 360);
}

void TForm5::toon(const QStringList& regels)
{
    // Replaces the text, so a second call does not add to the lines of the first.
    Memo1->setPlainText(regels.join(QChar('\n')));
}

TadaptForm::TadaptForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("adaptForm"));
    setWindowTitle(QStringLiteral("Aanpassen paden"));
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Onderstaande tekst wordt aan alle paden toegevoegd of verwijderd"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    l->addWidget(Label1);
    l->addWidget(Edit1);
    auto* rij = new QHBoxLayout;
    // The order fixes the meaning: the place of a caption plus one is the result code of its
    // button, matching tpadbewerking.
    const std::array<const char*, 4> teksten{"Toevoegen \r\ntekst", "Verwijderen\r\ntekst",
                                             "Verwijder info\r\nwebsite of directory",
                                             "Bestandsnamen met\r\nkleine letters"};
    for (int i = 0; i < 4; ++i) {
        // A push button shows "\r" as a box: the line break alone.
        Buttons[i] = knop(this, QString::fromLatin1(teksten[i]).remove(QChar('\r')), "Button");
        Buttons[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        // Keeps room for both lines of the caption when the layout gets tight.
        Buttons[i]->setMinimumHeight(Buttons[i]->sizeHint().height());
        // Closes with 1 to 4, and Cancel gives 0. Since 1 equals QDialog::Accepted, a caller must
        // look at the number itself: a test for Accepted would see only the first button.
        connect(Buttons[i], &QPushButton::clicked, this, [this, i] { done(i + 1); });
        rij->addWidget(Buttons[i]);
    }
    l->addLayout(rij);
    auto* onder = new QHBoxLayout;
    CancelBtn = knop(this, QStringLiteral("Annuleren"), "CancelBtn");
    HelpBtn = knop(this, QStringLiteral("Help"), "HelpBtn");
    onder->addStretch();
    onder->addWidget(CancelBtn);
    onder->addWidget(HelpBtn);
    l->addLayout(onder);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonboekhulp(); });
}

TKopieerform::TKopieerform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Kopieerform"));
    setWindowTitle(QStringLiteral("Copy from other Coursefolio"));
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Name Coursefolio"), this);
    auto* veld = new QHBoxLayout;
    FilenameEdit1 = new QLineEdit(this);
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    FilenameEdit1->setMinimumWidth(320);
    bladerknop = knop(this, QStringLiteral("..."), "bladerknop");
    veld->addWidget(FilenameEdit1, 1);
    veld->addWidget(bladerknop);
    l->addWidget(Label1);
    l->addLayout(veld);
    // The places must agree with kVlaggen, through which prepareform finds the restriction that
    // belongs to each box.
    const std::array<const char*, 9> teksten{"Pictures header and clock",
                                             "Layout titles header",
                                             "Titles",
                                             "WWW adres",
                                             "Layout titles item",
                                             "Titles item",
                                             "Background",
                                             "Layout items",
                                             "Items"};
    auto* rooster = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        CheckBoxes[i] = new QCheckBox(QString::fromLatin1(teksten[i]), this);
        CheckBoxes[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        CheckBoxes[i]->setChecked(true);
        // Fills the columns from top to bottom, five boxes in the first and four in the second: i
        // = 6 lands in row 1, column 1.
        rooster->addWidget(CheckBoxes[i], i % 5, i / 5);
    }
    l->addLayout(rooster);
    l->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn));
    // The field starts empty and sends no textChanged for that, so OK has to be switched off here;
    // from then on the handler below follows the text. A name of blanks alone keeps it off.
    OKBtn->setEnabled(false);
    connect(FilenameEdit1, &QLineEdit::textChanged, this,
            [this](const QString& t) { OKBtn->setEnabled(!t.trimmed().isEmpty()); });
    connect(bladerknop, &QPushButton::clicked, this, [this] {
        QString naam = FilenameEdit1->text();
        // The dialog starts from the present name and the field changes only when a file was
        // chosen. Setting the text also switches OK on through textChanged.
        if (openbestandsdialoog(naam, QStringLiteral("pbd"), QStringLiteral("Pathbinder(*.pbd)|*.pbd")))
            FilenameEdit1->setText(naam);
    });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonboekhulp(); });
}

void TKopieerform::prepareform(const tstartplanning& boek)
{
    for (int i = 0; i < 9; ++i) {
        // kVlaggen counts from 1 and beperkingen from 0, hence the - 1. A value of zero forbids
        // copying that part.
        const bool mag = boek.beperkingen[std::size_t(kVlaggen[i] - 1)] != 0;
        CheckBoxes[i]->setEnabled(mag);
        // Unticked as well as greyed, so code that only asks isChecked leaves the part out. A part
        // that is allowed keeps the tick it has.
        if (!mag)
            CheckBoxes[i]->setChecked(false);
    }
}

namespace {
// The item data role under which a row keeps its index in lijst_.
constexpr int kBestandrol = Qt::UserRole + 1;

bool buitenmap(const QString& pad)
{
    // A relative folder that climbs out of the book's folder holds "..", such as "../plaatjes/".
    return pad.contains(QLatin1String(".."));
}
bool inmap(const QString& pad)
{
    // Stricter than buitenmap: a drive letter, a network name or a web address also fails. Such a
    // row merely starts unticked, while a row with ".." is locked as well.
    return !buitenmap(pad) && !pad.contains(QLatin1String("//")) && !pad.contains(QLatin1String("\\\\")) &&
           !pad.contains(QChar(':'));
}
} // namespace

QString Tmaakzipform::zipnaam(const QString& boekbestand)
{
    // Puts the archive beside the book. Only the file name goes to lower case, the folder keeps
    // its own: "/Boeken/Les.Een.pbd" gives "/Boeken/les.een.zip".
    const QFileInfo f(boekbestand);
    return f.absolutePath() + QChar('/') + f.completeBaseName().toLower() + QStringLiteral(".zip");
}

// Takes over the list; the rows refer to it by index, so lijst_ must not be reordered or shortened
// while the window exists.
Tmaakzipform::Tmaakzipform(const tstartplanning& boek, std::vector<tbestand> lijst, QWidget* parent)
    : QDialog(parent), lijst_(std::move(lijst)), archief_(zipnaam(boek.bestandsnaam))
{
    setObjectName(QStringLiteral("maakzipform"));
    setWindowTitle(QStringLiteral("Create zip file"));
    auto* l = new QVBoxLayout(this);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels(
        {QStringLiteral("Filename"), QStringLiteral("Path"), QStringLiteral("Date"), QStringLiteral("Size")});
    for (std::size_t i = 0; i < lijst_.size(); ++i) {
        const tbestand& b = lijst_[i];
        auto* rij = new QTreeWidgetItem(ListView1);
        rij->setText(0, b.naam);
        rij->setText(1, b.pad);
        rij->setText(2, QLocale().toString(b.datum, QLocale::ShortFormat));
        rij->setText(3, QString::number(b.grootte));
        rij->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // ZipBtnClick finds the file through this number and not through the row's position, so
        // the rows may be sorted without mixing up files.
        rij->setData(0, kBestandrol, static_cast<int>(i));
        rij->setCheckState(0, inmap(b.pad) ? Qt::Checked : Qt::Unchecked);
        if (buitenmap(b.pad)) {
            // The archive keeps names below the book's folder only; unpacking refuses others.
            rij->setFlags(rij->flags() & ~Qt::ItemIsUserCheckable & ~Qt::ItemIsEnabled);
            for (int k = 0; k < 4; ++k)
                rij->setToolTip(
                    k, QStringLiteral("This file lies outside the folder of the Coursefolio and cannot be zipped"));
        }
    }
    for (int k = 0; k < 4; ++k)
        ListView1->resizeColumnToContents(k);
    Label1 = new QLabel(QStringLiteral("Zip file %1 will be created.").arg(archief_), this);
    Label1->setWordWrap(true);
    l->addWidget(ListView1, 1);
    l->addWidget(Label1);
    auto* rij = new QHBoxLayout;
    ZipBtn = knop(this, QStringLiteral("Zip"), "ZipBtn");
    CancelBtn = knop(this, QStringLiteral("Cancel"), "CancelBtn");
    HelpBtn = knop(this, QStringLiteral("Help"), "HelpBtn");
    rij->addStretch();
    for (QPushButton* k : {ZipBtn, CancelBtn, HelpBtn})
        rij->addWidget(k);
    l->addLayout(rij);
    connect(ZipBtn, &QPushButton::clicked, this, [this] {
        // The window closes only after a finished archive; after an error it stays open with the
        // same ticks, so another try is possible.
        if (ZipBtnClick())
            accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonboekhulp(); });
    resize(620, 360);
}

bool Tmaakzipform::ZipBtnClick()
{
    std::vector<ZipSource> bronnen;
    for (int r = 0; r < ListView1->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* rij = ListView1->topLevelItem(r);
        // A disabled row is left out whatever its check state, so the lock set in the constructor
        // holds here too.
        if (rij->checkState(0) != Qt::Checked || !(rij->flags() & Qt::ItemIsEnabled))
            continue;
        const tbestand& b = lijst_[static_cast<std::size_t>(rij->data(0, kBestandrol).toInt())];
        // The first name is where the file is read, the second its name in the archive:
        // "plaatjes/" and "a.png" give "plaatjes/a.png". For a file beside the book the folder is
        // empty and the bare name remains.
        bronnen.push_back({b.bestand, b.pad + b.naam});
    }
    try {
        // Uses the name fixed in the constructor, the same one the label shows.
        createZip(archief_, bronnen);
    } catch (const ZipError& e) {
        melding(e.text(), QString(), mtError, mbOK);
        return false;
    }
    melding(QStringLiteral("Number of zipped files %1").arg(bronnen.size()), QString(), mtInformation, mbOK);
    return true;
}

Toverzichtform::Toverzichtform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("overzichtform"));
    setWindowTitle(QStringLiteral("Overview"));
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Add to overview"), this);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    l->addWidget(Label1);
    CheckBox1 = new QCheckBox(QStringLiteral("Text of items"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Name files"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("RVF-files"), this);
    CheckBox4 = new QCheckBox(QStringLiteral("Sub guides"), this);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        l->addWidget(c);
    l->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonboekhulp(); });
}

toverzichtopties Toverzichtform::opties() const
{
    // Filled by position: texts, file names, text files, sub-books. All four are bool, so a
    // changed field order in toverzichtopties would still compile and silently swap the choices.
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(), CheckBox4->isChecked()};
}

namespace {
// The program's picture: a closed book with its initial, drawn so that it needs no file.
QPixmap programmaicoon()
{
    QPixmap pm(48, 48);
    // A new pixmap has undefined contents; clearing it first keeps the area around the book
    // see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Painted from back to front. The pages span x 12 to 42 and the cover, drawn over them, 6 to
    // 38, so a strip of 4 pixels stays visible at the right and one of 2 at the bottom.
    p.setBrush(QColor(0xF4, 0xEE, 0xDC));
    p.drawRoundedRect(QRectF(12, 6, 30, 38), 3, 3);
    p.setBrush(QColor(0x1F, 0x4E, 0x9A));
    p.drawRoundedRect(QRectF(6, 4, 32, 38), 4, 4);
    p.setBrush(QColor(0x14, 0x35, 0x6B));
    // The spine covers the left 5 pixels of the cover, its rounded corners included.
    p.drawRect(QRectF(6, 4, 5, 38));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(24);
    p.setFont(f);
    // The shapes were drawn without a pen, but text needs one to be visible.
    p.setPen(Qt::white);
    // The box starts at x 11, right of the spine, and is 27 wide, so the letter is centred on the
    // rest of the cover.
    p.drawText(QRectF(11, 4, 27, 38), Qt::AlignCenter, QStringLiteral("C"));
    return pm;
}
} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Information"));
    auto* l = new QGridLayout(this);
    ProgramIcon = new QLabel(this);
    const QIcon icoon = QApplication::windowIcon();
    // The application's own icon goes first; the drawn picture has the same 48 by 48 size, so the
    // layout does not depend on which is used.
    ProgramIcon->setPixmap(icoon.isNull() ? programmaicoon() : icoon.pixmap(48, 48));
    ProductName = new QLabel(QStringLiteral("Coursefolio"), this);
    QFont f = ProductName->font();
    f.setBold(true);
    // Scaled from the label's own font, so the heading follows the system size: 10 points become
    // 14.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    ProductName->setFont(f);
    Version = new QLabel(QStringLiteral("Version 1.00"), this);
    OKButton = knop(this, QStringLiteral("Close"), "OKButton");
    OKButton->setDefault(true);
    // The picture spans the two rows of the name and the version; the button below spans both
    // columns.
    l->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
    l->addWidget(ProductName, 0, 1);
    l->addWidget(Version, 1, 1);
    l->addWidget(OKButton, 2, 0, 1, 2, Qt::AlignHCenter);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace pm::lessonbook
