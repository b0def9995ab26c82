#pragma once
// The frame of the descriptive views. A view derives from Tweergaveform and, in its constructor
// (its one place for window texts):
//   - puts its push buttons into `knoppen` (a column under the shared buttons of Panel1) and its
//     option group below them;
//   - makes its result area: maakschilderij() for a chart (ScrollBox1 with the white PaintBox1)
//     or zetresultaat() with its own grid;
//   - fills `weergavemenu` (titled by maakmenu) with its own items, then calls sluitmenu(), which
//     adds "Buttons", a separator and "Close";
//   - sets helpcontext and its code for a docking host (dokcode).
// Its prepareform starts with `if (sluiten) return;` (where the view has that flag) and
// eerstestappen(). Its Divide, Variable... and Title... handlers call splitsen(), kiesvariabelen()
// and vraagtitel(), and recompute when they return true; "Classes" calls ontwerpklassen().
//
// A chart view draws its whole picture into uitvoerbitmap and keeps a copy of each picture that
// drew without fault in `beeld`; PaintBox1 shows that copy, so a failed drawing leaves the last
// good picture, and a docked view beside others (which share uitvoerbitmap) shows its own.
//
// Ownership: the opener owns a modal view and frees it after the modal loop; a docked view
// belongs to the overview that docked it. A view frees what it made, never the variables or
// the data set.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/gui/grafiekvak.h"
#include "core/vars.h"
#include "output/gui/showedit.h"

class QAction;
class QHBoxLayout;
class QMenu;
class QMenuBar;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace pm {

class tindeling;
class tvariabele;

// An overview window that docks views: a docked view that closes tells it by its code
// (1 histogram, 2 frequency polygon or normal plot, 3 pie chart, 4 box plot, 5 descriptive
// statistics, 6 frequency table). The host is the first window at or above the view's
// dokhouder panel that is one.
class tweergavehouder {
public:
    virtual ~tweergavehouder() = default;
    virtual void maaknil(int code) = 0;
};

// A white paint box that hands its painting to its window; the views' mouse handlers want
// only moves with a button down.
class tverfvak : public tgrafiekvak {
    Q_OBJECT
public:
    explicit tverfvak(QWidget* parent) : tgrafiekvak(parent, true, false) { witpalet(); }
};

// Which variables a view's chooser lists.
struct tkiezerregel {
    QString caption;
    std::int32_t masker = numeriekesoorten;
    std::int32_t minimum = 1; // least valid values among the selected cases; 0: no count
    // The several-variable chooser while the data set is not divided (box plot, descriptive
    // statistics); otherwise always the one-variable chooser.
    bool meervoudig = false;
    bool paneel = false; // the lesson pane is hidden around the chooser
};

// The class-definition form, owned by `eigenaar`, on a copy of `indeling` (a definition of v)
// in its mode for a view; on OK `indeling` is the edited one, and with "Take along classes"
// v's own becomes a copy of it. False after Cancel, with `indeling` as it was.
bool ontwerpklassenvoor(QWidget* eigenaar, std::unique_ptr<tindeling>& indeling, tvariabele& v);

class Tweergaveform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tweergaveform(QWidget* parent = nullptr);
    ~Tweergaveform() override;

    QWidget* Panel1;
    QToolButton* editorbutton;
    QToolButton* helpbtn;
    QToolButton* okbtn;
    QToolButton* BitBtn4; // Output
    QToolButton* BitBtn2; // Word
    QVBoxLayout* knoppen; // the view's own buttons and options
    QMenuBar* MainMenu1;
    QMenu* weergavemenu;
    QAction* Buttonszichtbaar1 = nullptr;
    QAction* Sluiten1 = nullptr;
    // Chart views.
    QScrollArea* ScrollBox1 = nullptr;
    tverfvak* PaintBox1 = nullptr;

    std::vector<tvariabele*> variabelen; // not owned
    tvariabele* huidigevariabele = nullptr;
    QString titel;
    std::uint8_t sluiten = 0;
    QPointer<QWidget> dokhouder;
    std::int32_t helpcontext = 0;
    QImage beeld; // the last picture that drew without fault

    virtual void maakuitvoer() = 0;
    virtual void prepareform() = 0;
    // maakuitvoer, prepareform, and the result repainted.
    virtual void refreshcalculations();
    virtual int dokcode() const = 0;
    // Hides the named buttons, check boxes, menu items and menus (a menu with its bar entry).
    // std::invalid_argument for a name the view has not, before anything is hidden.
    void verbergonderdelen(const QStringList& namen);

    void helpbtnClick();
    void okbtnClick();
    void Buttonszichtbaar1Click();

protected:
    void maakmenu(const QString& caption);
    void sluitmenu();
    void maakschilderij();
    void zetresultaat(QWidget* resultaat);
    // The first steps of prepareform: the lesson-editor button, Panel1 as "Buttons" says.
    void eerstestappen();

    // The split dialog, owned by the view; true after its OK, when the view recomputes.
    bool splitsen(bool paneel);
    // As splitsen(); after an OK that leaves no split, the view is on its current variable alone.
    bool splitsenopvariabele(bool paneel);
    // The chooser of the opener, with the view's help context and the current variables already
    // chosen; on OK the choice replaces variabelen and huidigevariabele (its first variable).
    bool kiesvariabelen(const tkiezerregel& regel);
    // The title through the input box; true after OK.
    bool vraagtitel(const QString& caption, const QString& vraag, bool paneel);
    // The class-definition form on a copy of the view's definition of v; on OK the view's
    // definition is the edited one, and with "Take along classes" v's own becomes a copy of it.
    bool ontwerpklassen(std::unique_ptr<tindeling>& indeling, tvariabele& v);

    // Closing: sluiten set, the docking host told, then the base's close step.
    void done(int result) override;

private:
    QHBoxLayout* hoofd_;
};

} // namespace pm
