#pragma once
// The window in which a survey is answered on screen, one respondent after another, each
// completed questionnaire one case of the survey's response data set; its start page looks
// after the collected answers. The current survey is huidigeenquete.
#include <functional>
#include <memory>

#include "output/gui/showedit.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace pm {

class RichTextViewer;
class tpersoon;
class tquestion;
class tvraagtabelhooks;
class Tenqmaakform;

class Ttoonenqueteform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Ttoonenqueteform(QWidget* parent = nullptr);
    ~Ttoonenqueteform() override;

    void start();
    void startvragen();
    void PREPAREFORM();
    void maakenqsetup();
    void startnodes();
    void toonpagina();
    void bewaarpagina();

    // Handlers, public so that the launcher and tests reach the real paths.
    void nieuwButtonClick();
    void LMDShapeButton1Click(); // Next
    void LMDShapeButton2Click(); // Previous
    void LMDShapeButton3Click(); // Done
    void LMDShapeButton4Click(); // Cancel
    void Openen1Click();
    void Bewaar1Click();
    void Bewaarals1Click();
    void BitBtn4Click();
    void BitBtn7Click();
    // The data commands of the start page (enqdata.cpp).
    void oonresultaten1Click(); // View data
    void BitBtn1Click();        // Save data for Quorvel
    void BitBtn5Click();        // Save data in Excel
    void BitBtn3Click();        // Save data as TXT-file
    void Koppelendata1Click();  // Merge
    void BitBtn2Click();        // Delete data
    void Help2Click();
    void opdrachtJump(const QString& doel);
    bool FormCloseQuery();
    void TreeView1Change(QTreeWidgetItem* item);
    // The node image: 0 complete, 1 incomplete, 2 to do, 3 nothing to answer.
    static int TreeView1GetImageIndex(const tquestion& vraag);

    QMenuBar* MainMenu1 = nullptr;
    QMenu* Bestand1 = nullptr;
    QAction* Openen1 = nullptr;
    QAction* Bewaar1 = nullptr;
    QAction* Bewaarals1 = nullptr;
    QAction* Afsluiten1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Info1 = nullptr;
    QAction* Help2 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    RichTextViewer* opdracht = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QPushButton* LMDShapeButton2 = nullptr;
    QPushButton* LMDShapeButton4 = nullptr;
    QPushButton* LMDShapeButton1 = nullptr;
    QPushButton* LMDShapeButton3 = nullptr;
    QToolButton* editorbutton = nullptr;
    QWidget* Panel11 = nullptr;
    QLabel* Panel6 = nullptr;
    QPushButton* LMDShapeButton6 = nullptr;
    QLabel* Panel9 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* LMDShapeButton5 = nullptr;
    QPushButton* LMDShapeButton7 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* nieuwButton = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn6 = nullptr;

    std::unique_ptr<tpersoon> huidigpersoon;
    tquestion* huidigevraag = nullptr; // the shown node's copy in TreeView1; not owned
    bool paginasklaar = false;
    bool sessiebezig = false;
    bool paginavolledig = false;
    bool proefmodus = false;
    bool webmodus = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void FormClose();
    void zetbeelden();
    QTreeWidgetItem* huidigitem() const;
    void kies(QTreeWidgetItem* item);

    std::unique_ptr<tvraagtabelhooks> hooks_;
    bool bezig_ = false;
};

// "Try survey" of the designer: the fill-in window in trial mode on the survey whose response
// data set was just built, shown modally through toon (exec() when empty).
void proefinvullen(Tenqmaakform& ouder, const std::function<int(QDialog&)>& toon = {});

} // namespace pm
