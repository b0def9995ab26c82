#pragma once
// The companion's main window: the current lesson book in viewer mode (pupils: header, a
// read-only item tree, the item's text) or, when the author word is on the command line, in
// author mode (a tab set with the editing page as well).
//
// While a book is shown the author tree TreeView1 holds the item hierarchy and the items' child
// lists are empty; every walk over the items first rebuilds the lists from the tree (createtree)
// and empties them again. The viewer tree TreeView2 is a copy made by bouwleerlingboom.
//
// Ownership: the window owns the current book and the books a sub-book was opened from (its
// parents, innermost last); the tree nodes only refer to the items.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "lessonbook/boek.h"
#include "platform/desktop/desktop.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pm {
class RichEditorActions;
class RichRuler;
class RichTextEditor;
class RichTextViewer;
class StandardRichEditorDialogs;
} // namespace pm

namespace pm::lessonbook {

struct topdracht;
class TForm2;
class Trichviewform;
class Tachtergrondvlak;
class Tintrovlak;
class Tklok;
class Tsplitter;

class TstarterForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TstarterForm(QWidget* parent = nullptr);
    ~TstarterForm() override;

    // The command line as the program received it (without the program itself), and the folder
    // it was started in: relative names count from there.
    void zetopdrachtregel(const QStringList& argumenten, const QString& startmap);

    // ---- state
    tstartplanning& planning() { return *planning_; }
    const tstartplanning& planning() const { return *planning_; }
    bool auteur() const { return auteursmodus_; }
    bool vullen = false;  // set while an item is shown: item change handlers do nothing
    bool gestart = false; // starteerstekeer has run
    bool bouwleerlingboomvlag = false;
    std::array<int, 2> fontkeuze{-1, -1};
    QImage achtergrond; // window-wide background for the viewer page's paint boxes
    QImage intro;       // the intro picture, shown when no book was found at start
    QImage Image4;      // the design's intro picture
    int schuifbalkbreedte = 0;

    // ---- the layout (the design's names)
    QStackedWidget* Notebook5;
    QWidget* Panel6;
    QFrame* Panel7;
    QLabel *Image1, *Image2, *Image3;
    QLabel *Label18, *Label19, *Label20;
    QStackedWidget* Notebook3;
    Tklok* LMDClock1;
    QTabBar* TabSet1;
    QStackedWidget* Notebook1;
    // author page
    QWidget* Panel4;
    QLabel *Label21, *Label1;
    QTreeWidget* TreeView1;
    QMenu* PopupMenu1;
    QWidget* Panel5;
    QComboBox* ComboBox4;
    QStackedWidget* Notebook2;
    QGroupBox* GroupBox2;
    std::array<QSpinBox*, 4> LMDSpinEdits{}; // left, width, top, height
    QCheckBox* LMDCheckBox1;
    QToolBar *ToolBar1, *ToolBar2, *ToolBar3;
    RichRuler* RVRuler1;
    RichTextEditor* editor;
    RichEditorActions* acties;
    QWidget* Panel1;
    QToolButton *SpeedButton2, *SpeedButton1, *SpeedButton3, *SpeedButton4; // up, left, down, right
    QPushButton *BitBtn1, *BitBtn4, *BitBtn7;                               // new, new sub, delete
    QPushButton *Button3, *Button7, *Button8, *Button4, *Button5; // test files, editor, layout, collapse, expand
    Tsplitter* Splitter5;
    // viewer page
    QWidget* Panel10;
    QLabel *Label35, *Label36;
    Tachtergrondvlak* PaintBox5;
    QTreeWidget* TreeView2;
    QWidget* Panel2;
    QFrame* Panel3;
    QWidget* Panel13;
    QLabel* Label11;
    RichTextViewer* Richedit5;
    Tachtergrondvlak *PaintBox1, *PaintBox2, *PaintBox4, *PaintBox6, *PaintBox8, *PaintBox10;
    std::array<Tsplitter*, 7> splitters{}; // Splitter1-4, 6, 7, 9
    Tintrovlak* PaintBox9;

    // ---- the menu
    QMenu* Bestand1;
    QAction *Nieuw1, *Open1, *Bewaar1, *Bewaarals1, *Printlogbook1, *Hoofdmenu1;
    QMenu* Opties1;
    QAction *Positiebasis1, *Logboek1, *Testfiles1, *Controleupdates1, *Snelkoppeling1, *Overzicht1;
    QMenu* Vormgeving1;
    QAction *Plek1, *Origineleposities1;
    QMenu* Paden1;
    QAction *Positiebasis2, *Relatievepaden1, *Padenaanpassen1;
    QMenu* Controle1;
    QAction* Testbestanden1;
    QMenu* Beperkingen1;
    QAction *Beperkingmogelijkheden1, *Beperkingenactief1;
    QMenu* Plekprogrammas1;
    QAction *Logboek2, *RVFteksteditor1, *Update1, *Snelkoppeling2, *Zipbestand1, *Alleenlezen1, *Nietalleenlezen1,
        *Kopieeruitander1, *Lijstcodes1, *Overzicht2, *Updateadres1, *Eindatum1, *Vervangfont1, *Toonmenu1,
        *Commentaar1;
    QMenu* Help1;
    QAction *Help2, *Informatie1;
    QAction* Toonklok1;      // "Show clock" of the header's popup menu
    TForm2* Form2 = nullptr; // the titles-and-layout window, made at start or at first use

    // ---- set-up and start
    void FormCreate();
    void FormActivate();
    void starteerstekeer();
    void prepareform();
    void prepform();
    void toonkop();
    void toonklok();
    void FormResize();
    void paintagain();
    // The background bitmap over the window's width and the page notebook's height.
    void maakachtergrond();
    // "Title and layout": the window on copies of the book; only OK changes the book.
    void Plek1Click();
    // "Beperking mogelijkheden": the fourteen restriction boxes; only OK changes the flags.
    void Beperkingmogelijkheden1Click();
    // "Coursefolio valid until": the book's end date; only OK changes it.
    void Eindatum1Click();

    // ---- the header's popup menus and direct edits, the restrictions, reset positions and
    // the font replacement (starterkop.cpp). Each edit changes the book at once and marks it changed.
    QMenu *PopupMenu2 = nullptr, *PopupMenu3 = nullptr, *PopupMenu5 = nullptr;
    QAction *Kleurkop1 = nullptr, *BeeldLinks1 = nullptr, *BeeldMidden1 = nullptr, *BeeldRechts1 = nullptr;
    QMenu* Klok1 = nullptr;                      // "Clock": "Show clock" and the three hand colours
    std::array<QAction*, 3> klokkleur1{};        // hour, minute, second hand
    std::array<QAction*, 3> teksteersteregel1{}; // "Text first line" … "Text third line"
    std::array<QAction*, 3> Fonteersteregel1{};  // "Font first line" … "Font third line"
    QAction* tekstencentreren1 = nullptr;
    QAction *Achtergrondkleur1 = nullptr, *eksttitel1 = nullptr, *ekstsubtitel1 = nullptr, *Fonttitel1 = nullptr,
            *Fontsubtitel1 = nullptr;
    QAction *Font10 = nullptr, *Kleur1 = nullptr; // "Font itemlist", "Color" of PopupMenu1
    QAction* Achtergrondbitmap2 = nullptr;
    void bouwkopmenus();
    void Kleurkop1Click();
    // "Image Left/Center/Right" and "Background bitmap": the picture window on a copy of the place.
    void beeldClick(int plek);
    void toonklok1Click();
    void klokkleurClick(int wijzer);
    void tekstregelClick(int regel);
    void fontregelClick(int regel);
    void tekstencentreren1Click();
    void Achtergrondkleur1Click();
    void eksttitel1Click();
    void ekstsubtitel1Click();
    void Fonttitel1Click();
    void Fontsubtitel1Click();
    void Font10Click();
    void Kleur1Click();
    // The background colour on the title labels and the text-pane panels.
    void zetachtergrondkleur();
    // "Reset positions": the design's pane sizes, item-list width and line positions.
    void Origineleposities1Click();
    // Disables the editing commands whose restriction flag is 0; rechtenuit enables them all.
    void toonrechten();
    void rechtenuit();
    void pasrechtentoe(const std::array<std::uint8_t, 17>& rechten);
    void Beperkingenactief1Click();
    // "Replace font in all texts" (hidden, as the design has it).
    void Vervangfont1Click();

    // ---- trees
    void vulboom(QTreeWidget& boom);
    void bouwleerlingboom();
    void createtree(tstarter* item, QTreeWidgetItem* node);
    // The child lists of the root from the author tree.
    void lijstenuitboom();
    // A book-wide command's work on every item, over child lists rebuilt from the author tree
    // and emptied after.
    void elkitemuitboom(const std::function<void(tstarter&)>& doe);
    void toonstarter();
    void toonstarter2();
    void afsluitenstarter();
    void afsluitenstarter2();
    void ruimteonderboom();
    void naarmaakomgeving();
    void naartestomgeving();
    tstarter* gekozenitem() const;
    tstarter* gekozenleerlingitem() const;

    // ---- books
    bool planningbewaren();
    bool Bewaar1Click();
    bool Bewaarals1Click();
    void Nieuw1Click();
    void Open1Click();
    // Reads the file or address: the new book on success, else null after one message naming it.
    std::unique_ptr<tstartplanning> leesboek(const QString& naam, bool adres);
    // Makes the book current: the previous one (and the trees) are released.
    void wordhuidig(std::unique_ptr<tstartplanning> boek);
    // Closing with a changed book asks in author mode: false when the user cancels or the save
    // failed.
    bool magsluiten();
    // A sub-book becomes current with the current one as its parent (kind-6 items).
    void openalssubboek(std::unique_ptr<tstartplanning> subboek);
    // Back to the parent book; false when the current book has none.
    bool terugnaarouder();
    QString venstertitel() const;
    // Where relative links of the item texts count from.
    QString linkbasis() const;
    void volglink(const QString& doel);

    // The sixteen table and style buttons hidden on an 800-pixel screen.
    static const std::array<const char*, 16>& smalleknoppen();
    void verbergsmalleknoppen(int schermbreedte);

    // ---- menu codes and exercise catalogues (the author page's kind pages 1, 2, 10-12)
    QComboBox *ComboBox2 = nullptr, *ComboBox1 = nullptr; // statistics, graphing codes
    QTreeWidget *TreeView3 = nullptr, *TreeView4 = nullptr,
                *TreeView5 = nullptr;                                 // Algebrawerk, Sommenhuis, Wiskundeplein
    QLabel *Label9 = nullptr, *Label25 = nullptr, *Label26 = nullptr; // their paths
    void maakcodelijsten();
    void maakcatalogi();
    void treeview3zetnode(int record);
    void treeview4zetnode(int record);
    void treeview5zetnode(int record);
    void TreeView3Change();
    void TreeView4Change();
    void TreeView5Change();
    void ComboBox2Change();
    void ComboBox1Change();
    // The codes and catalogue choices of the item being shown.
    void toonkeuzes(const tstarter& item);
    // Writes "nummercodes.txt" into the folder; false after a message naming the file.
    bool Lijstcodes1Click(const QString& map);

    // ---- the author page's item fields (kind pages 1-9, 11) and tree commands
    struct tbestandveld {
        QLineEdit* edit;
        QString tstarter::*veld;
    };
    std::vector<tbestandveld> bestandvelden;              // the file edits, by the design's names
    QCheckBox* pellimor = nullptr;                        // checked: the item starts Pellimor (main program 0)
    QSpinBox* SpinEdit1 = nullptr;                        // map value
    QComboBox *ComboBox5 = nullptr, *ComboBox3 = nullptr; // map mode, map level
    QGroupBox* RadioGroup1 = nullptr;                     // Algebrawerk mode
    std::array<QRadioButton*, 3> RadioGroup1knoppen{};
    QAction *Edit1 = nullptr, *Copy1 = nullptr, *Paste1 = nullptr;
    QLineEdit* bestandveld(const QString& naam) const;
    void toonvelden(const tstarter& item);
    void maakopdracht(int soort); // 0 a new item, 1 a sub item of the selected one
    void herstelfontkeuze();
    void zetfontacties();
    void BitBtn7Click();
    void SpeedButton2Click(); // up
    void SpeedButton3Click(); // down
    void SpeedButton1Click(); // left
    void SpeedButton4Click(); // right
    void Edit1Click();
    void Copy1Click();
    void Paste1Click();
    void PopupMenu1Popup();
    // Test launches of the statistics page, in the book's folder; a failure names the program.
    QPushButton *Speedstatnaamfile = nullptr, *Speedstatnaamini = nullptr, *Speedstatnaamontop1 = nullptr,
                *Speedstatnaamontop2 = nullptr, *Speedstatnaamlessen = nullptr;
    QPushButton *Button6 = nullptr, *ButtonWNKWS = nullptr; // the graphing and statistics launch files
    void SpeedstatnaamfileClick();
    void SpeedstatnaaminiClick();
    void Speedstatnaamontop1Click(int welke);
    void SpeedstatnaamlessenClick();
    // A file edit's double-click: its document opens, or, when empty, the program of its tag starts.
    void bestandvragenDblClick(QLineEdit& edit);
    // Asks for the launch file's name, keeps it in the item and writes the item's lines there.
    void startbestand(QString tstarter::*veld, const char* extensie);

    // ---- starting items from the viewer tree
    // What starts: empty functions are the desktop layer's. Tests install their own.
    struct tstarterdienst {
        std::function<StartResult(const topdracht&)> start;
        std::function<OpenResult(const QString&)> document;
        std::function<OpenResult(const QString&)> adres;
    };
    tstarterdienst zetstarter(tstarterdienst dienst);
    void TreeView2DblClick();
    // Enter starts the item; true when the key was taken.
    bool TreeView2KeyPress(int toets);
    // The pointer and the hint over the viewer tree (a point of its viewport).
    void TreeView2MouseMove(const QPoint& p);
    void TreeView2Click();
    // Whether a kind-5 item of the current book asks before it starts its program.
    bool vraagtvoorsoort5() const;

    // ---- book-wide tools, updates, program paths, file types and shortcut (boekwijd.cpp,
    // associaties.cpp)
    bool testgevonden = false; // the last file test found problems
    // The file test; the message "No erors" only when melden is set (a test command or button).
    void Test1Click(bool melden = true);
    void Verandermappen1Click();
    void Padenaanpassen1Click();
    void Readonly1Click(int tag);
    void Zipbestandmaken1Click();
    void OverzichtmakenClick();
    void Kopieervanafanderepathbinder1Click();
    void Commentaar1Click();
    void Tekstopdracht1Click();
    void Updates1Click();
    void Updateadres1Click();
    void Inifile1Click();
    // Registers the program file types with the expanded paths given; the failed types are
    // named in one message.
    void createassociaties(const std::array<QString, 8>& volledig);
    void verwijderassociaties();
    void Menutonen1Click();
    void Snelkoppelingmaken1Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void bouwmenu();
    void bouwkop(QWidget* pagina);
    void bouwauteurpagina();
    void bouwleerlingpagina();
    void bouweditor(QWidget* ouder);
    void bouwitemvelden();
    void bouwboomopdrachten();
    void bouwtestknoppen();
    // Starts through the starter; a failure names the program.
    void testopdracht(const topdracht& o);
    // The item a change handler stores into: none while the controls are being filled.
    tstarter* bewerkbaaritem() const;
    void verplaats(const std::function<bool(QTreeWidgetItem*)>& zet);
    void nieuwboek();
    void FormCloseQuery(bool& magsluiten);

    std::unique_ptr<tstartplanning> planning_;
    std::vector<std::unique_ptr<tstartplanning>> ouders_;
    bool auteursmodus_ = false;
    QStringList argumenten_;
    QString startmap_;
    std::unique_ptr<StandardRichEditorDialogs> editordialogen_;
    bool formresize_ = false;
    // The items the controls and the text pane show now: a selection change stores into these,
    // not into the item selected next.
    tstarter* getoond_ = nullptr;
    tstarter* getoond2_ = nullptr;
    tstarterdienst starter_;
    // The copied branch lives in a book of its own until the next Copy.
    std::unique_ptr<tstartplanning> klembordboek_;
    tstarter* klembord_ = nullptr;
    const void* hintnode_ = nullptr; // compared only
    void verbindviewerboom();
    void startitem(tstarter& item);
    void opensubboek(tstarter& item);
    void einde();
    void openwebadres(const QString& adres);
    // A web exercise: its address, or a message while the service's setting is empty.
    void webopgave(const QString& instelling, const QString& dienst, const std::function<QString()>& adres);
    void verbindboekwijd();
    // The editor window on the book's folder with a white default background, shown modally.
    void toonteksteditor(const std::function<void(Trichviewform&)>& voor,
                         const std::function<void(Trichviewform&)>& na);
};

} // namespace pm::lessonbook
