#pragma once
// The mixed-games window (menu code 5030): a 2x2 game as its tree, its payoff table with the two
// mixing arrows, the algebra of the expected payoffs and the derivation of the mixed
// equilibrium. The user types payoffs, names and probabilities on the table and drags the
// arrows; .mixed files are opened and saved.
//
// The window shows huidigemixed and leaves it, with its edits, for the next opening.
#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

#include "decisions/mixedtekening.h"

class QLineEdit;
class QSplitter;
class QToolButton;
class QWidget;

namespace pm {

class RichTextViewer;
class RichStyleSheet;
class Tmixedform;
class tballonhint;
class tbreuk;

// A paint box: shows its window's picture of one view and passes the mouse and its size on.
class Tmixedvlak : public QWidget {
public:
    Tmixedvlak(QWidget* ouder, const QImage& beeld, std::function<void()> opnieuw);

    std::function<void(QMouseEvent*)> muisneer, muisbeweeg, muisop;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    const QImage& beeld_;
    std::function<void()> opnieuw_;
};

class Tmixedform : public QDialog {
    Q_OBJECT
public:
    explicit Tmixedform(QWidget* parent = nullptr);
    ~Tmixedform() override;

    // `startbestand`: a file named on the command line replaces the game first.
    void prepareform(bool startbestand = true);

    // The payoff table with the arrows, then the tree.
    void tekenen();
    void tekenenalgebra();
    void tekenuitwerking();
    void Tekenboom();

    // The item code under the point (paint-box coordinates), or -1; sets the cursor.
    int isactief(QPoint punt);
    void edit1afsluiten();
    void PaintBox1MouseDown(QPoint punt);
    void PaintBox1MouseMove(QPoint punt);
    void PaintBox1MouseUp();

    void SpeedButton1Click();
    void SpeedButton3Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void inforbuttonClick();

    QImage tabelbitmap, algebrabitmap, boombitmap;
    // What each picture shows, as last drawn.
    tmixedbeeld tabelinhoud, algebrainhoud, boominhoud;
    // The derivation, one text per paragraph.
    QStringList uitwerkingsregels() const;
    // What the editor edits; none while a name is edited.
    tbreuk* bewerkbreuk = nullptr;
    QFont boomfont;

    QToolButton* SpeedButton2; // Equilibrium points
    QToolButton* SpeedButton1; // Equilibrium arrows
    QToolButton* SpeedButton3; // Font
    QToolButton* BitBtn9;      // open
    QToolButton* BitBtn10;     // save
    QToolButton* inforbutton;
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QSplitter* LMDSplitterPanel1;
    QWidget* Panel2;
    QWidget* Panel3;
    Tmixedvlak* PaintBox3; // tree
    Tmixedvlak* PaintBox1; // payoff table
    Tmixedvlak* PaintBox2; // algebra
    QLineEdit* Edit1;
    RichTextViewer* RichView1;
    tballonhint* shintalgemeen;
    tballonhint* shintformules;
    tballonhint* shintoplossen;
    QString opennaam, bewaarnaam;

    // A new paragraph of the derivation; "{\sub text}" and "{\sup text}" are set lower and higher.
    void voegformuletoe(const QString& regel);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    void verbergedit();
    void openedit(int links, int boven, const QString& tekst);
    void nieuwspel(std::unique_ptr<tmixed> spel);
    void allestekenen();
    std::unique_ptr<RichStyleSheet> RVStyle1;
    bool sluitend_ = false;
    // The save dialog and the writing; false when nothing was saved.
    bool bewaren();
    // The game was edited since this window showed, opened or saved it; the editor's text at opening.
    bool gewijzigd_ = false;
    QString editbegin_;
};

// Shows the game in the window modally, as the normal-form window hands a 2x2 table over, and
// puts the game that was current back afterwards. Returns the modal result.
int toonmixedspel(std::unique_ptr<tmixed> spel, const std::function<int(QDialog&)>& toon, QWidget* ouder = nullptr);

} // namespace pm
