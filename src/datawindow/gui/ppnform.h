#pragma once
// The data window: the hub of data analysis on huidigesetup, as a table (DrawGrid1) or a card
// tray (DrawGrid2, one case at a time). It lives for one modal showing. Its menus, toolbars and popup menus are built from
// the command table (datawindow/commandotabel.h), every command with its handler.
//
// The frame (menus, toolbars, state, closing) is in ppnform.cpp, the table (drawing, editing,
// value list, popups) in ppnraster.cpp, the card tray in kaartbak.cpp; the layouts themselves are
// plain functions in datawindow/rasterindeling.h and datawindow/kaartindeling.h.
#include <QFont>
#include <QMap>
#include <QPointer>
#include <functional>
#include <memory>

#include "core/persoon.h"
#include "core/serienummer.h"
#include "core/variabele.h"
#include "datawindow/commandotabel.h"
#include "datawindow/rasterindeling.h"
#include "output/gui/showedit.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class QVBoxLayout;

namespace pm {

class TDrawGrid;
class Tkaartbak;
class tsetup;

class Tppnform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tppnform(QWidget* parent = nullptr);
    ~Tppnform() override;

    // Components.
    QMenuBar* MainMenu3;
    QMenuBar* MainMenu1;
    QMenu* PopupMenu1;
    QMenu* PopupMenu2;
    QWidget* Panel1;
    QWidget* Panel10;
    QWidget* ToolBar1;
    QLabel* Label1; // the selected variable's description on the toolbar
    QStackedWidget* Notebook1;
    TDrawGrid* DrawGrid1;
    QToolButton* Button1;                // the memo button
    TDrawGrid* DrawGrid2;                // the card tray
    std::unique_ptr<Tkaartbak> kaartbak; // the card tray's buttons, search list and events
    QWidget* Panel4;
    QWidget* Panel6;
    QStatusBar* StatusBar1;
    QWidget* Panel2;
    QLabel* Panel2kop; // the value list's caption bar
    QListWidget* ListBox1;
    QWidget* Panel12;
    QLabel* Label3;
    QToolButton* editorbutton;
    QToolButton* SpeedButton16;
    QToolButton* SpeedButton2;  // Labels, analysis toolbar
    QToolButton* SpeedButton1;  // Labels, data-plot toolbar
    QToolButton* SpeedButton13; // Towards Data analysis
    QToolButton* SpeedButton14; // Towards Data plot
    QFont FontDialog1;          // the font dialog's font
    QFont printerfont;

    // State.
    trasterindeling indeling;
    const std::vector<tvariabele*>& toonvars() const { return indeling.toonvars; }
    tverwijzing<tvariabele> huidigevar;
    tverwijzing<tvariabele> kolomvar;
    int tekenbreedte = 7;
    int kaartnummer = 0;
    tpersoon* kaartrecord = nullptr; // only says a case is shown; the card tray never reads it
    int rijenperkolom = 0;
    int kolomparen = 0;
    tgegrecord waarde;
    tgegrecord oudewaarde;
    bool bezigmetladen = false;
    bool enquetedata = false;
    bool bestandenopenen = true;
    bool plotmodus = false;
    bool sluiten = false;
    int helpcontext = 1570;

    void FormCreate();
    void prepareform();
    void prepareformulier();
    void maakcaption();
    void geeftelling();
    void dosettings();
    static bool profielaan(int schakelaar);
    // Data-plot mode: the launcher's part for code 7000 before prepareform.
    void zetplotmodus();
    // The data plot of the current data set: bar (-1), line (0) or pie (1).
    void maakplot(int soort);

    // An item of the command table by its name: the menu action, or a toolbar button's action.
    QAction* actie(const QString& naam) const;
    QToolButton* knop(const QString& naam) const;
    // Hides the table's items of these names for the rest of the window's life, also when
    // prepareform runs again; names the table does not carry are skipped.
    void verberg(const QStringList& namen);
    QString statustekst(int paneel) const;
    void zetstatustekst(int paneel, const QString& tekst);
    // The handler a command names; later work installs its own under the same name. The entry
    // that was triggered is handed over (one handler serves several items).
    using thandler = std::function<void(const tcommando&)>;
    void zethandler(const QString& naam, thandler h);
    void voeruit(const QString& naam);

    // Table operations.
    void MakeShowVarList();
    void bewaarlengte();
    void autofit();
    void zetlabels();
    bool labelsaan() const;
    void invalidategrids();
    void maketablistbox();
    void add_selection();
    void DrawGrid1DrawCell(int col, int row, const QRect& rect, QPainter& p);
    QString DrawGrid1GetEditText(int col, int row);
    void DrawGrid1SetEditText(int col, int row, const QString& tekst);
    bool DrawGrid1SelectCell(int col, int row);
    void DrawGrid1KeyPress(QChar& key);
    void DrawGrid1MouseDown(Qt::MouseButton button, int col, int row, const QPoint& pos);
    void DrawGrid1DblClick(int col, int row);
    void DrawGrid1TopLeftChanged();

    // File commands (ppnbestand.cpp).
    void Nieuw1Click();
    void Open1Click();
    void bewaar1Click();
    void Opslaanbestand1Click();
    void OpslaanbestandAls1Click();
    void Sluiten1Click();
    // Record commands on row recordrij (from 1) of the table.
    int recordrij = 1;
    void Invoegenrecordvoor1Click();
    void Invoegenrecordna1Click();
    void Verwijderenrecord1Click();
    void Selecterenrecord1Click();
    void Verwijderennietgeselecteerderecords1Click();
    void opheffenselectie();
    void Splitsingopheffen1Click();
    void opheffensplitsing();
    // Bulk record commands.
    void oevoegenrecords1Click();
    void Verwijderenrecords1Click();
    // Deletes records van up to and including tot (from 1); numbers outside the records are skipped.
    void verwijderrecords(int van, int tot);
    void Koppelen1Click();
    // The members of the current Multiple-response cell in the dual-list chooser.
    void makemultipuntbox();
    // The memo window on the current Memo cell.
    void Button1Click();
    // "Delete %s" on kolomvar.
    void Verwijderkenmerk1Click();
    // Variable design (ppnvariabelen.cpp): the file set-up, editing kolomvar, inserting a
    // variable before (tag 1) or after (tag 2) it, and new variables up to grid column kolom.
    void Variabelen1Click();
    void Wijzigen1Click();
    void Toevoegenkenmerk1Click(int tag);
    void newvars(int kolom);

    // The system beep of a refused key; tests count it.
    static std::function<void()>& beep();

protected:
    void done(int result) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class Tkaartbak;
    QToolButton* maakknop(const tcommando& c, QWidget* ouder);
    // The key filter both grids share: rij is the case's row from 1, volgende the move after Enter.
    void rastertoets(TDrawGrid& g, const tvariabele* v, int rij, QChar& key, const std::function<void()>& volgende);
    void bouwmenus();
    void bouwknoppen();
    void bouwtabel();
    void koppel(const tcommando& c, QAction* a);
    void pasregelstoe();
    bool anderedatasetbestaat() const;
    void zetkolombreedtes();
    void verbredenagepaint(int col, int breedte);
    void toonomschrijving();
    void opendkolommenu(int col, const QPoint& pos);
    void openrecordmenu(int row);
    void installeerhandlers();
    void installeerbestandshandlers();
    void installeervariabelenhandlers();
    // Output of the data table, text import and export, spreadsheet import (ppnimportexport.cpp).
    void installeerimportexporthandlers();
    // After the variable list changed: template, division, shown columns and references.
    void navariabelenwijziging();
    // Puts nieuw in huidigesetup once the changed-file question allows it; false (nieuw freed,
    // nothing changed) after Cancel or a failed save.
    bool vervangsetup(std::unique_ptr<tsetup> nieuw);
    bool schrijf(const QString& naam);
    void naarecordwijziging(int rijextra);
    void Naam2Click();
    void Help2Click();
    void Info1Click();
    void ExcelClick();
    void Labels1Click();
    void Vasteeerstekolom1Click();
    void Oplopend2Click(const tcommando& c);

    QVBoxLayout* hoofdlayout_ = nullptr;
    QLabel* paneel_[2] = {nullptr, nullptr};
    QMap<QString, QAction*> acties_;
    QMap<QString, QToolButton*> knoppen_;
    QMap<QString, QMenu*> menus_;
    QMap<QString, thandler> handlers_;
    QStringList verborgen_;
    std::map<int, int> teverbreden_;
    bool verbredinggepland_ = false;
    int laatstekolom_ = -1; // the last clicked cell
    int laatsterij_ = -1;
    // The cell whose value oudewaarde holds.
    tverwijzing<tvariabele> oudevar_;
    int oudrij_ = -1;
    int lijstrij_ = -1; // the row the value list stores into
};

// Installs the data window as the launcher's data-window start (codes 1000 and 7000).
void installeerdatavenster();

} // namespace pm
