/*
 * Lets the user edit one answer control of a document through a dialog with a page per kind of
 * control. SetItem finds the item at the caret, picks the page from its class and fills the
 * fields; OKBtnClick checks the name and packs it with the comment and type into naamtekst;
 * GetItem then writes a tag and the layout members back. The page index of Notebook1 steers the
 * rest: it decides whether a type is added, whether OK needs a filled list and whether the
 * required box is visible. Layout, font and colour live in members, which the layout dialog
 * changes when it is accepted.
 */
#include "survey/gui/bewerk_control.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "core/taal.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/tcolor.h"
#include "survey/enqedit.h"
#include "survey/enqvars.h"
#include "survey/gui/dimensions.h"
#include "survey/vraagtabel/naamtekst.h"

namespace pm {

namespace {

bool iseen(const QString& k, std::initializer_list<const char*> namen)
{
    for (const char* n : namen)
        if (k == QLatin1String(n))
            return true;
    return false;
}

// Rounds to a whole number before writing it as text. Under the default rounding mode halves go to
// the even neighbour: 2.5 becomes "2" and 3.5 becomes "4".
QString heel(long double x)
{
    return QString::number(static_cast<long long>(std::nearbyint(x)));
}

QStringList zonderlegestaart(QStringList regels)
{
    // The size test keeps the first line even when it is blank, and stops back() from being called
    // on an empty list.
    while (regels.size() > 1 && regels.back().trimmed().isEmpty())
        regels.removeLast();
    return regels;
}

} // namespace

// {"a", "b", ""} gives "a\nb\n", while {"a", ""} gives plain "a". An empty list gives an empty
// text.
QString tekstzonderlegeregels(QStringList regels)
{
    regels = zonderlegestaart(std::move(regels));
    if (regels.size() == 1)
        return regels.front();
    QString t;
    for (const QString& r : regels)
        t += r + '\n';
    return t;
}

Tbewerkcontrolform::Tbewerkcontrolform(RichEditorDialogs& dialogen, tenquete* enquete, QWidget* parent)
    : QDialog(parent), dialogen_(dialogen), enquete_(enquete)
{
    setWindowTitle(QStringLiteral("Edit object"));
    // The default runs the dialog modally; BitBtn4Click goes through this member and treats any
    // result other than Accepted as cancelled.
    toonafmetingen = [](Tafmetingenform& d) { return d.exec(); };

    GroupBox2 = new QGroupBox(QStringLiteral("Name question"), this);
    Label3 = new QLabel(QStringLiteral("Name"), GroupBox2);
    Edit2 = new QLineEdit(GroupBox2);
    Label12 = new QLabel(QStringLiteral("Comment"), GroupBox2);
    Edit1 = new QLineEdit(GroupBox2);
    auto* naam = new QFormLayout(GroupBox2);
    naam->addRow(Label3, Edit2);
    naam->addRow(Label12, Edit1);
    CheckBox1 = new QCheckBox(QStringLiteral("Make this a required question"), this);

    Notebook1 = new QStackedWidget(this);
    auto* p0 = new QWidget;
    lblEdit = new QLabel(QStringLiteral("Fill-in-the-blank"), p0);
    RadioGroup1 = new QGroupBox(QStringLiteral("Type"), p0);
    typen = new QButtonGroup(this);
    auto* rg = new QVBoxLayout(RadioGroup1);
    // The button ids 0, 1 and 2 are the type numbers that OKBtnClick writes into the name text and
    // SetItem reads back, so the order of the captions is part of the stored format.
    int i = 0;
    for (const char* t : {"Text", "Integer", "Number"}) {
        auto* r = new QRadioButton(QString::fromLatin1(t), RadioGroup1);
        typen->addButton(r, i++);
        rg->addWidget(r);
    }
    auto* l0 = new QVBoxLayout(p0);
    l0->addWidget(lblEdit);
    l0->addWidget(RadioGroup1);
    l0->addStretch();

    auto* p1 = new QWidget;
    lblMin = new QLabel(QStringLiteral("Minimum"), p1);
    mintrack = new QSpinBox(p1);
    lblMax = new QLabel(QStringLiteral("Maximum"), p1);
    maxtrack = new QSpinBox(p1);
    for (QSpinBox* s : {mintrack, maxtrack})
        s->setRange(-1000000, 1000000);
    TrackBar1 = new QSlider(Qt::Horizontal, p1);
    auto* l1 = new QFormLayout(p1);
    l1->addRow(lblMin, mintrack);
    l1->addRow(lblMax, maxtrack);
    l1->addRow(TrackBar1);

    auto* p2 = new QWidget;
    lblMemo = new QLabel(QStringLiteral("Open-ended question"), p2);
    auto* l2 = new QVBoxLayout(p2);
    l2->addWidget(lblMemo);
    l2->addStretch();

    auto* p3 = new QWidget;
    lblList = new QLabel(QStringLiteral("List"), p3);
    Memo1 = new QPlainTextEdit(p3);
    auto* l3 = new QVBoxLayout(p3);
    l3->addWidget(lblList);
    l3->addWidget(Memo1);

    auto* p4 = new QWidget;
    lblYesNo = new QLabel(QStringLiteral(" Yes-No variables"), p4);
    CheckBox2 = new QCheckBox(p4);
    auto* l4 = new QVBoxLayout(p4);
    l4->addWidget(lblYesNo);
    l4->addWidget(CheckBox2);
    l4->addStretch();
    // The order of adding fixes the page numbers used throughout the class: 0 edit box, 1 slider,
    // 2 memo, 3 list, 4 yes/no. A new page belongs at the end, or those numbers must change with
    // it.
    for (QWidget* p : {p0, p1, p2, p3, p4})
        Notebook1->addWidget(p);

    BitBtn4 = new QPushButton(QStringLiteral("Lay-out object"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BitBtn4);
    knoppen->addStretch();
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(HelpBtn);
    auto* v = new QVBoxLayout(this);
    v->addWidget(GroupBox2);
    v->addWidget(CheckBox1);
    v->addWidget(Notebook1, 1);
    v->addLayout(knoppen);

    // The signals are connected after the widgets have been built and filled, so no handler runs
    // on a half-made form.
    setsoortindex(0);
    connect(OKBtn, &QPushButton::clicked, this, &Tbewerkcontrolform::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, &Tbewerkcontrolform::BitBtn4Click);
    connect(mintrack, &QSpinBox::valueChanged, this, &Tbewerkcontrolform::mintrackChange);
    connect(maxtrack, &QSpinBox::valueChanged, this, &Tbewerkcontrolform::maxtrackChange);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &Tbewerkcontrolform::Memo1Change);
    connect(Notebook1, &QStackedWidget::currentChanged, this, &Tbewerkcontrolform::FormActivate);
}

int Tbewerkcontrolform::soortindex() const
{
    // Gives -1 when no button is checked; OKBtnClick turns that into 0.
    return typen->checkedId();
}

void Tbewerkcontrolform::setsoortindex(int i)
{
    // An index without a button is ignored and the present choice stays.
    if (QAbstractButton* b = typen->button(i))
        b->setChecked(true);
}

std::optional<RichItem> Tbewerkcontrolform::huidigitem(const QTextEdit& editor)
{
    const QTextCursor c = editor.textCursor();
    const std::vector<RichItem> items = richControls(*editor.document());
    auto op = [&](int pos) -> std::optional<RichItem> {
        for (const RichItem& i : items)
            if (i.position == pos)
                return i;
        return std::nullopt;
    };
    // With a selection, just a single selected character can be an item; a longer selection gives
    // nothing, even if it contains a control.
    if (c.hasSelection())
        return c.selectionEnd() - c.selectionStart() == 1 ? op(c.selectionStart()) : std::nullopt;
    // The item after the caret goes before the one in front of it. With controls at positions 4
    // and 5 and the caret at 5, the result is the control at 5.
    if (auto i = op(c.position()))
        return i;
    return op(c.position() - 1);
}

bool Tbewerkcontrolform::SetItem(const QTextEdit& editor, QString& tag)
{
    const std::optional<RichItem> item = huidigitem(editor);
    if (!item)
        return false;
    const RichProperties& p = item->properties;
    // Anything other than 1 counts as bottom alignment, or as percent for the shift unit. Absent
    // numbers read as 0.
    midden = p.value(QStringLiteral("valign")).toInt() == 1 ? 1 : 0;
    verschuiving = p.value(QStringLiteral("vshift")).toInt();
    verschuivingpixels = p.value(QStringLiteral("vshiftunit")).toInt() == 1 ? 1 : 0;
    breedte = p.value(QStringLiteral("width")).toInt();
    hoogte = p.value(QStringLiteral("height")).toInt();
    tag = item->tag();
    CheckBox1->setChecked(isvereist(tag));
    Edit2->setText(geefvariabelenaam(tag));
    Edit1->setText(geeftoelichting(tag));

    // A colour or font that is absent or unreadable leaves the member at its present value, so a
    // failed parse never replaces it with a default.
    auto uiterlijk = [&] {
        bool ok = false;
        const TColor k = p.value(enqprop::color).toUInt(&ok);
        if (ok)
            kleur = tcolorToQColor(k);
        QFont f;
        if (p.contains(enqprop::font) && f.fromString(p.value(enqprop::font)))
            lettertype = f;
    };
    // Cleared for every kind, so the choices of an earlier list do not linger when another control
    // is loaded.
    Memo1->clear();
    const QString k = item->controlClass();
    if (iseen(k, {"TEdit", "TenqEdit"})) {
        Notebook1->setCurrentIndex(0);
        uiterlijk();
        // The clamp keeps the type within the three existing buttons; a type of 5 would select
        // Number.
        setsoortindex(std::clamp(geeftype(tag), 0, 2));
    } else if (iseen(k, {"Tenqtrackbar", "TTrackBar"})) {
        Notebook1->setCurrentIndex(1);
        const int lo = p.value(QStringLiteral("min")).toInt(), hi = p.value(QStringLiteral("max")).toInt();
        TrackBar1->setRange(lo, hi);
        mintrack->setValue(lo);
        maxtrack->setValue(hi);
        // Setting the spin boxes fires mintrackChange and maxtrackChange, which alter the slider
        // and move it to the middle. The range is therefore set again and the position comes last:
        // for 0 to 10 with position 3, the slider may first land on 5 before it is put on 3.
        TrackBar1->setRange(lo, hi);
        TrackBar1->setValue(p.value(QStringLiteral("position")).toInt());
    } else if (iseen(k, {"TMemo", "TENQMEMO"})) {
        Notebook1->setCurrentIndex(2);
        uiterlijk();
    } else if (iseen(k, {"Tenqcombobox", "TComboBox"})) {
        Notebook1->setCurrentIndex(3);
        Memo1->setPlainText(p.value(QStringLiteral("items")));
        uiterlijk();
    } else if (iseen(k, {"TCheckBox"})) {
        Notebook1->setCurrentIndex(4);
        bool ok = false;
        const TColor kl = p.value(enqprop::color).toUInt(&ok);
        if (ok)
            kleur = tcolorToQColor(kl);
        CheckBox2->setChecked(p.value(QStringLiteral("checked")) == QLatin1String("1"));
    }
    // Done after the branches, because uiterlijk may just have replaced lettertype.
    Memo1->setFont(lettertype);
    return true;
}

bool Tbewerkcontrolform::GetItem(QTextEdit& editor, const QString& tag)
{
    const std::optional<RichItem> item = huidigitem(editor);
    if (!item)
        return false;
    RichUndoGroup groep(*editor.document());
    // Starts from the item's present properties, so those not set below are kept.
    RichProperties p = item->properties;
    p.insert(QStringLiteral("tag"), tag);
    p.insert(QStringLiteral("valign"), midden == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    p.insert(QStringLiteral("width"), heel(breedte));
    p.insert(QStringLiteral("height"), heel(hoogte));
    p.insert(QStringLiteral("vshiftunit"), QString::number(verschuivingpixels));
    p.insert(QStringLiteral("vshift"), heel(verschuiving));
    return setItemProperties(*editor.document(), item->position, p);
}

void Tbewerkcontrolform::OKBtnClick()
{
    // A blank name keeps the dialog open, and naamtekst is left as it was.
    if (Edit2->text().trimmed().isEmpty()) {
        melding(QStringLiteral("Variable name yet complete"), QString(), mtCustom);
        return;
    }
    // Splitting gives at least one line, even for an empty memo. The text "a\nb\n\n" gives four
    // lines and is cut back to two; the memo is rewritten only when something was removed.
    const QStringList regels = Memo1->toPlainText().split('\n');
    const QStringList kort = zonderlegestaart(regels);
    if (kort.size() != regels.size())
        Memo1->setPlainText(kort.join('\n'));
    // Layout of the name text: required prefix, name, %1%1, comment and, for an edit box, %2%2
    // with the type. A required whole-number question "age" with comment "years" becomes
    // "1_age%1%1years%2%21".
    naamtekst = (CheckBox1->isChecked() ? QStringLiteral("1_") : QStringLiteral("2_")) + Edit2->text() +
                QStringLiteral("%1%1") + Edit1->text();
    if (Notebook1->currentIndex() == 0)
        naamtekst += QStringLiteral("%2%2") + QString::number(std::max(0, soortindex()));
    accept();
}

void Tbewerkcontrolform::mintrackChange()
{
    TrackBar1->setMinimum(mintrack->value());
    // Puts the slider halfway its new range, with whole-number division: 1 to 10 gives 5.
    TrackBar1->setValue((TrackBar1->minimum() + TrackBar1->maximum()) / 2);
}

void Tbewerkcontrolform::maxtrackChange()
{
    TrackBar1->setMaximum(maxtrack->value());
    TrackBar1->setValue((TrackBar1->minimum() + TrackBar1->maximum()) / 2);
}

void Tbewerkcontrolform::Memo1Change()
{
    // An empty list blocks OK on page 3 alone. The outcome depends on the page as well as the
    // text, which is why FormActivate calls this too.
    OKBtn->setEnabled(Notebook1->currentIndex() != 3 || !Memo1->toPlainText().trimmed().isEmpty());
}

void Tbewerkcontrolform::FormActivate()
{
    Memo1Change();
    // Hiding the box for a yes/no control does not uncheck it; OKBtnClick still writes its state
    // into the name text.
    CheckBox1->setVisible(Notebook1->currentIndex() != 4);
}

void Tbewerkcontrolform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Needed on showing because choosing the page that is already current sends no currentChanged
    // signal.
    FormActivate();
}

void Tbewerkcontrolform::BitBtn4Click()
{
    Tafmetingenform d(dialogen_, this);
    d.lettertype = lettertype;
    d.kleur = kleur;
    d.cmbAlignTo->setCurrentIndex(midden == 1 ? 1 : 0);
    // The spin boxes hold whole numbers within fixed limits, so these values may change on the way
    // in: a width of 0 shows as 1, and is stored as 1 once the dialog is accepted.
    d.seVShift->setValue(int(std::nearbyint(verschuiving)));
    d.cmbVShiftType->setCurrentIndex(verschuivingpixels == 1 ? 1 : 0);
    d.seWidth->setValue(int(std::nearbyint(breedte)));
    d.seHeight->setValue(int(std::nearbyint(hoogte)));
    // Nothing is copied back before this test, so cancelling drops font and colour choices along
    // with the sizes.
    if (toonafmetingen(d) != QDialog::Accepted)
        return;
    lettertype = d.lettertype;
    kleur = d.kleur;
    midden = d.cmbAlignTo->currentIndex();
    verschuiving = d.seVShift->value();
    verschuivingpixels = d.cmbVShiftType->currentIndex();
    breedte = d.seWidth->value();
    hoogte = d.seHeight->value();
    Memo1->setFont(lettertype);
    if (d.cbDefault->isChecked()) {
        // The survey given to the constructor goes first, then the current one; with neither, the
        // default font is left alone. The survey's existing control colour is passed along with
        // the new font, so kleur has no part in it.
        tenquete* e = enquete_ ? enquete_ : huidigeenquete.get();
        if (e)
            e->controlfont = tlettertype::vanfont(lettertype, static_cast<TColor>(e->controlfont.Color));
    }
}

} // namespace pm
