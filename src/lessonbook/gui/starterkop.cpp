// The main window's header and look as the author edits them in place: the popup menus of the
// header, the titles, the trees and the background, "Reset positions", the restriction flags
// on the window's editing commands, and the font and background replacement.
#include "lessonbook/gui/starterkop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>

#include "core/gui/fontdialoog.h"
#include "core/gui/modaal.h"
#include "core/taal.h"
#include "lessonbook/boekbestanden.h"
#include "lessonbook/gui/aanpassenform.h"
#include "lessonbook/gui/form2.h"
#include "lessonbook/gui/pictureform.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/gui/startervlakken.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/tcolor.h"

namespace pm::lessonbook {

// Edits run through planning_, which holds the lesson book's settings: a menu action calls its
// Click method, that method lets a dialog change one field, sets gewijzigd and then refreshes the
// part of the window that shows the field. A cancelled dialog returns before any of this, so
// neither the field nor the mark changes. bouwkopmenus makes the actions and their connections, so
// it has to run before pasrechtentoe, which enables or disables those same actions. The
// restriction methods change only the state of the controls, while resetting positions and
// replacing fonts rewrite the plan itself and call afsluitenstarter first.
int kopmidden(int paneelbreedte, int klokbreedte, int linksbreedte, int middenbreedte, int rechtsbreedte)
{
    // The centre picture starts after the left one: the lines stand over the picture's middle.
    if (middenbreedte > 0)
        return linksbreedte + middenbreedte / 2;
    // Each half is cut off on its own before adding. With a panel of 800, a clock of 100, a left
    // picture of 61 and a right one of 41 this gives 350 + 30 - 20 = 360.
    return (paneelbreedte - klokbreedte) / 2 + linksbreedte / 2 - rechtsbreedte / 2;
}

namespace {

// The dialog works on a converted copy, so veld keeps its value on false. True means the dialog
// was accepted, even if the same colour was picked again; callers then mark the plan as changed.
bool kleurvraag(std::int32_t& veld, QWidget* ouder)
{
    QColor c = boekkleur(veld);
    if (!kleurdialoog(c, ouder))
        return false;
    veld = std::int32_t(qcolorToTColor(c));
    return true;
}

bool fontvraag(tlettertype& veld, QWidget* ouder)
{
    QFont f = veld.font();
    if (!fontdialoog(f, ouder))
        return false;
    // vanfont also receives the old veld, which is still intact here because the assignment comes
    // after the call.
    veld = vanfont(f, veld);
    return true;
}

// The input dialog with the command's caption and the prompt "Enter name".
bool tekstvraag(const QAction* opdracht, QString& veld)
{
    QString waarde = veld;
    // The action's own text is the caption, so rewording a menu entry rewords its dialog too. An
    // accepted empty text is stored like any other.
    if (!invoervraag(opdracht->text(), QStringLiteral("Enter name"), waarde))
        return false;
    veld = waarde;
    return true;
}

// The menu opens over these widgets while `mag` allows it.
void hangaan(QMenu* menu, std::initializer_list<QWidget*> widgets, const std::function<bool()>& mag)
{
    // mag is asked at each right-click, not when the menu is attached. The lambda holds its own
    // copy of it, because the caller's function object is gone by the time the signal arrives.
    // With menu as context, the connection ends when the menu is destroyed.
    for (QWidget* w : widgets) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, menu, [menu, w, mag](const QPoint& p) {
            if (mag())
                menu->popup(w->mapToGlobal(p));
        });
    }
}

} // namespace

// PopupMenu1 with its Edit1, Copy1 and Paste1, the checkable actions such as Toonklok1 and
// Beperkingenactief1, and the header widgets are used here but not created, so they must exist
// before this call.
void TstarterForm::bouwkopmenus()
{
    const auto item = [](QMenu* m, const char* naam, const char* kop) {
        QAction* a = m->addAction(QString::fromLatin1(kop));
        a->setObjectName(QString::fromLatin1(naam));
        return a;
    };
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Kleurkop1 = item(PopupMenu3, "Kleurkop1", "Color\rbackground");
    BeeldLinks1 = item(PopupMenu3, "BeeldLinks1", "Image Left");
    BeeldMidden1 = item(PopupMenu3, "BeeldMidden1", "Image Center");
    BeeldRechts1 = item(PopupMenu3, "BeeldRechts1", "Image Right");
    Klok1 = PopupMenu3->addMenu(QStringLiteral("Clock"));
    Klok1->setObjectName(QStringLiteral("Klok1"));
    Klok1->addAction(Toonklok1);
    klokkleur1 = {item(Klok1, "Kleuruur1", "Color hour"), item(Klok1, "Kleurminuut1", "Color minute hand"),
                  item(Klok1, "Kleurseconde1", "Color second hand")};
    // A braced list is evaluated from left to right, so the entries appear in the menu in array
    // order. The index is also the line number from 0 that tekstregelClick receives; changing the
    // order here changes which field an entry edits.
    teksteersteregel1 = {item(PopupMenu3, "teksteersteregel1", "Text first line"),
                         item(PopupMenu3, "tekststweederegel1", "Text second line"),
                         item(PopupMenu3, "tekstderderegel1", "Text third line")};
    Fonteersteregel1 = {item(PopupMenu3, "Fonteersteregel1", "Font first line"),
                        item(PopupMenu3, "Fonttweederegel1", "Font second line"),
                        item(PopupMenu3, "Fontderderegel1", "Font third line")};
    tekstencentreren1 = item(PopupMenu3, "tekstencentreren1", "Center text in title");
    tekstencentreren1->setCheckable(true);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Achtergrondkleur1 = item(PopupMenu2, "Achtergrondkleur1", "Achtergrondkleur");
    eksttitel1 = item(PopupMenu2, "eksttitel1", "Text heading 1");
    ekstsubtitel1 = item(PopupMenu2, "ekstsubtitel1", "Text heading 2");
    Fonttitel1 = item(PopupMenu2, "Fonttitel1", "Font heading 1");
    Fontsubtitel1 = item(PopupMenu2, "Fontsubtitel1", "Font heading 2");

    // "Edit", "Font itemlist", "Color", "Copy", "Paste".
    Font10 = new QAction(QStringLiteral("Font itemlist"), PopupMenu1);
    Font10->setObjectName(QStringLiteral("Font10"));
    Kleur1 = new QAction(QStringLiteral("Color"), PopupMenu1);
    Kleur1->setObjectName(QStringLiteral("Kleur1"));
    // Having PopupMenu1 as parent only settles ownership; the two actions appear in the menu
    // through this insertion, just before Copy1.
    PopupMenu1->insertActions(Copy1, {Font10, Kleur1});

    PopupMenu5 = new QMenu(this);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    Achtergrondbitmap2 = item(PopupMenu5, "Achtergrondbitmap2", "Background bitmap");

    // Reads the member through this at every request, so switching the author mode takes effect
    // without attaching the menus again.
    const auto auteur = [this] { return auteursmodus_; };
    hangaan(PopupMenu3, {Panel7, Image1, Image2, Image3, Label18, Label19, Label20}, auteur);
    hangaan(PopupMenu2, {Label21, Label1}, auteur);
    hangaan(PopupMenu5, {PaintBox4, PaintBox5, PaintBox8}, auteur);
    // The viewer tree offers only the look of the list; the item commands work on the author tree.
    TreeView2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreeView2, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        for (QAction* a : {Edit1, Copy1, Paste1})
            a->setVisible(false);
        // For a scroll area Qt gives the position in viewport coordinates, so the viewport and not
        // the tree itself must map it to the screen.
        PopupMenu1->popup(TreeView2->viewport()->mapToGlobal(p));
    });
    // PopupMenu1 is shared with the author tree, so the hidden item commands must come back as
    // soon as the menu closes, whether or not something was chosen.
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
        for (QAction* a : {Edit1, Copy1, Paste1})
            a->setVisible(true);
    });
    // After the tree's own set-up of the menu: a locked tree takes no paste.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        // Index 9 is flag 10, the one that also locks renaming and dragging in pasrechtentoe. This
        // handler only switches paste off; it leaves the enabled state alone when the tree is
        // free. Slots run in the order they were connected, so connecting it earlier would let the
        // tree's set-up overrule it.
        if (Beperkingenactief1->isChecked() && !planning_->beperkingen[9])
            Paste1->setEnabled(false);
    });

    connect(Kleurkop1, &QAction::triggered, this, &TstarterForm::Kleurkop1Click);
    connect(BeeldLinks1, &QAction::triggered, this, [this] { beeldClick(plLinks); });
    connect(BeeldMidden1, &QAction::triggered, this, [this] { beeldClick(plMidden); });
    connect(BeeldRechts1, &QAction::triggered, this, [this] { beeldClick(plRechts); });
    connect(Achtergrondbitmap2, &QAction::triggered, this, [this] { beeldClick(plAchtergrond); });
    connect(Toonklok1, &QAction::triggered, this, &TstarterForm::toonklok1Click);
    // i is captured by value, so each action keeps its own index after the loop ends.
    for (int i = 0; i < 3; ++i) {
        connect(klokkleur1[std::size_t(i)], &QAction::triggered, this, [this, i] { klokkleurClick(i); });
        connect(teksteersteregel1[std::size_t(i)], &QAction::triggered, this, [this, i] { tekstregelClick(i); });
        connect(Fonteersteregel1[std::size_t(i)], &QAction::triggered, this, [this, i] { fontregelClick(i); });
    }
    connect(tekstencentreren1, &QAction::triggered, this, &TstarterForm::tekstencentreren1Click);
    connect(Achtergrondkleur1, &QAction::triggered, this, &TstarterForm::Achtergrondkleur1Click);
    connect(eksttitel1, &QAction::triggered, this, &TstarterForm::eksttitel1Click);
    connect(ekstsubtitel1, &QAction::triggered, this, &TstarterForm::ekstsubtitel1Click);
    connect(Fonttitel1, &QAction::triggered, this, &TstarterForm::Fonttitel1Click);
    connect(Fontsubtitel1, &QAction::triggered, this, &TstarterForm::Fontsubtitel1Click);
    connect(Font10, &QAction::triggered, this, &TstarterForm::Font10Click);
    connect(Kleur1, &QAction::triggered, this, &TstarterForm::Kleur1Click);
    connect(Origineleposities1, &QAction::triggered, this, &TstarterForm::Origineleposities1Click);
    connect(Beperkingenactief1, &QAction::triggered, this, &TstarterForm::Beperkingenactief1Click);
    connect(Vervangfont1, &QAction::triggered, this, &TstarterForm::Vervangfont1Click);
    connect(Button8, &QPushButton::clicked, this, &TstarterForm::Plek1Click);
}

// ---- direct edits

void TstarterForm::Kleurkop1Click()
{
    if (!kleurvraag(planning_->kopkleur, this))
        return;
    planning_->gewijzigd = 1;
    prepform();
}

void TstarterForm::beeldClick(int plek)
{
    // The window sees what the place shows: its bitmap, else its JPEG.
    tplaatje kopie = planning_->plaatjes[std::size_t(plek)];
    // When both forms are present the bitmap wins. The JPEG is dropped from the copy only, so
    // cancelling leaves the stored picture as it was.
    if (kopie.bitmap)
        kopie.jpeg.reset();
    // Indexed by plek, so the order must match the values of the pl constants. The dialog is given
    // the present size of the widget that shows the picture.
    QWidget* const doel[] = {Image1, Notebook1, Image2, Image3};
    Tpictureform f(this);
    f.zet(kopie, doel[plek]->size());
    if (toonmodaal(f) != QDialog::Accepted)
        return;
    planning_->plaatjes[std::size_t(plek)] = f.plaatje();
    planning_->gewijzigd = 1;
    // The background lies outside the header and needs the whole form prepared again; a header
    // picture needs only the header redrawn and the layout run after it.
    if (plek == plAchtergrond) {
        prepform();
        return;
    }
    toonkop();
    FormResize();
}

void TstarterForm::toonklok1Click()
{
    // Qt flips a checkable action before it sends triggered, so isChecked already gives the new
    // state.
    planning_->toonklok = Toonklok1->isChecked() ? 1 : 0;
    planning_->gewijzigd = 1;
    toonklok();
    FormResize();
}

void TstarterForm::klokkleurClick(int wijzer)
{
    // wijzer follows the order of klokkleur1: 0 for the hour, 1 for the minute and 2 for the
    // second hand. A colour takes no room, so no FormResize follows, unlike in toonklok1Click.
    if (!kleurvraag(planning_->klokkleuren[std::size_t(wijzer)], this))
        return;
    planning_->gewijzigd = 1;
    toonklok();
}

void TstarterForm::tekstregelClick(int regel)
{
    // Action, field and label share the index regel, so these tables and teksteersteregel1 must
    // keep the same order.
    QString* const velden[] = {&planning_->regel1, &planning_->regel2, &planning_->regel3};
    QLabel* const labels[] = {Label18, Label19, Label20};
    if (!tekstvraag(teksteersteregel1[std::size_t(regel)], *velden[regel]))
        return;
    planning_->gewijzigd = 1;
    labels[regel]->setText(*velden[regel]);
    // A new text can have another width, so the layout is run again.
    FormResize();
}

void TstarterForm::fontregelClick(int regel)
{
    tlettertype* const velden[] = {&planning_->regel1font, &planning_->regel2font, &planning_->regel3font};
    if (!fontvraag(*velden[regel], this))
        return;
    planning_->gewijzigd = 1;
    prepform();
}

void TstarterForm::tekstencentreren1Click()
{
    planning_->centreerkop = tekstencentreren1->isChecked() ? 1 : 0;
    planning_->gewijzigd = 1;
    prepform();
}

void TstarterForm::Achtergrondkleur1Click()
{
    if (!kleurvraag(planning_->achtergrondkleur, this))
        return;
    planning_->gewijzigd = 1;
    zetachtergrondkleur();
}

// Takes the colour from planning_, so a caller must store the new value first. A widget that
// should follow the book's background has to be added to this list.
void TstarterForm::zetachtergrondkleur()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label36, Label21, Label35, Label11, Panel3, Panel13})
        vulkleur(w, boekkleur(planning_->achtergrondkleur));
}

void TstarterForm::eksttitel1Click()
{
    if (!tekstvraag(eksttitel1, planning_->titel))
        return;
    planning_->gewijzigd = 1;
    // The title stands on two labels, of which only Label21 carries the popup menu. Both must be
    // set or they would show different titles; the subtitle works likewise with Label1 and
    // Label36.
    Label21->setText(planning_->titel);
    Label35->setText(planning_->titel);
}

void TstarterForm::ekstsubtitel1Click()
{
    if (!tekstvraag(ekstsubtitel1, planning_->subtitel))
        return;
    planning_->gewijzigd = 1;
    Label1->setText(planning_->subtitel);
    Label36->setText(planning_->subtitel);
}

void TstarterForm::Fonttitel1Click()
{
    if (!fontvraag(planning_->titelfont, this))
        return;
    planning_->gewijzigd = 1;
    zetfont(Label21, planning_->titelfont);
    zetfont(Label35, planning_->titelfont);
}

void TstarterForm::Fontsubtitel1Click()
{
    if (!fontvraag(planning_->subtitelfont, this))
        return;
    planning_->gewijzigd = 1;
    zetfont(Label1, planning_->subtitelfont);
    zetfont(Label36, planning_->subtitelfont);
}

void TstarterForm::Font10Click()
{
    if (!fontvraag(planning_->lijstfont, this))
        return;
    planning_->gewijzigd = 1;
    prepform();
}

void TstarterForm::Kleur1Click()
{
    if (!kleurvraag(planning_->lijstkleur, this))
        return;
    planning_->gewijzigd = 1;
    prepform();
}

// ---- reset positions

void TstarterForm::Origineleposities1Click()
{
    // Comes before any position is overwritten, so the shown item is finished with while the old
    // values still stand.
    afsluitenstarter();
    tstartplanning& b = *planning_;
    b.gewijzigd = 1;
    b.maat1 = 79;
    b.kophoogte = 51;
    b.maat3 = 79;
    b.maat4 = 91;
    b.maat5 = 105;
    b.tekstbreedte = 105;
    b.paneelhoogte = 49;
    b.rechterbreedte = 301;
    b.hoogte9 = 40;
    b.hoogte10 = 40;
    b.lijstbreedte = 320;
    // The three lines share x 201 and stand at y 11, 41 and 74, in the order of regel1 to regel3.
    b.regelpositie = {QPoint(201, 11), QPoint(201, 41), QPoint(201, 74)};
    // Without a chosen item only the book's values are reset. With one, its layout becomes {105,
    // 301, 49}: text width, right width, panel height, in that order. The layouts of other items
    // are not touched here.
    if (tstarter* item = gekozenleerlingitem())
        item->layout = {b.tekstbreedte, b.rechterbreedte, b.paneelhoogte};
    prepareform();
}

// ---- restrictions

namespace {

// One restriction flag, counted from 1, with the controls it governs. Keep a control in a single
// row: in two rows the later one would decide its state.
struct tbeperking {
    int vlag;
    std::vector<QAction*> acties;
    std::vector<QWidget*> widgets;
};

} // namespace

void TstarterForm::toonrechten()
{
    pasrechtentoe(planning_->beperkingen);
}

// Passes a filled array instead of changing planning_->beperkingen, so the author's choices
// survive and toonrechten can apply them again.
void TstarterForm::rechtenuit()
{
    std::array<std::uint8_t, 17> alles;
    alles.fill(1);
    pasrechtentoe(alles);
}

// A nonzero entry permits. Every control in the table is set either way, so a call fully replaces
// the effect of the one before and no reset is needed in between.
void TstarterForm::pasrechtentoe(const std::array<std::uint8_t, 17>& rechten)
{
    // Flags count from 1 and the array from 0: mag(10) reads rechten[9]. vlag must lie between 1
    // and 17.
    const auto mag = [&](int vlag) { return rechten[std::size_t(vlag - 1)] != 0; };
    // Every file edit of the kind pages, with its browse button, is one of the item's linked files.
    std::vector<QWidget*> bestanden{ComboBox2, ComboBox1, ComboBox4, LMDCheckBox1, SpinEdit1, ComboBox5, ComboBox3};
    for (QSpinBox* s : LMDSpinEdits)
        bestanden.push_back(s);
    for (const tbestandveld& v : bestandvelden) {
        bestanden.push_back(v.edit);
        // The button is found by name under the edit's parent: the edit's object name followed by
        // "Browse". Renaming one without the other leaves the button out of the restriction; an
        // edit without such a button adds just itself.
        if (auto* b = v.edit->parentWidget()->findChild<QToolButton*>(v.edit->objectName() + QStringLiteral("Browse")))
            bestanden.push_back(b);
    }
    // Flag 13 has no row because it makes the editor read-only below, and flag 10 has effects
    // there beyond its row. Disabling the menu action of Klok1 closes the whole clock submenu, so
    // its entries need no place of their own.
    const std::vector<tbeperking> tabel{
        // The left picture goes with the other two: flag 1 governs all three header pictures.
        {1, {Kleurkop1, BeeldLinks1, BeeldMidden1, BeeldRechts1, Klok1->menuAction()}, {}},
        {2, {Fonteersteregel1.begin(), Fonteersteregel1.end()}, {}},
        {3, {teksteersteregel1.begin(), teksteersteregel1.end()}, {}},
        {6, {eksttitel1, ekstsubtitel1}, {}},
        {8, {Achtergrondkleur1, Fonttitel1, Fontsubtitel1, Font10, Kleur1}, {}},
        {10, {Edit1}, {BitBtn1, BitBtn4, BitBtn7, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}},
        {11, {Kopieeruitander1}, {}},
        {12, {}, bestanden},
    };
    for (const tbeperking& b : tabel) {
        for (QAction* a : b.acties)
            a->setEnabled(mag(b.vlag));
        for (QWidget* w : b.widgets)
            w->setEnabled(mag(b.vlag));
    }
    // A read-only tree: no renaming and no dragging.
    const bool boomvrij = mag(10);
    // Both branches set a value, so lifting the restrictions brings back editing by double click
    // or edit key, and dragging within the tree.
    TreeView1->setEditTriggers(boomvrij ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                        : QAbstractItemView::NoEditTriggers);
    TreeView1->setDragDropMode(boomvrij ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    editor->setReadOnly(!mag(13));
}

void TstarterForm::Beperkingenactief1Click()
{
    // The check mark has already changed when this runs. Only the controls follow it; the stored
    // flags stay and the plan is not marked as changed.
    if (Beperkingenactief1->isChecked())
        toonrechten();
    else
        rechtenuit();
}

// ---- font and background replacement

void TstarterForm::Vervangfont1Click()
{
    Taanpassenform f(this);
    if (toonmodaal(f) != QDialog::Accepted)
        return;
    // Runs after the dialog is accepted, so a cancel leaves the shown item alone, and before the
    // replacement starts on the plan.
    afsluitenstarter();
    const tfontopties opties = f.opties();
    // The replacement in the plan stands between lijstenuitboom and leeglijsten; keep that order,
    // since leeglijsten empties the lists under wortel afterwards.
    lijstenuitboom();
    tbezocht bezocht;
    vervangfont(*planning_, opties, bezocht);
    leeglijsten(planning_->wortel);
    planning_->gewijzigd = 1;
    // The shown item's text is the editor's: it takes the same replacement, and the font colour.
    QTextDocument& doc = *editor->document();
    vervangfontdocument(doc, opties);
    // The colour is applied only if it differs from the one the dialog began with. Otherwise a
    // change of font alone would paint text of several colours in one.
    if (f.fontkleur() != f.beginkleur()) {
        QTextCursor alles(&doc);
        alles.select(QTextCursor::Document);
        QTextCharFormat k;
        k.setForeground(f.fontkleur());
        // k holds nothing but the foreground, and merging changes only the properties that are
        // set, so bold, size and the font just replaced are kept.
        alles.mergeCharFormat(k);
    }
}

} // namespace pm::lessonbook
