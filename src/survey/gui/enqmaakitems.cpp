// The designer's answer items: inserting controls and question tables into the page, editing a
// control through its dialog, the clipboard commands, the break line and the font boxes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextTable>
#include <cmath>

#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/tcolor.h"
#include "survey/enqedit.h"
#include "survey/enqvars.h"
#include "survey/gui/bewerk_control.h"
#include "survey/gui/enqmaak.h"
#include "survey/gui/enqmc.h"
#include "survey/gui/enqmultimc.h"
#include "survey/vraagtabel/naamtekst.h"
#include "survey/vraagtabel/vraagtabel.h"
#include "survey/vraagtabel/gui/naamdialoog.h"

namespace pm {

namespace {

// Dynamic property that editorControlAction puts on a control's widget and controlop reads back,
// so that clicks are taken over only for the classes listed there.
const char* const klikklasse = "pmOntwerpKlik";

// The match is exact and case-sensitive, so each spelling a control class can have must be listed
// separately.
bool iseen(const QString& k, std::initializer_list<const char*> namen)
{
    for (const char* n : namen)
        if (k == QLatin1String(n))
            return true;
    return false;
}

// In the default rounding mode nearbyint takes halves to the even neighbour: 20.5 becomes "20" and
// 21.5 becomes "22".
QString heel(long double x)
{
    return QString::number(static_cast<long long>(std::nearbyint(x)));
}

QString janee(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// split would turn an empty text into one empty line; the check returns no lines instead. Blank
// lines between others are kept: "a\n\nb" gives three.
QStringList memoregels(const QPlainTextEdit& memo)
{
    const QString t = memo.toPlainText();
    return t.isEmpty() ? QStringList() : t.split('\n');
}

// The two arrays run in parallel: index i is the same side in both, so width and style of one
// border are cleared together.
void zonderranden(QTextTableCellFormat& f)
{
    const int randen[] = {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellTopBorder,
                          QTextFormat::TableCellRightBorder, QTextFormat::TableCellBottomBorder};
    const int stijlen[] = {QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellTopBorderStyle,
                           QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellBottomBorderStyle};
    for (int i = 0; i < 4; ++i) {
        f.setProperty(randen[i], 0.0);
        f.setProperty(stijlen[i], QTextFrameFormat::BorderStyle_None);
    }
}

// A cell hands out a copy of its format, so the change takes effect only through setFormat.
// Starting from the present format keeps the properties that doe leaves alone.
void celopmaak(QTextTable* t, int rij, int kolom, const std::function<void(QTextTableCellFormat&)>& doe)
{
    QTextTableCell cel = t->cellAt(rij, kolom);
    QTextTableCellFormat f = cel.format().toTableCellFormat();
    doe(f);
    cel.setFormat(f);
}

// The font sizes the size box offers for a family.
QStringList groottes(const QString& familie)
{
    // A family the font database has no sizes for, such as a half-typed name, gets the standard
    // list, so the box is not left empty.
    QList<int> s = QFontDatabase::pointSizes(familie);
    if (s.isEmpty())
        s = QFontDatabase::standardSizes();
    QStringList uit;
    for (int g : s)
        uit << QString::number(g);
    return uit;
}

// The caret goes after a new table, so that the next item follows it.
void natabel(QTextEdit& editor, const QTextTable& t)
{
    // lastPosition() is still inside the table's last cell; one further is the paragraph that
    // follows the table.
    QTextCursor c(editor.document());
    c.setPosition(t.lastPosition() + 1);
    editor.setTextCursor(c);
}

// Shows a size, on its entry when the list has one, so that the entry's index is remembered.
void toongrootte(QComboBox& b, const QString& tekst)
{
    // On an editable box setCurrentText changes only the text and leaves the index alone, so a
    // size such as 13 can be shown without being an entry.
    const int i = b.findText(tekst);
    if (i >= 0)
        b.setCurrentIndex(i);
    else
        b.setCurrentText(tekst);
}

} // namespace

// Guards the handlers that change the page. It also covers the case of no survey at all, and
// callers rely on that: they dereference huidigeenquete right after it.
bool Tenqmaakform::ontwerpt() const
{
    return huidigeenquete && !huidigeenquete->gegevens;
}

// Expects the editor, the actions, the buttons and the popup menu to exist already, since it
// connects to them without checks.
void Tenqmaakform::bindantwoorditems()
{
    toondialoog = [](QDialog& d) { return d.exec(); };
    beep = [] { QApplication::beep(); };
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Button2Click(0); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { Button2Click(2); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { Button2Click(3); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(1); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn1Click(2); });
    connect(BitBtn11, &QPushButton::clicked, this, &Tenqmaakform::BitBtn11Click);
    // The items are found by position, so the menu must hold at least these four in the order
    // edit, delete, copy, cut. Inserting an entry before them would shift the handlers.
    const QList<QAction*> items = PopupMenu1->actions();
    connect(items[0], &QAction::triggered, this, &Tenqmaakform::Bewerken1Click);
    connect(items[1], &QAction::triggered, this, &Tenqmaakform::Verwijderen1Click);
    connect(items[2], &QAction::triggered, this, &Tenqmaakform::Kopieren1Click);
    connect(items[3], &QAction::triggered, this, &Tenqmaakform::Knippen1Click);
    connect(Break1, &QAction::triggered, this, &Tenqmaakform::Break1Click);
    connect(&editor->controlHost(), &RichControlHost::controlLoaded, this, &Tenqmaakform::editorControlAction);
    connect(editor->document(), &QTextDocument::undoCommandAdded, this, &Tenqmaakform::editorChange);
    editor->viewport()->installEventFilter(this);
    editorvlak_ = editor->viewport();

    // The font boxes follow the Part's rules instead of the layer's own.
    QFontComboBox* naam = acties->fontBox();
    QComboBox* grootte = acties->sizeBox();
    // Only connections with acties as receiver are cut. Left in place, they would run next to the
    // handlers connected below, and one choice would be handled twice.
    disconnect(naam, nullptr, acties, nullptr);
    disconnect(grootte, nullptr, acties, nullptr);
    disconnect(editor, &QTextEdit::currentCharFormatChanged, acties, nullptr);
    for (QComboBox* b : {static_cast<QComboBox*>(naam), grootte}) {
        // Must come first: a box that is not editable has no line edit to put a filter on.
        // NoInsert keeps typed text out of the lists, and without a completer the typed text is
        // not completed to another entry.
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr);
        b->lineEdit()->installEventFilter(this);
    }
    fontregel_ = naam->lineEdit();
    grootteregel_ = grootte->lineEdit();
    connect(naam, qOverload<int>(&QComboBox::activated), this, &Tenqmaakform::cmbFontClick);
    connect(grootte, qOverload<int>(&QComboBox::activated), this, &Tenqmaakform::cmbFontSizeClick);
    connect(editor, &QTextEdit::currentCharFormatChanged, this, &Tenqmaakform::editorCurTextStyleChanged);
    fontindex = 0;
    // Fills the size list and shows the caret's font at once, without waiting for the first format
    // change.
    editorCurTextStyleChanged();
}

// Returning true ends the event here. For Return and Enter in the font boxes this also keeps the
// combo box's own Return handling, which can emit activated, from running the same handler a
// second time.
bool Tenqmaakform::antwoorditemfilter(QObject* object, QEvent* event)
{
    // Only pointers are compared until one matches: while the window is taken down the
    // watched widgets may already be gone.
    if (object == editorvlak_ && event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (QWidget* c = controlop(m->position().toPoint())) {
            // Any mouse button selects the control, but a right press is passed on afterwards, so
            // a context menu finds the control already selected.
            OnControlClick(c);
            // A left press would put the caret beside the control again.
            return m->button() == Qt::LeftButton;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        if (object == fontregel_) {
            cmbFontClick();
            return true;
        }
        if (object == grootteregel_) {
            cmbFontSizeClick();
            return true;
        }
    }
    return false;
}

// The point is in viewport coordinates, as are the widgets' geometries. The first visible marked
// widget containing it wins; null means the press belongs to the text or to an unmarked control.
QWidget* Tenqmaakform::controlop(const QPoint& punt) const
{
    for (const LiveControl& c : editor->controlHost().controls())
        if (c.widget && c.widget->property(klikklasse).toBool() && c.widget->isVisible() &&
            c.widget->geometry().contains(punt))
            return c.widget;
    return nullptr;
}

// Runs for each control as it is loaded. A class that should be selectable by clicking must be
// added here, and to the chain in Bewerken1Click if its dialog values are to be written back.
void Tenqmaakform::editorControlAction(const LiveControl& control)
{
    if (control.widget && iseen(control.item.controlClass(), {"TenqEdit", "TEdit", "TBitBtn", "TENQMEMO", "TMemo",
                                                              "Tenqcombobox", "Tenqtrackbar", "TCheckBox"}))
        control.widget->setProperty(klikklasse, true);
}

// A control takes up one character in the document: one at position 12 is selected as 12 to 13.
// Delete, cut, copy and the edit dialog then work on that selection. An unknown widget leaves the
// selection as it was.
void Tenqmaakform::OnControlClick(QWidget* control)
{
    for (const LiveControl& c : editor->controlHost().controls()) {
        if (c.widget != control)
            continue;
        QTextCursor k(editor->document());
        k.setPosition(c.item.position);
        k.setPosition(c.item.position + 1, QTextCursor::KeepAnchor);
        editor->setTextCursor(k);
        return;
    }
}

void Tenqmaakform::editorChange()
{
    editor->document()->setModified(true);
}

// One number picks the class name, the notebook page and, one higher, the row of default sizes:
// soort 3 gives Tenqcombobox, page 3 and controlmaten[4]. The value 1 has no class here and is
// refused.
void Tenqmaakform::Button2Click(int soort)
{
    if (!ontwerpt() || (soort != 0 && soort != 2 && soort != 3))
        return;
    tenquete& e = *huidigeenquete;
    Tbewerkcontrolform d(*dialogen_, &e, this);
    d.breedte = e.controlmaten[soort + 1][0];
    d.hoogte = e.controlmaten[soort + 1][1];
    d.verschuiving = soort == 2 ? 0 : 20;
    d.midden = 1;
    d.verschuivingpixels = 0;
    d.Memo1->clear();
    d.lettertype = e.controlfont.font();
    d.Memo1->setFont(d.lettertype);
    d.kleur = tcolorToQColor(e.controlkleur);
    d.setsoortindex(0);
    d.Notebook1->setCurrentIndex(soort);
    if (toondialoog(d) != QDialog::Accepted)
        return;
    // Reached only after the dialog is accepted, so a cancelled insertion leaves the survey
    // unmarked and the page untouched.
    e.gewijzigd = true;

    static const char* const klassen[] = {"TEdit", "", "TMemo", "Tenqcombobox"};
    RichProperties p = nieuwcontrol(QString::fromLatin1(klassen[soort]));
    p.insert(enqprop::font, d.lettertype.toString());
    p.insert(enqprop::fontcolor, QString::number(e.controlfont.kleur()));
    p.insert(enqprop::color, QString::number(qcolorToTColor(d.kleur)));
    p.insert(enqprop::hint, d.naamtekst);
    if (soort == 0)
        p.insert(QStringLiteral("text"), QString());
    if (soort == 2) {
        // An open question is always this size; the dialog's stretch does not apply.
        d.breedte = 200;
        d.hoogte = 45;
    }
    if (soort == 3) {
        p.insert(QStringLiteral("items"), memoregels(*d.Memo1).join('\n'));
        p.insert(enqprop::filled, janee(d.CheckBox1->isChecked()));
        p.insert(QStringLiteral("name"), QStringLiteral("-1"));
    }
    p.insert(QStringLiteral("width"), heel(d.breedte));
    p.insert(QStringLiteral("height"), heel(d.hoogte));
    p.insert(QStringLiteral("valign"), janee(d.midden == 1));

    QTextCursor c = editor->textCursor();
    // Taken before the insertion and put back at the end. Otherwise text typed after the control
    // would take over the format of the object character, with its control properties.
    const QTextCharFormat tekst = editor->currentCharFormat();
    {
        // Removing the selection, inserting the character and the dialog's own changes become one
        // undo step.
        RichUndoGroup groep(*editor->document());
        c.removeSelectedText();
        // Read after the removal, because deleting a selection moves the cursor to where the
        // selection began.
        const int plek = c.position();
        QTextCharFormat f;
        f.setObjectType(controlObjectType);
        setNamedProperties(f, p);
        c.insertText(QString(QChar::ObjectReplacementCharacter), f);
        // GetItem receives the editor and no position, so the new character is selected before the
        // call.
        c.setPosition(plek);
        c.setPosition(plek + 1, QTextCursor::KeepAnchor);
        editor->setTextCursor(c);
        d.GetItem(*editor, d.naamtekst);
    }
    // The cursor's position is plek + 1, so clearing the selection leaves the caret behind the
    // control, and the next keystroke does not replace it.
    c.clearSelection();
    editor->setTextCursor(c);
    editor->setCurrentCharFormat(tekst);
}

// Returns the new table so that the caller can set cells and widths. Callers open the undo group
// first, so that the insertion and their later changes are undone together.
QTextTable* Tenqmaakform::voegtabelin(int rijen, int kolommen, int alinea)
{
    const QTextBlockFormat stijl = stijlen_.paraFormat(alinea);
    QTextTableFormat tf;
    tf.setBorderCollapse(true);
    tf.setBorder(0);
    tf.setBorderBrush(QBrush(Qt::black));
    tf.setCellSpacing(0);
    // The padding is given in twips and converted to the pixels Qt works in.
    tf.setCellPadding(108 / twipsPerPixel);
    tf.setLeftMargin(stijl.leftMargin());
    tf.setAlignment(stijl.alignment() & Qt::AlignHorizontal_Mask);
    QTextCursor c = editor->textCursor();
    // textCursor() returns a copy, so only this copy loses its selection: the table goes in at the
    // caret and selected text is not replaced.
    c.clearSelection();
    return c.insertTable(rijen, kolommen, tf);
}

// Replaces whatever the cell holds. Removing the old text first leaves a single paragraph, so the
// block format set next covers the whole cell. In an empty cell the selection is empty and nothing
// is removed.
void Tenqmaakform::celtekst(QTextTable* t, int rij, int kolom, const QString& tekst, int alinea)
{
    QTextTableCell cel = t->cellAt(rij, kolom);
    QTextCursor c = cel.firstCursorPosition();
    c.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setBlockFormat(stijlen_.paraFormat(alinea));
    c.insertText(tekst, stijlen_.textFormat(0));
}

void Tenqmaakform::BitBtn1Click(int tag)
{
    if (!ontwerpt())
        return;
    Tinsertmc d(this);
    d.meerkeuze = tag == 1;
    d.setaantalkeuzes(standaardaantalkeuzes);
    d.CheckBox1->setChecked(true);
    d.prepareform();
    if (toondialoog(d) != QDialog::Accepted)
        return;
    // At least one choice, so the table never has zero rows or columns. Four choices become 4 rows
    // by 1 column when placed below each other, otherwise 1 row by 4 columns.
    const int n = std::max(1, d.aantalkeuzes());
    const int rijen = d.onderelkaar() ? n : 1;
    const int kolommen = d.onderelkaar() ? 1 : n;
    RichUndoGroup groep(*editor->document());
    QTextTable* t = voegtabelin(rijen, kolommen, 3);
    QTextTableFormat tf = t->format();
    tf.setWidth(QTextLength(QTextLength::FixedLength, 400));
    // Less the table's own indent too, or the table would run past the page's edge.
    const qreal ruimte = editor->document()->textWidth() - 10 - tf.leftMargin();
    // With a text width of 700, no indent and four columns, 690 / 4 is floored to 172 per column,
    // so the columns together stay within the space. When 40 or less remains, as with a document
    // without a set text width (-1), 400 is used.
    const qreal breed = ruimte > 40 ? ruimte : 400;
    tf.setColumnWidthConstraints(
        QList<QTextLength>(kolommen, QTextLength(QTextLength::FixedLength, std::floor(breed / kolommen))));
    t->setFormat(tf);
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < kolommen; ++k) {
            celopmaak(t, r, k, zonderranden);
            QTextTableCell cel = t->cellAt(r, k);
            zetcelsoort(cel, d.meerkeuze ? rvcRadio : rvcCheck);
        }
    zettabelnaam(*t, d.naamtekst);
    natabel(*editor, *t);
}

// Row 0 holds the choice numbers and column 0 the question texts; the rest are answer cells. Three
// questions with five choices give a table of 4 by 6 with 15 answer cells.
void Tenqmaakform::BitBtn11Click()
{
    if (!ontwerpt())
        return;
    Tinsertmultimc d(this);
    if (toondialoog(d) != QDialog::Accepted)
        return;
    const int c = std::max(1, d.aantalkeuzes());
    const int q = std::max(1, d.aantalvragen());
    RichUndoGroup groep(*editor->document());
    QTextTable* t = voegtabelin(q + 1, c + 1, 1);
    for (int i = 1; i <= q; ++i)
        for (int j = 0; j <= c; ++j) {
            // Question rows alternate between two colours, starting with the first for row 1. The
            // heading row gets none.
            const QColor kleur = tcolorToQColor(i % 2 ? 0xF1EEAD : 0xADF1EE);
            celopmaak(t, i, j, [&](QTextTableCellFormat& f) {
                f.setBackground(kleur);
                if (j > 0)
                    zonderranden(f);
            });
            // Column 0 is left out both here and for the borders: it holds the question text and
            // is not an answer cell.
            if (j > 0) {
                QTextTableCell cel = t->cellAt(i, j);
                zetcelsoort(cel, rvcmulti);
            }
        }
    zettabelnaam(*t, d.CheckBox1->isChecked() ? QStringLiteral("1_") : QStringLiteral("2_"));
    // The inner lambda holds pixels by value, because it outlives the call that creates it. The
    // width is stored in twips as a whole number, and only in the cells of row 0.
    const auto voorkeur = [](int pixels) {
        return [pixels](QTextTableCellFormat& f) {
            f.setProperty(richprop::CellPreferredWidth, int(pixels * twipsPerPixel));
        };
    };
    celopmaak(t, 0, 0, voorkeur(d.breedteeerstekolom()));
    for (int j = 1; j <= c; ++j) {
        celopmaak(t, 0, j, voorkeur(d.breedteanderekolommen()));
        celtekst(t, 0, j, QString::number(j), 1);
    }
    for (int i = 1; i <= q; ++i)
        celtekst(t, i, 0, QStringLiteral("Item ") + QString::number(i), 0);
    natabel(*editor, *t);
}

// Works on the control selected in the editor, normally by OnControlClick.
void Tenqmaakform::Bewerken1Click()
{
    if (!ontwerpt())
        return;
    Tbewerkcontrolform d(*dialogen_, huidigeenquete.get(), this);
    // The survey's defaults go in before SetItem, so that a value SetItem sets itself takes
    // precedence over them.
    d.lettertype = huidigeenquete->controlfont.font();
    d.kleur = tcolorToQColor(huidigeenquete->controlkleur);
    d.Memo1->clear();
    QString tag;
    if (!d.SetItem(*editor, tag))
        return;
    if (toondialoog(d) != QDialog::Accepted)
        return;
    // The item is looked up again once the dialog has closed, and nothing is written if the
    // selection no longer yields one.
    const std::optional<RichItem> item = Tbewerkcontrolform::huidigitem(*editor);
    if (!item)
        return;
    // The edit starts from the item's own properties, so the keys a branch below does not write
    // keep their values.
    RichProperties p = item->properties;
    const QString k = item->controlClass();
    // Writes the properties the classes share; the flags say which ones a class takes. An invalid
    // colour is skipped and the old one stays.
    auto zet = [&](bool font, bool kleur, bool hint) {
        if (font)
            p.insert(enqprop::font, d.lettertype.toString());
        if (kleur && d.kleur.isValid())
            p.insert(enqprop::color, QString::number(qcolorToTColor(d.kleur)));
        if (hint)
            p.insert(enqprop::hint, d.naamtekst);
    };
    if (iseen(k, {"TenqEdit", "TEdit"})) {
        zet(true, true, true);
        p.insert(QStringLiteral("text"), tekstzonderlegeregels(memoregels(*d.Memo1)));
    } else if (iseen(k, {"Tenqcombobox"})) {
        zet(true, true, true);
        p.insert(QStringLiteral("items"), memoregels(*d.Memo1).join('\n'));
        p.insert(enqprop::filled, janee(d.CheckBox1->isChecked()));
    } else if (iseen(k, {"TENQMEMO", "TMemo"})) {
        zet(true, true, true);
    } else if (iseen(k, {"TCheckBox"})) {
        zet(true, false, true);
        p.insert(QStringLiteral("checked"), janee(d.CheckBox2->isChecked()));
    } else if (iseen(k, {"Tenqtrackbar"})) {
        zet(false, false, true);
        p.insert(enqprop::filled, janee(d.CheckBox1->isChecked()));
        p.insert(QStringLiteral("min"), QString::number(d.TrackBar1->minimum()));
        p.insert(QStringLiteral("max"), QString::number(d.TrackBar1->maximum()));
        p.insert(QStringLiteral("position"), QString::number(d.TrackBar1->value()));
    } else if (iseen(k, {"TBitBtn"})) {
        zet(true, false, false);
    }
    {
        // The new properties and what GetItem changes are undone in one step.
        RichUndoGroup groep(*editor->document());
        setItemProperties(*editor->document(), item->position, p);
        d.GetItem(*editor, d.naamtekst);
    }
    // The widget shows what the properties now say.
    editor->controlHost().reload();
}

// Removes whatever is selected, control or text, without putting it on the clipboard.
void Tenqmaakform::Verwijderen1Click()
{
    if (ontwerpt())
        editor->textCursor().removeSelectedText();
}

void Tenqmaakform::Knippen1Click()
{
    if (ontwerpt())
        editor->cut();
}

// Not guarded like cutting and deleting: copying changes nothing on the page, so it also works in
// a released survey.
void Tenqmaakform::Kopieren1Click()
{
    editor->copy();
}

void Tenqmaakform::Break1Click()
{
    if (!ontwerpt())
        return;
    // The action is looked up by its name; if the layer does not know that name, the command does
    // nothing.
    if (QAction* lijn = acties->action(QStringLiteral("Horizontal Line")))
        lijn->trigger();
}

// Brings the font boxes in line with the text at the caret. stijlbezig is on meanwhile, so that
// cmbFontClick refills the sizes but does not apply a font; otherwise merely moving the caret
// would reformat text.
void Tenqmaakform::editorCurTextStyleChanged()
{
    QFontComboBox* naam = acties->fontBox();
    QComboBox* grootte = acties->sizeBox();
    if (!naam)
        return;
    stijlbezig = true;
    const QTextCharFormat f = editor->currentCharFormat();
    const QStringList families = f.fontFamilies().toStringList();
    // A format without a family or size of its own falls back on its resolved font, here and for
    // the size below.
    const QString familie = families.isEmpty() ? f.font().family() : families.front();
    naam->setCurrentFont(QFont(familie));
    cmbFontClick();
    const qreal s = f.fontPointSize() > 0 ? f.fontPointSize() : f.font().pointSizeF();
    // Shown after cmbFontClick, which rebuilds the size list. Rounding concerns the box only: 10.5
    // shows as 11 while the text keeps 10.5.
    toongrootte(*grootte, QString::number(std::lround(s)));
    stijlbezig = false;
}

// Serves both a choice in the font box and editorCurTextStyleChanged. The size list is refilled in
// either case; the font is applied only when stijlbezig is off and the survey may be edited.
void Tenqmaakform::cmbFontClick()
{
    QFontComboBox* naam = acties->fontBox();
    QComboBox* grootte = acties->sizeBox();
    const QString getypt = naam->currentText().trimmed();
    // MatchFixedString ignores case, so a typed "arial" finds "Arial" and the list's own spelling
    // is applied.
    const int gevonden = naam->findText(getypt, Qt::MatchFixedString);
    const QString keuze = gevonden >= 0 ? naam->itemText(gevonden) : getypt;
    {
        // Clearing the list would lose the size on show, so it is kept and put back, even if the
        // new family does not list it. The blocker hides the refill from listeners.
        const QString was = grootte->currentText();
        const QSignalBlocker stil(grootte);
        grootte->clear();
        grootte->addItems(groottes(keuze));
        toongrootte(*grootte, was);
    }
    if (stijlbezig)
        return;
    if (!ontwerpt())
        return;
    // A name that is not in the list is refused and the text keeps its font.
    if (gevonden < 0) {
        beep();
        return;
    }
    if (naam->currentIndex() != gevonden) {
        stijlbezig = true;
        naam->setCurrentIndex(gevonden);
        stijlbezig = false;
    }
    FontChange c;
    c.family = keuze;
    acties->applyFont(c);
}

void Tenqmaakform::cmbFontSizeClick()
{
    if (stijlbezig)
        return;
    if (ontwerpt()) {
        bool ok = false;
        // toInt accepts whole numbers only, so "10.5", "12pt" and an empty box are refused with a
        // beep, as are sizes outside 1 to 1638.
        const int s = acties->sizeBox()->currentText().trimmed().toInt(&ok);
        if (!ok || s < 1 || s > 1638) {
            beep();
        } else {
            FontChange c;
            c.pointSize = s;
            acties->applyFont(c);
            stijlbezig = true;
            toongrootte(*acties->sizeBox(), QString::number(s));
            stijlbezig = false;
        }
    }
    // Focus returns to the page after a refused size too, and also in a released survey.
    editor->setFocus();
}

// Applies the font and size remembered as list indexes. An index outside its list leaves that box
// as it is, and the value on show is used. Setting the name by index does not emit activated, so
// the size index counts in the size list as it stands.
void Tenqmaakform::zetcurrentfont()
{
    QFontComboBox* naam = acties->fontBox();
    QComboBox* grootte = acties->sizeBox();
    if (!naam || !ontwerpt())
        return;
    stijlbezig = true;
    if (fontindex >= 0 && fontindex < naam->count())
        naam->setCurrentIndex(fontindex);
    if (fontgrootteindex >= 0 && fontgrootteindex < grootte->count())
        grootte->setCurrentIndex(fontgrootteindex);
    // Switched off before the font is applied, so the flag covers only the changes to the boxes.
    stijlbezig = false;
    FontChange c;
    c.family = naam->currentText();
    bool ok = false;
    const int s = grootte->currentText().toInt(&ok);
    // Without a usable number in the size box only the family is passed on.
    if (ok && s >= 1)
        c.pointSize = s;
    acties->applyFont(c);
}

} // namespace pm
